// The user's changes to the definition points of a term.
//
// Each of the changes returns whether the term was changed. A change is one undo step, marks the project modified and
// is announced to the observers; a change that would spoil the term is refused with a message and leaves no trace.
#pragma once

#include <span>

#include "editors/variables/logic/plot_scale.h"
#include "editors/variables/logic/point_selection.h"
#include "model/records/grid.h"

namespace qv {

// Puts a point (in codes) into the first segment that spans its x, and makes it the current one.
bool MbfInsertPoint(Term& term, TermPoint point);

// Moves the selected points to their `pixels`, as far as the points that stay allow.
bool MbfMovePoints(Term& term, const PointSelection& selection, std::span<const Pixel> pixels, const PlotScale& scale);

// Sets the current point's base value (kAxisX) or degree (kAxisY), snapped to the grid and held between its neighbours.
bool LvEdApplyPointValue(Term& term, LvAxes axis, double value);

// The codes that a selected point gets when it is dropped on `pixel`.
TermPoint MbfMovedPoint(const Term& term, const PointSelection& selection, size_t index, Pixel pixel,
                        const PlotScale& scale);

// A point's base value and degree as the editor shows them.
TermPoint MbfPointValues(const Term& term, size_t index);

}  // namespace qv
