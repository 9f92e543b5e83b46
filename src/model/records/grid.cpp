/*
 * Fits a variable's ranges and grid steps to what the engine can hold, and converts points between
 * base units, degrees and codes. The setters write into the variable and then notify its observers
 * once. Grid work goes through an LvGridWork copy, whose smallest steps are computed anew from the
 * current ranges and code ranges, so a change of range changes the steps too. LvSetRange leaves
 * the stored grid steps alone; LvSetResolution fits them, and so has to come after it.
 */
#include "model/records/grid.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"

namespace qv {
namespace {

// Confines the step first and then rounds it to a multiple of the smallest: with a smallest step
// of 0.01, 0.033 becomes 0.03. Without a smallest step the result is 0, which LvIsSnapActive takes
// as no grid.
double FitStep(double step, double smallest, double span) {
    return smallest > 0 ? RoundToStep(Confine(step, smallest, span), smallest) : 0.0;
}

double Snap(double value, double step, double low, double high) {
    if (!(step > 0))
        return Confine(value, low, high);
    // A line must be the same number from whichever side it is reached, also where it is an end of the range: points
    // that differ by a rounding error would be out of order.
    const auto line = [&](double number) {
        // Lines are counted from zero, not from the low end. One that falls outside the range, or
        // within a millionth of a step of an end, becomes that end exactly.
        const double x = number * step;
        return x < low + step * 1e-6 ? low : x > high - step * 1e-6 ? high : x;
    };
    // The ends act as lines even if they are no multiples of the step. With step 0.3 in 0..1, the
    // value 0.97 lies between 0.9 and 1.2; the latter becomes 1, which is nearer and wins. A tie
    // goes to the upper line.
    const double below = line(std::floor(value / step));
    const double above = line(std::floor(value / step) + 1);
    return std::abs(above - value) > std::abs(value - below) ? below : above;
}

void ConfineLearnRanges(LingVar& variable) {
    const auto inside = [&](double bound) { return bound >= variable.min && bound <= variable.max; };
    for (const auto& term : variable.terms) {
        LearnRange& range = term->learnRange;
        if (!range.open || TermIsInverse(*term))
            continue;
        // A bound outside the range is replaced by its own end, not by the nearest one: in a range
        // of 0..10, learning from 12 to 15 becomes 0 to 10. Clamping would have left the empty
        // range 10 to 10.
        if (!inside(range.low))
            range.low = variable.min;
        if (!inside(range.high))
            range.high = variable.max;
    }
}

}  // namespace

LvGridWork LvGetGridWork(const LingVar& variable) {
    LvGridWork grid{.min = variable.min,
                    .max = variable.max,
                    .minDef = variable.minDef,
                    .maxDef = variable.maxDef,
                    .minFuzzy = variable.minFuzzy,
                    .maxFuzzy = variable.maxFuzzy,
                    .showGrid = variable.showGrid,
                    .snapToGrid = variable.snapToGrid,
                    .xGrid = variable.xGrid,
                    .yGrid = variable.yGrid};
    LvPropComputeMinGrid(variable.project.limits(), grid);
    return grid;
}

void LvPropComputeMinGrid(const EngineLimits& limits, LvGridWork& grid) {
    // The x step depends on the base range and its codes, the y step on the degree codes alone.
    grid.minXStep = limits.MinGrid(grid.min, grid.max, grid.minDef, grid.maxDef);
    grid.minYStep = limits.MinGrid(0.0, 1.0, grid.minFuzzy, grid.maxFuzzy);
}

void LvPropFitGrid(const EngineLimits& limits, LvGridWork& grid) {
    LvPropComputeMinGrid(limits, grid);
    grid.xGrid = FitStep(grid.xGrid, grid.minXStep, grid.max - grid.min);
    grid.yGrid = FitStep(grid.yGrid, grid.minYStep, 1.0);
}

void LvSetRange(LingVar& variable, double min, double max, uint16_t minDef, uint16_t maxDef, double defaultOutput) {
    const EngineLimits& limits = variable.project.limits();
    // "No value yet" must stay below the range, also where subtracting 1 makes no difference.
    if (variable.value < variable.min)
        variable.value = std::min(min - 1.0, std::nextafter(min, -HUGE_VAL));
    // The test above needs the old minimum, so the new one may be stored only now.
    // ConfineLearnRanges below in turn needs the new range.
    variable.min = min;
    variable.max = max;
    variable.defaultOutput = Confine(defaultOutput, min, max);
    variable.minDef = std::max<int>(minDef, limits.Restriction(RESTR_MINBVCODE));
    variable.maxDef = std::min<int>(maxDef, limits.Restriction(RESTR_MAXBVCODE));
    if (limits.IsAddonLoaded())
        ConfineLearnRanges(variable);
    LvNotify(variable, kLvRange);
}

void LvSetResolution(LingVar& variable, double xGrid, double yGrid, bool snapToGrid, bool showGrid) {
    const EngineLimits& limits = variable.project.limits();
    const bool singleDegreeStep = limits.HasSingleDegreeStep();
    // Snapping is switched on below if degrees can only be 0 or 1. If the caller did not ask for
    // it, x gets the smallest step, so that the forced snapping does not pull points to a coarse x
    // grid.
    const bool snapForced = singleDegreeStep && !snapToGrid;

    LvGridWork grid = LvGetGridWork(variable);
    grid.xGrid = limits.Restriction(RESTR_FREEXGRID) != 0 && !snapForced ? xGrid : grid.minXStep;
    grid.yGrid = singleDegreeStep || yGrid < 0.0 || yGrid > 1.0 ? 1.0 : yGrid;
    LvPropFitGrid(limits, grid);

    variable.xGrid = grid.xGrid;
    variable.yGrid = grid.yGrid;
    variable.snapToGrid = snapToGrid || singleDegreeStep;
    variable.showGrid = showGrid;
    LvNotify(variable, kLvRange);
}

bool LvIsSnapActive(const LingVar& variable, LvAxes axis) {
    return variable.snapToGrid && (axis == kAxisX ? variable.xGrid : variable.yGrid) != 0.0;
}

TermPoint LvSnapToGrid(const LingVar& variable, TermPoint point, LvAxes axes) {
    const LvGridWork grid = LvGetGridWork(variable);
    // An axis that is not asked for keeps its value, even if it lies outside the range.
    if (axes & kAxisX)
        point.x = Snap(point.x, LvIsSnapActive(variable, kAxisX) ? grid.xGrid : grid.minXStep, grid.min, grid.max);
    if (axes & kAxisY)
        point.y = Snap(point.y, LvIsSnapActive(variable, kAxisY) ? grid.yGrid : grid.minYStep, 0.0, 1.0);
    return point;
}

double LvBaseToCode(const LingVar& variable, double value) {
    // With a range of 0..10 and codes 0..200, the value 2.5 gives code 50. LvCodeToBase swaps the
    // two pairs of bounds to go back.
    return UtInterpolate(variable.min, variable.max, variable.minDef, variable.maxDef, value);
}

double LvCodeToBase(const LingVar& variable, double code) {
    return UtInterpolate(variable.minDef, variable.maxDef, variable.min, variable.max, code);
}

double LvDegreeToCode(const LingVar& variable, double degree) {
    return UtInterpolate(0.0, 1.0, variable.minFuzzy, variable.maxFuzzy, degree);
}

double LvCodeToDegree(const LingVar& variable, double code) {
    return UtInterpolate(variable.minFuzzy, variable.maxFuzzy, 0.0, 1.0, code);
}

TermPoint LvPointToCode(const LingVar& variable, TermPoint point) {
    return {LvBaseToCode(variable, point.x), LvDegreeToCode(variable, point.y)};
}

TermPoint LvPointFromCode(const LingVar& variable, TermPoint point) {
    return {LvCodeToBase(variable, point.x), LvCodeToDegree(variable, point.y)};
}

}  // namespace qv
