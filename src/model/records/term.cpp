#include "model/records/term.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/api/profile_codes.h"
#include "model/records/grid.h"
#include "model/records/project.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

struct CodeBounds {
    double left;
    double right;
    double low;
    double high;
};

CodeBounds BoundsOf(const Term& term) {
    const LingVar& owner = *term.owner;
    return {1.0 * owner.minDef, 1.0 * owner.maxDef, 1.0 * owner.minFuzzy, 1.0 * owner.maxFuzzy};
}

bool HasCurrentPoint(const Term& term) {
    return term.currentPoint >= 0 && static_cast<size_t>(term.currentPoint) < term.points.size();
}

void ClampCurrentPoint(Term& term) {
    const CodeBounds bounds = BoundsOf(term);
    const size_t k = term.currentPoint;
    TermPoint& point = term.points[k];
    if (k == 0)
        point.x = bounds.left;
    else if (k == term.points.size() - 1)
        point.x = bounds.right;
    else
        point.x = Confine(point.x, term.points[k - 1].x, term.points[k + 1].x);
    point.y = Confine(point.y, bounds.low, bounds.high);
}

// The message that says what is wrong with the points; 0 when nothing is.
int FindFault(const Term& term) {
    const std::vector<TermPoint>& points = term.points;
    if (points.size() < 2)
        return IDS_SHAPE_REFUSED;
    if (HasCurrentPoint(term)) {
        const size_t k = term.currentPoint;
        if ((k > 0 && points[k] == points[k - 1]) || (k + 1 < points.size() && points[k] == points[k + 1]))
            return IDS_POINTS_COINCIDE;
        if (std::count_if(points.begin(), points.end(), [&](TermPoint p) { return p.x == points[k].x; }) > 2)
            return IDS_THREE_POINTS_IN_LINE;
    }
    const bool ordered =
        std::is_sorted(points.begin(), points.end(), [](TermPoint a, TermPoint b) { return a.x < b.x; });
    return ordered && term.owner->project.limits().AcceptsShape(term.shape, points) ? 0 : IDS_SHAPE_REFUSED;
}

void Mirror(const Term& base, Term& term) {
    term.points = base.points;
    for (TermPoint& point : term.points)
        point.y = base.owner->maxFuzzy - point.y;
    term.currentPoint = base.currentPoint;
    term.shape = base.shape;
}

// Makes the first point lie at `edge`: by one more point while there is room, or by dropping the points that were
// pushed onto the edge, all but the innermost.
void FitStart(std::vector<TermPoint>& points, double edge, size_t limit) {
    if (points.front().x == edge) {
        while (points.size() > 2 && points[1].x == edge)
            points.erase(points.begin());
    } else if (points.size() < limit) {
        points.insert(points.begin(), {edge, points.front().y});
    } else {
        points.front().x = edge;
    }
}

}  // namespace

std::shared_ptr<Term> TermCreate(LingVar& owner, std::string_view name, Colour colour, TermShape shape) {
    auto term = std::make_shared<Term>();
    term->owner = &owner;
    term->colour = colour;
    TermSetName(*term, name);
    TermSetShape(*term, shape);
    TermSetDefaultPoints(*term);
    return term;
}

std::shared_ptr<Term> TermCreateInverse(LingVar& owner, const Term& base) {
    auto term = TermCreate(owner, "", base.colour, {SHAPE_INVERSE, base.shape.parameter});
    const CodeBounds bounds = BoundsOf(*term);
    term->points = {{bounds.left, bounds.high}, {bounds.right, bounds.high}};
    term->currentPoint = -1;
    TermSetInverseName(*term, base);
    return term;
}

std::shared_ptr<Term> TermCreateMirrored(LingVar& owner, const Term& base) {
    auto term = TermCreate(owner, "", 0, base.shape);
    Mirror(base, *term);
    return TermValidatePoints(*term) ? term : nullptr;
}

void TermMakeComplement(const Term& base, Term& term) {
    TermSetName(term, "I_" + base.name);
    Mirror(base, term);
    TermValidatePoints(term);
}

bool TermIsInverse(const Term& term) {
    return term.shape.kind == SHAPE_INVERSE;
}

bool TermIsNegative(const Term& term) {
    return term.shape.kind == SHAPE_LINEAR_NEGATIVE;
}

TermShape TermGetKernelShape(const Term& term) {
    if (!TermIsInverse(term))
        return term.shape;
    return {SHAPE_INVERSE, static_cast<double>(LvGetTermIndex(*term.owner, LvFindBaseTerm(*term.owner, term)))};
}

void TermSetName(Term& term, std::string_view name) {
    term.name = name.substr(0, kMaxNameLength);
}

void TermSetInverseName(Term& term, const Term& base) {
    TermSetName(term, kInverseMarker + base.name);
}

void TermSetParamStr(Term& term, std::string_view text) {
    term.paramStr = text.substr(0, kMaxTermParamLength);
}

void TermSetShape(Term& term, TermShape shape) {
    if (shape.kind == SHAPE_S)
        shape.parameter =
            shape.parameter <= kMostSParameter ? std::max(shape.parameter, kLeastSParameter) : kMostSParameter;
    term.shape = shape;
}

void TermSetDefaultPoints(Term& term) {
    const auto [left, right, low, high] = BoundsOf(term);
    term.points = {{left, low}, {(left + right) / 2, high}, {right, low}};
    term.currentPoint = 1;
}

