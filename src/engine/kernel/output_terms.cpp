/*
 * Measures terms in code values. For an output term, area and moment are summed segment by segment
 * and give its centroid and mean degree, next to its height and peak. For the negative terms at
 * the end of a set, a common table of degrees is built over all their points, with interpolation
 * where a term has no point of its own.
 */
#include "engine/kernel/output_terms.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/code_values.h"

namespace qv {
namespace {

struct Mass {
    double area = 0;
    double moment = 0;  // about x = 0

    void Add(double part, double x) {
        area += part;
        moment += part * x;
    }
};

// `segment` is x0, y0, x1, y1: a rectangle with a triangle on top.
void AddStraightSegment(Mass& mass, const Code* segment) {
    const double x0 = segment[0], y0 = segment[1], width = segment[2] - x0, y1 = segment[3];
    mass.Add(width * std::min(y0, y1), x0 + width / 2);
    // The triangle's centre lies a third of the width from its higher side. From (0, 100) to (30,
    // 160) the rectangle adds 3000 at 15 and the triangle 900 at 20.
    mass.Add(width * std::fabs(y1 - y0) / 2, x0 + width * (y1 > y0 ? 2 : 1) / 3);
}

void AddSampledSegment(Mass& mass, const Code* segment, unsigned shape, Code top) {
    constexpr int kIntervals = 10;
    const int width = segment[2] - segment[0];
    // Codes of one byte are sampled one by one, wider ones in about ten steps: a width of 105
    // gives a step of 10. The step never becomes 0, which would keep the loop from ending.
    const int step = top > UINT8_MAX && width > kIntervals ? width / kIntervals : 1;
    for (int x = segment[0]; x <= segment[2]; x += step)
        mass.Add(static_cast<double>(qvFuzzifySShape(static_cast<Code>(x), segment, 2, shape)) * step, x);
}

// The degrees of a term just left and just right of x; they differ at a vertical step.
std::pair<Code, Code> DegreesAround(const std::vector<Code>& points, Code x) {
    if (points.empty())
        return {0, 0};
    size_t first = 0;  // the first point that is not left of x
    while (first < points.size() && points[first] < x)
        first += 2;
    if (first == points.size())
        return {points.back(), points.back()};
    if (points[first] > x) {
        if (first == 0)
            return {points[1], points[1]};
        // The product of two code differences can exceed 32 bits. Between (10, 0) and (20, 255), x
        // = 14 gives 255 * 4 / 10 = 102.
        const int64_t x0 = points[first - 2], y0 = points[first - 1], x1 = points[first], y1 = points[first + 1];
        const auto y = static_cast<Code>(y0 + (y1 - y0) * (x - x0) / (x1 - x0));
        return {y, y};
    }
    // Points that share this x form a vertical step: the first has the degree on the left, the
    // last that on the right.
    size_t last = first;
    while (last + 2 < points.size() && points[last + 2] == x)
        last += 2;
    return {points[first + 1], points[last + 1]};
}

}  // namespace

KtOutputTerm MeasureOutputTerm(const KtTermItem& item, const KtVarRange& range, Code top) {
    KtOutputTerm term;
    std::vector<TermPoint> points;
    Mass mass;
    for (size_t i = 0; i < item.points.size(); i += 2) {
        const Code* point = &item.points[i];
        points.push_back({static_cast<double>(point[0]), static_cast<double>(point[1])});
        term.height = std::max(term.height, point[1]);
        // The last point starts no segment, and a vertical step has no area, though its height has
        // been counted above.
        if (i + 2 == item.points.size() || point[2] <= point[0])
            continue;
        if (item.shape == SHAPE_S)
            AddSampledSegment(mass, point, item.parameter, top);
        else
            AddStraightSegment(mass, point);
    }
    term.peak = TSGetShapePeak(points);
    // A term without area has no centre of mass, so its peak stands in.
    term.centroid = mass.area > 0 ? RoundToCode(mass.moment / mass.area, top) : term.peak;
    // The samples include both ends of every segment, so their sum can exceed the whole range at full height.
    term.area = RoundToCode(mass.area / range.codeSpan(), top);
    return term;
}

void BuildNegativeTable(KtTermSet& terms) {
    const auto isNegative = [](const KtTermItem& item) { return item.shape == SHAPE_LINEAR_NEGATIVE; };
    // Searching from the back finds the run of negative terms that ends the set.
    const auto firstNegative = std::find_if_not(terms.items.rbegin(), terms.items.rend(), isNegative).base();
    const std::span<const KtTermItem> negatives(firstNegative, terms.items.end());
    terms.negativeCount = static_cast<int>(negatives.size());

    std::vector<Code> positions;
    for (const KtTermItem& item : negatives) {
        for (size_t i = 0; i < item.points.size(); i += 2)
            positions.push_back(item.points[i]);
    }
    std::ranges::sort(positions);
    // A position that several terms share gets its rows only once.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

    std::vector<Code>& table = terms.negativeTable;
    table.clear();
    for (Code x : positions) {
        std::vector<Code> left = {x};
        std::vector<Code> right = {x};
        for (const KtTermItem& item : negatives) {
            const auto [fromLeft, fromRight] = DegreesAround(item.points, x);
            left.push_back(fromLeft);
            right.push_back(fromRight);
        }
        table.insert(table.end(), left.begin(), left.end());
        // A step in at least one term needs a second row with the same x.
        if (right != left)
            table.insert(table.end(), right.begin(), right.end());
    }
}

}  // namespace qv
