// The geometry of an output's terms, as far as the defuzzification needs it.
#pragma once

#include "engine/kernel/kernel_tables.h"

namespace qv {

KtOutputTerm MeasureOutputTerm(const KtTermItem& item, const KtVarRange& range, Code top);

// Counts the negative terms at the end of the set and tabulates them at every x at which one of them has a point.
void BuildNegativeTable(KtTermSet& terms);

}  // namespace qv
