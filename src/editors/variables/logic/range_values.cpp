/*
 * Checks the numbers typed for a variable's range and grid, stores the accepted ones and fits the
 * terms to them. Values have to pass LvPropFindRangeFault before LvPropStoreRange, which converts
 * the codes to 16-bit integers. LvPropFitTerms comes after storing and needs the range as it was
 * before, because by then the variable holds the new one. The grid functions change an LvGridWork
 * and leave it to the caller to write it to the variable.
 */
#include "editors/variables/logic/range_values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/grid.h"
#include "model/records/project.h"
#include "model/records/term_layout.h"
#include "resources/ids/variable_sheet.h"

namespace qv {
namespace {

constexpr double kMuchWider = 5;
constexpr double kTolerance = 1e-9;  // relative; steps have been through divisions and decimal texts

struct RangeCheck {
    bool passed;
    int control;
    int textId;
    FormatArguments arguments = {};
};

std::string Real(double value) {
    return Format("%lg", value);
}

std::string RealWithPoint(double value) {
    const std::string text = Real(value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

size_t CountPoints(const LingVar& variable) {
    size_t count = 0;
    for (const auto& term : variable.terms)
        count += term->points.size();
    return count;
}

std::optional<double> FitStep(double step, double smallest, double span) {
    // The fitted grid of an untouched page may be the whole span rounded up.
    const double largest = std::max(span, RoundToStep(span, smallest));
    // Negated so that NaN is refused too; the tolerance admits a step that rounding errors have
    // pushed just past a bound.
    if (!(step >= smallest * (1 - kTolerance) && step <= largest * (1 + kTolerance)))
        return std::nullopt;
    return RoundToStep(step, smallest);
}

}  // namespace

RangeValues LvGetRangeValues(const LingVar& variable) {
    return {variable.min, variable.max, variable.defaultOutput, static_cast<double>(variable.minDef),
            static_cast<double>(variable.maxDef)};
}

std::optional<int> LvPropFindRangeFault(const Project& project, const RangeValues& values, bool checkDefault) {
    const EngineLimits& limits = project.limits();
    const auto isCode = [&](double code) {
        return code >= limits.Restriction(RESTR_MINBVCODE) && code <= limits.Restriction(RESTR_MAXBVCODE);
    };
    // Truncated as the codes will be when they are stored, so 10.9 to 12.1 is a span of 2, not
    // 1.2.
    const double codeSpan = std::trunc(values.maxCode) - std::trunc(values.minCode);
    const int leastCodeSpan = limits.Restriction(RESTR_MINBVSPAN);
    const FormatArguments extremes{Real(-kLargestRangeValue), Real(kLargestRangeValue)};
    const bool defaultFits = values.min <= values.defaultOutput && values.defaultOutput <= values.max;

    // Each condition is false for NaN.
    const RangeCheck checks[] = {
        {std::abs(values.min) <= kLargestRangeValue, IDC_LVRANGE_MIN, IDS_LVPROP_RANGE_LIMITS, extremes},
        {values.max <= kLargestRangeValue, IDC_LVRANGE_MAX, IDS_LVPROP_RANGE_LIMITS, extremes},
        {values.max - values.min >= kSmallestRangeSpan, IDC_LVRANGE_MIN, IDS_LVPROP_RANGE_ORDER},
        {defaultFits || !checkDefault, IDC_LVRANGE_DEFAULT, IDS_LVPROP_DEFAULT, {Real(values.min), Real(values.max)}},
        {isCode(values.minCode), IDC_LVRANGE_MINCODE, IDS_LVPROP_CODE_LIMITS},
        {isCode(values.maxCode), IDC_LVRANGE_MAXCODE, IDS_LVPROP_CODE_LIMITS},
        {codeSpan > 0, IDC_LVRANGE_MAXCODE, IDS_LVPROP_CODE_ORDER},
        {codeSpan >= leastCodeSpan, IDC_LVRANGE_MAXCODE, IDS_LVPROP_CODE_SPAN, {leastCodeSpan}},
    };
    // The row order decides which fault is named: reversed codes can fail both the order and the
    // span row, and the order row comes first.
    for (const RangeCheck& check : checks) {
        if (check.passed)
            continue;
        project.prompter().Warn(check.textId, check.arguments);
        return check.control;
    }
    return std::nullopt;
}

bool LvPropStoreRange(LingVar& variable, const RangeValues& values) {
    const RangeValues before = LvGetRangeValues(variable);
    if (values == before)
        return false;
    LvSetRange(variable, values.min, values.max, static_cast<uint16_t>(values.minCode),
               static_cast<uint16_t>(values.maxCode), values.defaultOutput);
    // Compared with what was stored, not with what was typed: 10.5 typed over a code of 10 is
    // truncated to 10 again and counts as no change.
    return LvGetRangeValues(variable) != before;
}

bool LvPropFitTerms(LingVar& variable, const RangeValues& before, bool keepBaseValues) {
    // Rescaling snaps the points already, and the second pass drops those that it brought together without a word.
    LvRescaleTerms(variable, keepBaseValues, before.min, before.max);
    // Counted between the two passes, so the difference is what the second one dropped.
    const size_t count = CountPoints(variable);
    LvSnapTermsToGrid(variable);
    return CountPoints(variable) == count;
}

// Has to run before the new range is stored, as it compares with the variable's present one. A
// loss at either end outweighs any growth: 0..10 to 2..100 is CutsOff.
RangeGrowth LvPropRangeGrowth(const LingVar& variable, const RangeValues& values) {
    if (values.min > variable.min || values.max < variable.max)
        return RangeGrowth::CutsOff;
    return values.max - values.min > kMuchWider * (variable.max - variable.min) ? RangeGrowth::MuchWider
                                                                                : RangeGrowth::Modest;
}

void LvPropScaleGrid(const EngineLimits& limits, LvGridWork& grid, double min, double max) {
    // The ratio needs the old range, so that is overwritten only afterwards: a step of 0.5 on
    // 0..10 becomes 2 on 0..40. An empty old range would mean dividing by zero, so the step is
    // then not scaled.
    if (grid.max > grid.min)
        grid.xGrid = grid.xGrid / (grid.max - grid.min) * (max - min);
    grid.min = min;
    grid.max = max;
    LvPropFitGrid(limits, grid);
}

bool LvPropCheckGrid(LvGridWork& grid, double xStep, double yStep) {
    const std::optional<double> x = FitStep(xStep, grid.minXStep, grid.max - grid.min);
    const std::optional<double> y = FitStep(yStep, grid.minYStep, 1);
    // Both steps are checked before either is stored, so a refused pair leaves the grid unchanged.
    if (!x || !y)
        return false;
    grid.xGrid = *x;
    grid.yGrid = *y;
    return true;
}

void LvPropExplainGrid(const Project& project, const LvGridWork& grid) {
    project.prompter().Inform(IDS_LVPROP_GRID_LIMITS, {RealWithPoint(grid.minXStep), RealWithPoint(grid.max - grid.min),
                                                       RealWithPoint(grid.minYStep), RealWithPoint(1)});
}

std::string LvPropGridCount(double span, double step) {
    // Catches zero, negative and NaN steps as well.
    if (!(step >= DBL_EPSILON))
        return "inf";
    // Without the tolerance 0.3 / 0.1, which comes out just below 3, would be shown as 2 steps.
    return Real(std::floor(span / step * (1 + kTolerance)));
}

}  // namespace qv
