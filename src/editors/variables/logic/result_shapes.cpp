/*
 * Works out the figures that show an inference result on a plot, after MbfResultKind has told
 * which kind suits the variable. The area takes two steps: TermAggregateArea combines the terms
 * into membership samples and MbfAreaPolygon turns these into an outline, so both need the same
 * scale. Pixel y grows downwards, so heights are subtracted from the box's bottom.
 * LvEdSpreadTermCentres alone changes the variable; the other functions only read it.
 */
#include "editors/variables/logic/result_shapes.h"

#include <algorithm>

#include "base/numbers.h"
#include "editors/variables/logic/term_curve.h"
#include "model/records/interface.h"

namespace qv {
namespace {

constexpr int kHalfShaft = 4;
constexpr int kHeadHeight = 10;
constexpr int kHeadLeft = 8;
constexpr int kHeadRight = 9;
constexpr int kMostAreaSamples = 256;

bool IsBoundedSum(ItfcMethod method) {
    return method == ITFC_OUT_COABSUM || method == ITFC_OUT_FCOABSUM || method == ITFC_OUT_MOMBSUM;
}

double LinearDegreeAt(std::span<const TermPoint> points, double x) {
    // Looks strictly right of x, so where two points share an x the later one counts and the
    // interpolation has a width above zero. The points must be sorted by x and not empty; beyond
    // the ends the outer degrees hold.
    const auto after = std::ranges::upper_bound(points, x, {}, &TermPoint::x);
    if (after == points.begin())
        return after->y;
    const TermPoint before = *(after - 1);
    return after == points.end() ? before.y : UtInterpolate(before.x, after->x, before.y, after->y, x);
}

std::vector<double> SampleTerm(const PlotScale& scale, const Term& term, int count) {
    const LingVar& variable = scale.variable();
    const PixelBox box = scale.box();
    std::vector<double> samples(count);
    if (term.shape.kind != SHAPE_S) {
        // Dividing by count leaves the last sample one step short of maxDef: codes 0 to 200 in 4
        // samples are read at 0, 50, 100 and 150.
        const double step = static_cast<double>(variable.maxDef - variable.minDef) / count;
        for (int k = 0; k < count; ++k)
            samples[k] = LinearDegreeAt(term.points, variable.minDef + k * step);
        return samples;
    }

    // An S is read off its drawn curve, so that the area fills it to the pixel.
    const PixelPath curve = CurveCreate(term.shape, scale.PixelsOf(term));
    const double step = (box.width() - 2.0) / count;
    for (int k = 0; k < count; ++k) {
        const int height = box.bottom - CurveGetY(curve, static_cast<int>(UtRound(box.left + k * step)));
        samples[k] = UtInterpolate(0, box.height() - 1, variable.minFuzzy, variable.maxFuzzy, height);
    }
    return samples;
}

}  // namespace

ResultKind MbfResultKind(const LingVar& variable) {
    if (ItfcIsNonCrisp(variable))
        return ResultKind::Bars;
    switch (variable.method) {
    case ITFC_OUT_COM: return ResultKind::Arrows;
    case ITFC_OUT_HYPERCOM: return ResultKind::Hyper;
    case ITFC_OUT_MOM:
    case ITFC_OUT_MOMBSUM:
    case ITFC_OUT_COA:
    case ITFC_OUT_COABSUM:
    case ITFC_OUT_FCOA:
    case ITFC_OUT_FCOABSUM: return ResultKind::Area;
    default: return ResultKind::None;
    }
}

ComMarker MbfComMarker(const PlotScale& scale, const Term& term) {
    const LingVar& variable = scale.variable();
    double peak = variable.minFuzzy;
    for (const TermPoint point : term.points)
        peak = std::max(peak, point.y);

    const auto [x, top] = scale.MbfValueToPixel({term.barPos, peak});
    // The weight acts as a share of maxFuzzy on the peak: with maxFuzzy 200, a peak of 100 and a
    // weight of 50 the level is at 25.
    const int level = scale.MbfValueToPixel({term.barPos, peak / variable.maxFuzzy * term.fuzzyValue}).y;
    const int base = scale.box().bottom;
    const int neck = base - kHeadHeight;
    const int left = x - kHalfShaft;
    const int right = x + kHalfShaft;
    const Pixel tip{x, base - 1};

    // A smaller y is higher up, so here the level crosses the shaft or touches the neck. Both
    // outlines share the edge at the level and together make up the whole arrow.
    if (level <= neck) {
        return {{{left, top}, {left, level}, {right, level}, {right, top}},
                {{left, level},
                 {left, neck},
                 {x - kHeadLeft, neck},
                 tip,
                 {x + kHeadRight, neck},
                 {right, neck},
                 {right, level}}};
    }
    // The level cuts through the arrow's head.
    const int half = static_cast<int>(UtRound((base - level) * 0.9));
    return {{{left, top},
             {left, neck},
             {x - kHeadLeft, neck},
             {x - half, level},
             {x + half, level},
             {x + kHeadRight, neck},
             {right, neck},
             {right, top}},
            {{x - half, level}, tip, {x + half, level}}};
}

DegreeMark MbfDegreeMark(const PlotScale& scale, const Term& term) {
    // The degree is the level as it stands, not scaled by the term's peak as in MbfComMarker.
    const auto [x, level] = scale.MbfValueToPixel({term.barPos, term.fuzzyValue});
    return {{x - kHalfShaft, scale.box().top, x + kHalfShaft, level},
            {x - kHalfShaft, level, x + kHalfShaft, scale.box().bottom}};
}

std::vector<double> TermAggregateArea(const PlotScale& scale) {
    const int count = std::min(kMostAreaSamples, scale.box().width() - 2);
    if (count <= 0 || scale.box().height() <= 0)
        return {};

    const LingVar& variable = scale.variable();
    std::vector<double> area(count);
    for (const auto& term : variable.terms) {
        // A term without points has to be skipped, since LinearDegreeAt needs at least one.
        if (TermIsInverse(*term) || term->points.empty())
            continue;
        const std::vector<double> samples = SampleTerm(scale, *term, count);
        for (int k = 0; k < count; ++k) {
            const double cut = std::min(samples[k], term->fuzzyValue);
            // Terms cut to 150 and 100 with maxFuzzy 200 give 150 by maximum and 200 by bounded
            // sum.
            area[k] = IsBoundedSum(variable.method) ? std::min<double>(area[k] + cut, variable.maxFuzzy)
                                                    : std::max(area[k], cut);
        }
    }
    return area;
}

PixelPath MbfAreaPolygon(const PlotScale& scale, std::span<const double> samples) {
    if (samples.empty())
        return {};

    const LingVar& variable = scale.variable();
    const PixelBox box = scale.box();
    const double step = (box.width() - 1.0) / static_cast<double>(samples.size());
    PixelPath polygon;
    for (int k = 0; k < std::ssize(samples); ++k) {
        const double height = UtInterpolate(variable.minFuzzy, variable.maxFuzzy, 0, box.height() - 1, samples[k]);
        polygon.push_back({static_cast<int>(box.left + k * step), box.bottom - static_cast<int>(height)});
    }
    // The last sample lies short of the right edge; the two bottom corners close the area from
    // there.
    polygon.push_back({box.right, box.bottom});
    polygon.push_back({box.left, box.bottom});
    return polygon;
}

void LvEdSpreadTermCentres(LingVar& variable) {
    const int count = LvGetTermCount(variable);
    // Each term gets the middle of an equal slice: 4 terms over codes 0 to 200 go to 25, 75, 125
    // and 175. Without terms the loop does not run, so nothing is divided by zero.
    for (int i = 0; i < count; ++i)
        variable.terms[i]->barPos = variable.minDef + (i + 0.5) * (variable.maxDef - variable.minDef) / count;
}

}  // namespace qv
