/*
 * Rewrites the points and order of a variable's terms when something that affects them together
 * changes: a file was read, the code range or target moved, or the kernel sent new shapes. Points
 * are mapped or stretched first, then snapped to the grid, then cleaned, because snapping can push
 * neighbours onto one spot. Layouts that change several terms read what they need from the old
 * points before writing new ones. The functions lean on ordinary terms standing before inverse
 * ones in the list, so the first indexes cover the ordinary terms. Observers are told once after
 * the loop over the terms, not per term.
 */
#include "model/records/term_layout.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "base/shell_sort.h"
#include "engine/api/bus_messages.h"
#include "engine/api/profile_codes.h"
#include "model/records/grid.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "resources/ids/common.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

// Goes from codes to base units, snaps there and converts back. It can leave several points on one
// spot, so callers that need a clean list run LvCleanPoints afterwards.
void SnapPoints(Term& term) {
    const LingVar& variable = *term.owner;
    for (TermPoint& point : term.points)
        point = LvPointToCode(variable, LvSnapToGrid(variable, LvPointFromCode(variable, point)));
}

std::vector<int> Sequence(int count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

void FitCodeRange(LingVar& variable) {
    const EngineLimits& limits = variable.project.limits();
    const int lowest = limits.Restriction(RESTR_MINBVCODE);
    const int highest = limits.Restriction(RESTR_MAXBVCODE);
    const int span = limits.Restriction(RESTR_MINBVSPAN);
    switch (variable.project.options.baseType) {
    case BTYPE_8_BIT:
    case BTYPE_16_BIT:
        // The upper end is settled first and kept at least `span` above `lowest`, so the lower end
        // can then give way without leaving the range. With limits 0 and 255 and a span of 4, a
        // range of 1000..65535 becomes 251..255.
        variable.maxDef = std::max(std::min<int>(variable.maxDef, highest), lowest + span);
        variable.minDef = std::min(std::max<int>(variable.minDef, lowest), variable.maxDef - span);
        break;
    case BTYPE_DOUBLE:
        variable.minDef = lowest;
        variable.maxDef = highest;
        break;
    default: break;
    }
}

// The centres of the ordinary terms from left to right; `order` receives the terms' indexes. Terms that cannot be told
// apart are spread evenly.
std::vector<double> FindCentres(const LingVar& variable, std::vector<int>& order) {
    const auto centreOf = [&](int index) { return TermGetCentre(*variable.terms[index]); };
    // The place that each of several terms with one centre gets decides its shape.
    ShellSort(order, centreOf);

    const size_t count = order.size();
    std::vector<double> centres;
    for (int index : order)
        centres.push_back(centreOf(index));

    // Two terms count as indistinguishable only with identical points; from three terms on, three
    // equal centres in a row are needed. The list is sorted by now, so comparing entries two apart
    // finds such a run. A mere pair of equal centres among three or more is left alone.
    bool spread = count == 2 && variable.terms[0]->points == variable.terms[1]->points;
    for (size_t i = 2; i < count; ++i)
        spread = spread || centres[i - 2] == centres[i];
    if (spread) {
        // All centres are replaced, not just the equal ones. Integer division keeps them on whole
        // codes: three terms on 0..255 get a distance of 63 and the centres 63, 126 and 189.
        const int distance = (variable.maxDef - variable.minDef) / static_cast<int>(count + 1);
        for (size_t i = 0; i < count; ++i)
            centres[i] = variable.minDef + static_cast<int>(i + 1) * distance;
    }
    return centres;
}

StandardShape ShapeOfUpdate(uint8_t type) {
    switch (type) {
    case TERMUPDATE_LEFT_SHOULDER: return StandardShape::LeftShoulder;
    case TERMUPDATE_RIGHT_SHOULDER: return StandardShape::RightShoulder;
    default: return StandardShape::Triangle;
    }
}

}  // namespace

void LvCleanPoints(std::vector<TermPoint>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        const TermPoint point = points[i];
        bool edgeEndKept = false;
        // Walking from the back meets the far end of a vertical edge first, and erasing there does
        // not shift the indexes still to be visited. For one x with the degrees 0, 5, 9, the 9 is
        // kept and the 5 dropped; with 0, 5, 0, the last point repeats the first and goes, so the
        // 5 stays.
        for (size_t later = points.size() - 1; later > i; --later) {
            if (points[later].x != point.x)
                continue;
            if (points[later].y != point.y && !edgeEndKept)
                edgeEndKept = true;
            else
                points.erase(points.begin() + static_cast<ptrdiff_t>(later));
        }
    }
}

