#include "editors/variables/logic/term_curve.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace qv {
namespace {

constexpr int kWeightScale = 10000;
constexpr int kLongestChord = 4;  // pixels in x

// One S-shaped segment, seen from its low end.
struct SSegment {
    Pixel low;
    Pixel high;
    int64_t flatWeight;
    int64_t steepWeight;

    // The order of the integer divisions decides every pixel: do not rearrange them.
    Pixel At(int x) const {
        const int64_t done = x - low.x;
        if (done == 0)
            return low;
        const int64_t left = high.x - x;
        const int64_t rising = steepWeight * done / left;
        const int64_t lagging = left * flatWeight / done;
        const int64_t height = steepWeight * (high.y - low.y - 1) / left;
        return {x, low.y + static_cast<int>(height * done / (rising + lagging))};
    }
};

// Continues the run from its last point up to `target`.
void CurveSubdivideS(const SSegment& segment, Pixel target, PixelPath& run) {
    const Pixel from = run.back();
    if (std::abs(target.x - from.x) > kLongestChord) {
        const Pixel middle = segment.At((from.x + target.x) >> 1);
        if (middle.y != (from.y + target.y) >> 1) {
            CurveSubdivideS(segment, middle, run);
            CurveSubdivideS(segment, target, run);
            return;
        }
    }
    run.push_back(target);
}

void AppendSSegment(PixelPath& curve, Pixel to, double s) {
    const Pixel from = curve.back();
    const bool rising = from.y > to.y;
    const SSegment segment{rising ? from : to, rising ? to : from, static_cast<int>(kWeightScale * s),
                           static_cast<int>(kWeightScale - kWeightScale * s)};

    if (segment.flatWeight <= 0 || segment.steepWeight <= 0) {
        // At the extremes of the parameter the S degenerates into a step.
        const bool levelFirst = rising == (segment.flatWeight > 0);
        curve.push_back(levelFirst ? Pixel{to.x, from.y} : Pixel{from.x, to.y});
    } else if (from.x != to.x && from.y != to.y) {
        // The middle of a symmetric S lies on the chord, so it is split there before the chord test may stop.
        PixelPath run{segment.low};
        CurveSubdivideS(segment, segment.At(segment.low.x + (segment.high.x - segment.low.x) / 2), run);
        CurveSubdivideS(segment, segment.high, run);
        if (!rising)
            std::ranges::reverse(run);
        curve.insert(curve.end(), run.begin() + 1, run.end() - 1);
    }
    curve.push_back(to);
}

}  // namespace

PixelPath CurveCreate(const TermShape& shape, std::span<const Pixel> points) {
    if (shape.kind != SHAPE_S || points.empty())
        return {points.begin(), points.end()};

    PixelPath curve{points.front()};
    for (const Pixel point : points.subspan(1))
        AppendSSegment(curve, point, shape.parameter);
    return curve;
}

int CurveGetY(std::span<const Pixel> curve, int x) {
    const auto after = std::ranges::find_if(curve, [x](Pixel point) { return point.x >= x; });
    if (after == curve.end())
        return 0;
    if (after == curve.begin())
        return after->y;
    const Pixel before = *(after - 1);
    return before.y + (after->y - before.y) * (x - before.x) / (after->x - before.x);
}

}  // namespace qv