void TermBackupPoints(Term& term) {
    term.backup = term.points;
}

bool TermValidatePoints(Term& term, bool showMessages) {
    if (HasCurrentPoint(term))
        ClampCurrentPoint(term);
    const int fault = FindFault(term);
    if (fault != 0 && !term.backup.empty())
        term.points = term.backup;
    term.backup.clear();
    if (fault != 0 && showMessages)
        term.owner->project.prompter().Error(fault);
    return fault == 0;
}

bool TermCanDeletePoint(const Term& term) {
    return term.currentPoint > 0 && static_cast<size_t>(term.currentPoint) + 1 < term.points.size();
}

bool TermDeletePoint(Term& term) {
    if (!TermCanDeletePoint(term))
        return false;
    Term trial = term;
    trial.points.erase(trial.points.begin() + trial.currentPoint);
    if (!TermValidatePoints(trial))
        return false;

    LingVar& owner = *term.owner;
    LvPushUndo(owner);
    term.points = trial.points;
    owner.project.SetModified();
    LvNotify(owner, kLvTermShapes);
    return true;
}

void TermMapRange(Term& term, double oldMin, double oldMax, double newMin, double newMax) {
    std::vector<TermPoint>& points = term.points;
    if (points.size() < 2)
        return;
    const double first = points.front().x;
    const double last = points.back().x;
    for (TermPoint& point : points)
        point.x = UtInterpolate(newMin, newMax, first, last, UtInterpolate(first, last, oldMin, oldMax, point.x));

    const size_t limit = term.owner->project.limits().Restriction(RESTR_TERMPOINTS);
    FitStart(points, first, limit);
    std::reverse(points.begin(), points.end());
    FitStart(points, last, limit);
    std::reverse(points.begin(), points.end());
}

void TermStretchX(Term& term, double firstX, double lastX) {
    if (term.points.empty())
        return;
    const double first = term.points.front().x;
    const double last = term.points.back().x;
    for (TermPoint& point : term.points)
        point.x = UtInterpolate(first, last, firstX, lastX, point.x);
}

void TermMapY(Term& term, double fromLow, double fromHigh, double toLow, double toHigh) {
    for (TermPoint& point : term.points)
        point.y = UtInterpolate(fromLow, fromHigh, toLow, toHigh, point.y);
}

double TermGetCentre(const Term& term) {
    const std::vector<TermPoint>& points = term.points;
    if (points.empty())
        return 0.0;
    const double low = term.owner->minFuzzy;
    const double top =
        std::max_element(points.begin(), points.end(), [](TermPoint a, TermPoint b) { return a.y < b.y; })->y;
    const auto atTop = [=](TermPoint point) { return point.y >= top; };
    const auto atBottom = [=](TermPoint point) { return point.y <= low; };

    std::vector<double> plateau;
    for (TermPoint point : points) {
        if (atTop(point))
            plateau.push_back(point.x);
    }
    if (atTop(points.front())) {
        const auto foot = std::find_if(points.begin() + 1, points.end(), atBottom);
        if (points.end() - foot >= 2 && std::all_of(foot, points.end(), atBottom))
            return plateau.back();
    }
    if (atBottom(points.front())) {
        const auto shoulder = std::find_if(points.begin() + 1, points.end(), atTop);
        if (shoulder != points.end() && shoulder - points.begin() >= 2 && std::all_of(shoulder, points.end(), atTop))
            return shoulder->x;
    }
    double sum = 0.0;
    for (double x : plateau)
        sum += x;
    return sum / static_cast<double>(plateau.size());
}

void LvSetTermStandardPoints(Term& term, double left, double centre, double right, StandardShape shape,
                             bool outerEndAtFullDegree) {
    const CodeBounds bounds = BoundsOf(term);
    const double low = bounds.low;
    const double outer = outerEndAtFullDegree ? bounds.high : low;
    const TermPoint peak{centre, bounds.high};
    switch (shape) {
    case StandardShape::LeftShoulder:
        term.points = {{bounds.left, outer}, peak, {right, low}, {bounds.right, low}};
        break;
    case StandardShape::RightShoulder:
        term.points = {{bounds.left, low}, {left, low}, peak, {bounds.right, outer}};
        break;
    default: term.points = {{bounds.left, low}, {left, low}, peak, {right, low}, {bounds.right, low}}; break;
    }
}

void TermSetStandardShape(Term& term, size_t index, StandardShape shape, std::span<const double> centres) {
    const double left = shape == StandardShape::LeftShoulder ? 0.0 : centres[index - 1];
    const double right = shape == StandardShape::RightShoulder ? 0.0 : centres[index + 1];
    LvSetTermStandardPoints(term, left, centres[index], right, shape, term.owner->kind != ITFC_KIND_OUTPUT);
    term.points.erase(std::unique(term.points.begin(), term.points.end()), term.points.end());
}

double TermGetFuzzyValue(const Term& term) {
    return LvCodeToDegree(*term.owner, term.fuzzyValue);
}

bool TermSetFuzzyValue(Term& term, double degree) {
    const double code = LvDegreeToCode(*term.owner, degree);
    if (code == term.fuzzyValue)
        return false;
    term.previousFuzzyValue = term.fuzzyValue;
    term.fuzzyValue = code;
    return true;
}

}  // namespace qv