std::vector<const Term*> LvTermPointsToCode(LingVar& variable) {
    const size_t limit = variable.project.limits().Restriction(RESTR_TERMPOINTS);
    std::vector<const Term*> replaced;
    for (const auto& term : variable.terms) {
        if (TermIsInverse(*term))
            continue;
        std::vector<TermPoint>& points = term->points;
        if (points.size() > limit) {
            // The last point survives the cut, so the curve still ends where it did: with a limit
            // of 4, points 0 to 5 become 0, 1, 2 and 5.
            points[limit - 1] = points.back();
            points.resize(limit);
        }
        for (TermPoint& point : points)
            point = LvPointToCode(variable, LvSnapToGrid(variable, point));
        LvCleanPoints(points);
        // With no current point, validation has nothing to pull into place and judges the list as
        // it was read.
        term->currentPoint = -1;
        if (TermValidatePoints(*term))
            continue;
        replaced.push_back(term.get());
        TermSetDefaultPoints(*term);
        // Off the grid, they would be saved as points that the next reading moves.
        const std::vector<TermPoint> unsnapped = term->points;
        // Default points are already in codes, unlike the points read from the file, so they take
        // the route through SnapPoints.
        SnapPoints(*term);
        LvCleanPoints(term->points);
        term->currentPoint = -1;
        // A coarse grid can collapse even the default shape; the unsnapped points are then the
        // better choice.
        if (!TermValidatePoints(*term))
            term->points = unsnapped;
        term->currentPoint = 1;
    }
    LvNotify(variable, kLvTermShapes);
    return replaced;
}

bool LvSnapTermsToGrid(LingVar& variable) {
    bool complete = true;
    for (const auto& term : variable.terms) {
        LvCleanPoints(term->points);
        TermValidatePoints(*term, true);
        // Counted after the first cleaning and validation, so that repeats which were there before
        // do not pass for losses. On a grid of 10, points at 21 and 23 both land on 20: with equal
        // degrees one is lost, with different degrees both stay as a vertical edge.
        const size_t count = term->points.size();
        SnapPoints(*term);
        LvCleanPoints(term->points);
        complete = complete && term->points.size() == count;
    }
    LvNotify(variable, kLvTermShapes);
    return complete;
}

// The variable must already hold its new ranges; the old base range comes in as parameters, and is
// read only when base values are to be kept.
void LvRescaleTerms(LingVar& variable, bool keepBaseValues, double oldMin, double oldMax) {
    for (const auto& term : variable.terms) {
        TermStretchX(*term, variable.minDef, variable.maxDef);
        if (keepBaseValues)
            TermMapRange(*term, oldMin, oldMax, variable.min, variable.max);
        SnapPoints(*term);
    }
    LvNotify(variable, kLvTermShapes);
}

void LvAdaptToTarget(LingVar& variable) {
    const Project& project = variable.project;
    const uint16_t low = project.limits().Restriction(RESTR_MINFUZZY);
    const uint16_t high = project.limits().Restriction(RESTR_MAXFUZZY);
    if (variable.minFuzzy != low || variable.maxFuzzy != high) {
        // The points must be mapped while the variable still holds the old degree range, since
        // that is what they are measured in.
        for (const auto& term : variable.terms)
            TermMapY(*term, variable.minFuzzy, variable.maxFuzzy, low, high);
        variable.minFuzzy = low;
        variable.maxFuzzy = high;
    }
    FitCodeRange(variable);
    LvSetResolution(variable, variable.xGrid, variable.yGrid, variable.snapToGrid, variable.showGrid);
    // The base range is unchanged here, so the terms simply stretch with the code range. The snap
    // that follows also removes points that fell together.
    LvRescaleTerms(variable, false, variable.min, variable.max);
    LvSnapTermsToGrid(variable);
    if (variable.kind != ITFC_KIND_NONE)
        ItfcSetMethod(variable, ItfcFollowFastOptions(variable.method, project.options));
}

void LvApplyTermUpdate(Project& project, const TermUpdateRecord& update) {
    LingVar* variable = LvListFindById(project, update.lvId);
    if (!variable)
        return;
    for (size_t i = 0; i < std::size(update.termIndexes); ++i) {
        // Slot i takes corners[i + 1] as its centre, so that a triangle finds its feet in
        // corners[i] and corners[i + 2]. An index without a term gives null and the slot is
        // skipped.
        if (Term* term = LvGetTerm(*variable, update.termIndexes[i]))
            TermSetStandardShape(*term, i + 1, ShapeOfUpdate(update.types[i]), update.corners);
    }
    project.SetModified();
    LvNotify(*variable, kLvTermShapes);
}

