// From a variable's ranges and definition points to the tables that the pass and the targets read.
#pragma once

#include <span>

#include "engine/kernel/argument_checks.h"
#include "engine/kernel/kernel_tables.h"

namespace qv {

// Both refuse an empty range and then change nothing.
bool StoreShellRange(KtVarRange& range, double min, double max);
bool StoreCodeRange(KtVarRange& range, Code min, Code max);

// Whether StoreTerm can take this; a box says why not.
bool CheckTerm(const ArgumentChecks& checks, const KtVariable& variable, int term, size_t pointCount, TermShape shape);

// Stores a checked term of an input or output, with all that follows from it.
void StoreTerm(KernelTables& tables, KtVariable& variable, int term, std::span<const TermPoint> points,
               TermShape shape);

// Tells the user when StoreTerm has to move an S-shape's parameter off 0 or 1.
void ReportLimitedShape(const ArgumentChecks& checks, TermShape shape);

void StoreMethod(KernelTables& tables, KtVariable& variable, ItfcMethod method);

// Moves corners of an input's four-point terms: the peak of one, a foot of each neighbour. Negative: no such term.
void MoveInputPeak(KernelTables& tables, const KtVariable& input, Code x, int leftTerm, int centreTerm, int rightTerm);
void MoveOutputPeak(KernelTables& tables, KtVariable& output, Code x, int term);

}  // namespace qv
