/*
 * Draws the last defuzzification of an output as a closed outline in the caller's rectangle, where
 * y grows downwards from top to baseline. ParabolaOutline and WarningOutline each trace one curve
 * through a shared Scale. For the combined view the parabola is lowered at each x by the height of
 * the warning there, which YAt reads off. Both curves use the parabola and the degrees that the
 * tables hold at the time of the call.
 */
#include "engine/kernel/defuz_polygon.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

using Outline = std::vector<PolygonPoint>;

// From codes to the drawing's units, counted from its left edge and its baseline.
struct Scale {
    // Both references must outlive the Scale, which copies neither the query nor the range.
    const DefuzPolygonQuery& query;
    const KtVarRange& range;
    Code maxFuzzy;

    // In a drawing 200 units wide with a codeSpan of 255, 51 codes are 40 units.
    double Width(double codes) const { return codes * (query.right - query.left) / range.codeSpan(); }
    double X(Code code) const { return Width(code - range.codeMin); }
    double Height(Code degree) const { return static_cast<double>(degree) * (query.baseline - query.top) / maxFuzzy; }
};

Outline ParabolaOutline(const QvParabola& parabola, const Scale& scale) {
    // A parabola without width would make root 0, by which the loop below divides.
    if (parabola.height == 0 || parabola.width == 0)
        return {};
    const DefuzPolygonQuery& query = scale.query;
    const double top = scale.Height(parabola.height);
    const double centre = scale.X(parabola.centre);
    const double root = scale.Width(parabola.width) / 2;
    const auto pixel = [&](double offset) {
        // Clamping before left is added keeps the columns inside the rectangle when the parabola
        // reaches past an edge.
        return query.left + static_cast<int>(std::clamp<double>(std::ceil(offset), 0, query.right - query.left));
    };
    const int first = pixel(centre - root);
    const int last = pixel(centre + root);

    // Starting and ending on the baseline gives a parabola cut off by the edge a vertical side.
    Outline outline = {{first, query.baseline}};
    for (int x = first; x <= last; ++x) {
        // The distance is -1 and 1 at the roots and 0 at the centre; halfway out, three quarters
        // of top remain. Because pixel rounds up, the last column may lie past the root, hence the
        // max with 0.
        const double distance = (x - query.left - centre) / root;
        outline.push_back({x, query.baseline - std::max(0, static_cast<int>(top * (1 - distance * distance)))});
    }
    outline.push_back({last, query.baseline});
    return outline;
}

Outline WarningOutline(const KtTermSet& terms, std::span<const Code> degrees, const Scale& scale) {
    // The negative terms are the last ones of the variable, the order that DefuzzifyOutput also
    // relies on.
    const std::span<const Code> negativeDegrees = degrees.last(terms.negativeCount);
    Outline outline;
    for (int row = 0; row < terms.negativeRows(); ++row) {
        // A row holds a base variable code followed by one degree for each negative term.
        const Code* entries = &terms.negativeTable[row * (terms.negativeCount + 1)];
        uint32_t warning = 0;
        for (int term = 0; term < terms.negativeCount; ++term)
            warning = std::max(warning, uint32_t{entries[term + 1]} * negativeDegrees[term] / scale.maxFuzzy);
        outline.push_back({scale.query.left + static_cast<int>(scale.X(entries[0])),
                           scale.query.baseline - static_cast<int>(scale.Height(static_cast<Code>(warning)))});
    }
    return outline;
}

// Where the outline passes x; at a vertical edge, the lower end. None outside the outline.
std::optional<int> YAt(const Outline& outline, int x) {
    std::optional<int> y;
    for (size_t i = 0; i < outline.size(); ++i) {
        const PolygonPoint& point = outline[i];
        if (point.x == x)
            y = std::max(y.value_or(point.y), point.y);
        // Both comparisons are strict, so a vertical edge never gets here and the divisor is above
        // 0.
        if (i > 0 && outline[i - 1].x < x && x < point.x) {
            const PolygonPoint& before = outline[i - 1];
            return before.y + static_cast<int>(int64_t{point.y - before.y} * (x - before.x) / (point.x - before.x));
        }
    }
    return y;
}

}  // namespace

bool TSGetDefuzPolygon(const Kernel& kernel, DefuzPolygonQuery& query, int view) {
    query.points.clear();
    const KtVariable* variable = kernel.Checks().Variable(query.lvId);
    if (!variable || query.right <= query.left || query.baseline <= query.top)
        return false;
    if (variable->kind != ITFC_KIND_OUTPUT || variable->method != ITFC_OUT_HYPERCOM)
        return true;

    const KernelTables& tables = kernel.tables();
    const Scale scale = {query, variable->range, tables.maxFuzzy};
    Outline parabola;
    Outline warning;
    if (view != DEFUZVIEW_NEGATIVE)
        parabola = ParabolaOutline(variable->terms.parabola, scale);
    if (view != DEFUZVIEW_POSITIVE)
        warning = WarningOutline(variable->terms, tables.DegreesOf(*variable), scale);
    if (parabola.empty() && warning.empty())
        return true;

    for (PolygonPoint& point : parabola) {
        // Where the warning has no point the lowering is 0, so the positive view passes unchanged.
        // With baseline 100, parabola y 40 and warning y 80, the point moves down by 20 to 60.
        const int lowering = query.baseline - YAt(warning, point.x).value_or(query.baseline);
        point.y = std::min(point.y + lowering, query.baseline);
    }
    // A combined view without a parabola keeps only the baseline points, even if there is a
    // warning.
    const Outline& outline = view == DEFUZVIEW_NEGATIVE ? warning : parabola;
    query.points.push_back({query.left, query.baseline});
    query.points.insert(query.points.end(), outline.begin(), outline.end());
    query.points.push_back({query.right, query.baseline});
    query.points.push_back({query.left, query.baseline});
    return true;
}

}  // namespace qv
