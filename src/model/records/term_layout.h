// Operations on all terms of a variable at once. They keep the rules in step and tell the observers; they record undo
// steps only where a parameter asks for it.
#pragma once

#include <vector>

#include "model/records/ling_var.h"

namespace qv {

struct TermUpdateRecord;

// Drops repeated points, and all but the first and last point on one x.
void LvCleanPoints(std::vector<TermPoint>& points);

// For the file reader, which leaves base units and degrees in the points of the ordinary terms: snaps and converts
// them. A term that is not valid then gets its default points, on the grid as the next reading would put them. Gives
// the terms that got them.
std::vector<const Term*> LvTermPointsToCode(LingVar& variable);

// Returns false when points fell together and were lost.
bool LvSnapTermsToGrid(LingVar& variable);

// Fits the terms to a changed range: stretched with it, or kept at their base values.
void LvRescaleTerms(LingVar& variable, bool keepBaseValues, double oldMin, double oldMax);

// Fits code ranges, grid, points and method to the project's base type and fast methods.
void LvAdaptToTarget(LingVar& variable);

// The answer to DBGM_SETTERMS. Ignores a variable or term that does not exist.
void LvApplyTermUpdate(Project& project, const TermUpdateRecord& update);

// Lays the ordinary terms out as a standard partition and returns their indexes from left to right. While debugging,
// the caller sends the new points to the kernel.
std::vector<int> LvDistributeTerms(LingVar& variable, bool recordUndo);

// Sorts by peak. Returns whether the order changed, and always true when there are inverse terms; does nothing while
// debugging.
bool LvSortTerms(LingVar& variable);

// Whether the inverse terms can become ordinary ones, and the user agrees.
bool LvCanConvertInverseTerms(LingVar& variable);
void LvConvertInverseTerms(LingVar& variable);

}  // namespace qv