std::vector<int> LvDistributeTerms(LingVar& variable, bool recordUndo) {
    std::vector<int> order = Sequence(LvGetOrdinaryTermCount(variable));
    if (order.empty())
        return order;
    if (recordUndo && !variable.project.limits().IsDebugging())
        LvPushUndo(variable);
    // The standard shapes are drawn with straight lines, so S-shapes are given up first.
    for (const auto& term : variable.terms) {
        if (term->shape.kind == SHAPE_S)
            term->shape.kind = SHAPE_LINEAR;
    }

    if (order.size() == 1) {
        if (variable.selectedTerm)
            TermSetDefaultPoints(*variable.terms.front());
        LvNotify(variable, kLvTermShapes);
    } else {
        // This also sorts `order`, and must finish before the loop moves any points, because the
        // centres are derived from them.
        const std::vector<double> centres = FindCentres(variable, order);
        for (size_t i = 0; i < order.size(); ++i)
            TermSetStandardShape(*variable.terms[order[i]], i, StandardShapeAt(i, order.size()), centres);
        LvSnapTermsToGrid(variable);
    }
    if (variable.id != 0)
        variable.project.SetModified();
    return order;
}

bool LvSortTerms(LingVar& variable) {
    const EngineLimits& limits = variable.project.limits();
    if (limits.IsDebugging())
        return false;

    const bool negativesLast = ItfcGetMethod(variable) == ITFC_OUT_HYPERCOM;
    // Compared field by field: ordinary before inverse, then negative terms last where the method
    // asks for it, then peak, then name.
    const auto key = [&](int index) {
        const Term& term = *variable.terms[index];
        // Inverse terms come last, in the order of their base terms.
        const Term* base = TermIsInverse(term) ? LvFindBaseTerm(variable, term) : nullptr;
        const Term& shape = base ? *base : term;
        return std::tuple(TermIsInverse(term), negativesLast && TermIsNegative(term), limits.ShapePeak(shape.points),
                          std::string_view(shape.name));
    };
    std::vector<int> order = Sequence(LvGetTermCount(variable));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    // The reordering stands on the left so that it runs even when inverse terms already decide the
    // result.
    return LvReorderTerms(variable, order) || LvGetInverseTermCount(variable) > 0;
}

bool LvCanConvertInverseTerms(LingVar& variable) {
    Prompter& prompter = variable.project.prompter();
    for (const auto& term : variable.terms) {
        const Term* base = TermIsInverse(*term) ? LvFindBaseTerm(variable, *term) : nullptr;
        // The mirrored term is only a trial and is thrown away. An inverse term without a base
        // does not block the conversion.
        if (base && !TermCreateMirrored(variable, *base)) {
            prompter.Warn(IDS_INVERSE_NOT_CONVERTIBLE, {base->name});
            return false;
        }
    }
    return LvGetInverseTermCount(variable) == 0 ||
           prompter.Show({MBCAP_INFORMATION, IDS_CONVERT_INVERSE_TERMS, PromptIcon::Information, PromptButtons::YesNo});
}

void LvConvertInverseTerms(LingVar& variable) {
    constexpr Colour kWhite = MakeColour(255, 255, 255);
    if (LvGetInverseTermCount(variable) == 0)
        return;
    for (const auto& term : variable.terms) {
        if (!TermIsInverse(*term))
            continue;
        if (const Term* base = LvFindBaseTerm(variable, *term)) {
            // The exclusive-or flips each colour channel, so pure red becomes cyan. Black would
            // turn white and is kept.
            TermMakeComplement(*base, *term);
            // White would not show on the plot.
            term->colour = base->colour == 0 ? 0 : base->colour ^ kWhite;
        } else {
            term->shape.kind = SHAPE_LINEAR;
            term->name.replace(0, 1, "_");
        }
        // Rules name their terms in the project file, so two terms must never share a name.
        const std::string wanted = term->name;
        // The numbers start at 2, as in "I_low", "I_low2", "I_low3", and the text is shortened to
        // make room for the digits. The bound on n ends the search even if the name is refused for
        // another reason than being taken.
        for (int n = 2; !LvCheckTermName(variable, term.get(), term->name, false) && n <= LvGetTermCount(variable); ++n)
            term->name = wanted.substr(0, kMaxNameLength - std::to_string(n).size()) + std::to_string(n);
    }
    LvNotify(variable, kLvTermList | kLvTermShapes);
}

}  // namespace qv
