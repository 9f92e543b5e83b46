/*
 * Inserts, moves and sets the definition points of a term. Each change is made on a trial copy,
 * validated there and then handed to Commit, the one place that writes to the real term. A refused
 * change therefore needs no rollback. Pixels are turned into codes by the PlotScale, and the
 * selection decides which points move and which ones hold them back.
 */
#include "editors/variables/logic/point_edits.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "resources/ids/variable_editor.h"

namespace qv {
namespace {

// A term to try a change on, so that the real one is whole while a message is up and when undo records it.
Term TrialOf(const Term& term) {
    // The assignment copies just the TermDefinition part of the term; the owner is set separately.
    Term trial;
    static_cast<TermDefinition&>(trial) = term;
    trial.owner = term.owner;
    return trial;
}

// Makes the point current in the trial before validating it. MbfInsertPoint relies on this to
// commit the new point as the current one, whereas the other changes pass the term's own current
// point.
bool ValidatePoint(Term& trial, size_t index) {
    trial.currentPoint = static_cast<int>(index);
    return TermValidatePoints(trial, true);
}

void Commit(Term& term, Term& trial, int currentPoint) {
    LingVar& variable = *term.owner;
    // The undo step has to be recorded while the term still holds its old points. The trial gives
    // up its points in the next line and is of no use afterwards.
    LvPushUndo(variable);
    term.points = std::move(trial.points);
    term.currentPoint = currentPoint;
    variable.project.SetModified();
    LvNotify(variable, kLvTermShapes);
}

// The x codes between which a selected point must stay: those of the nearest points that do not move sideways.
std::pair<double, double> RoomOf(const Term& term, const PointSelection& selection, size_t index) {
    const size_t last = term.points.size() - 1;
    size_t before = index;
    size_t after = index;
    // An end point gets its own x as both limits and so cannot move sideways. With x codes 0, 10,
    // 20, 30 and the two inner points selected, both of them have room from 0 to 30.
    if (index > 0 && index < last) {
        while (before > 0 && selection.IsSelected(before))
            --before;
        while (after < last && selection.IsSelected(after))
            ++after;
    }
    return {term.points[before].x, term.points[after].x};
}

}  // namespace

bool MbfInsertPoint(Term& term, TermPoint point) {
    const Project& project = term.owner->project;
    if (const int limit = project.limits().Restriction(RESTR_TERMPOINTS); std::ssize(term.points) >= limit) {
        project.prompter().Warn(IDS_LVED_POINT_LIMIT, {limit});
        return false;
    }

    Term trial = TrialOf(term);
    // Both ends of a segment count, so the first match wins: with points at 0, 10 and 20, a new
    // point at x 10 goes to index 1, ahead of the old one. An x outside all segments is refused
    // without a message.
    const auto segment = std::ranges::adjacent_find(
        trial.points, [point](TermPoint left, TermPoint right) { return left.x <= point.x && point.x <= right.x; });
    if (segment == trial.points.end())
        return false;
    const size_t index = segment - trial.points.begin() + 1;
    trial.points.insert(segment + 1, point);
    if (!ValidatePoint(trial, index))
        return false;
    Commit(term, trial, trial.currentPoint);
    return true;
}

TermPoint MbfMovedPoint(const Term& term, const PointSelection& selection, size_t index, Pixel pixel,
                        const PlotScale& scale) {
    const TermPoint point = term.points[index];
    const auto [least, most] = RoomOf(term, selection, index);
    const auto columnOf = [&scale](double x) { return scale.MbfValueToPixel({x, 0}).x; };

    // Codes are finer than pixels. One that has not moved stays exact, and against a neighbour the edge is vertical.
    TermPoint moved = scale.MbfPixelToCode(pixel);
    if (pixel.y == scale.MbfValueToPixel(point).y)
        moved.y = point.y;
    // Columns are compared as well as codes: a drop on the neighbour's column takes the
    // neighbour's exact code, and the code test catches a snap to the grid that would pass it.
    if (pixel.x == columnOf(point.x))
        moved.x = point.x;
    else if (pixel.x <= columnOf(least) || moved.x < least)
        moved.x = least;
    else if (pixel.x >= columnOf(most) || moved.x > most)
        moved.x = most;
    return moved;
}

bool MbfMovePoints(Term& term, const PointSelection& selection, std::span<const Pixel> pixels, const PlotScale& scale) {
    // There must be one pixel for each point of the term, though those of unselected points are
    // ignored.
    if (pixels.size() != term.points.size())
        return false;

    Term trial = TrialOf(term);
    // New positions are computed from the untouched term, so the order of the loop does not
    // matter. Validation waits for a second loop, so that no point is judged beside a neighbour
    // that has yet to move.
    for (size_t i = 0; i < pixels.size(); ++i)
        if (selection.IsSelected(i))
            trial.points[i] = MbfMovedPoint(term, selection, i, pixels[i], scale);
    for (size_t i = 0; i < pixels.size(); ++i)
        if (selection.IsSelected(i) && !ValidatePoint(trial, i))
            return false;
    Commit(term, trial, term.currentPoint);
    return true;
}

bool LvEdApplyPointValue(Term& term, LvAxes axis, double value) {
    if (term.currentPoint < 0 || term.currentPoint >= std::ssize(term.points))
        return false;

    const LingVar& variable = *term.owner;
    // The value is fitted to both axes, but only the coordinate of the chosen axis is used below.
    // For a degree, 1.7 becomes 1.
    const TermPoint within{Confine(value, variable.min, variable.max), std::clamp(value, 0.0, 1.0)};
    const TermPoint wanted = LvPointToCode(variable, LvSnapToGrid(variable, within, axis));
    const auto coordinate = axis == kAxisX ? &TermPoint::x : &TermPoint::y;

    Term trial = TrialOf(term);
    trial.points[term.currentPoint].*coordinate = wanted.*coordinate;
    // A value that leaves the codes as they were ends here, without an undo step or a
    // notification.
    if (trial.points == term.points || !ValidatePoint(trial, term.currentPoint))
        return false;
    Commit(term, trial, term.currentPoint);
    return true;
}

TermPoint MbfPointValues(const Term& term, size_t index) {
    return LvPointFromCode(*term.owner, term.points[index]);
}

}  // namespace qv
