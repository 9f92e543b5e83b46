// Conversions between the doubles of the user and the codes of the target. All of them round half up, clamp to the
// range of their result, and take a NaN for its low end.
#pragma once

#include "engine/kernel/kernel_tables.h"

namespace qv {

// The nearest code within 0..max.
Code RoundToCode(double value, Code max);

// k of k/128, for a degree of support or an operator parameter.
uint8_t DegreeToK(double degree);

Code BaseValueToCode(const KtVarRange& range, double value);
Code DefaultCode(const KtVarRange& range);
double CodeToBaseValue(const KtVarRange& range, Code code, bool snapToGrid);

Code DegreeToCode(const KernelTables& tables, double degree);
double CodeToDegree(const KernelTables& tables, Code code, bool snapToGrid);

}  // namespace qv
