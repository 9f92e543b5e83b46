/*
 * Scales linearly in both directions and sends each result that becomes a code through
 * RoundToCode, the one place where rounding, clamping and NaN are settled.
 */
#include "engine/kernel/code_values.h"

#include <algorithm>

#include "base/numbers.h"

namespace qv {
namespace {

double Snapped(double value, double grid) {
    return grid > 0 ? RoundToStep(value, grid) : value;
}

}  // namespace

Code RoundToCode(double value, Code max) {
    // Written as a negation so that NaN ends here too; the next test then leaves only values that
    // the cast can hold.
    if (!(value > 0))
        return 0;
    if (value >= max)
        return max;
    const Code whole = static_cast<Code>(value);
    // Looking at the remainder avoids adding 0.5, which would lift 0.49999999999999994 to 1.
    return value - whole >= 0.5 ? whole + 1 : whole;
}

uint8_t DegreeToK(double degree) {
    return static_cast<uint8_t>(RoundToCode(degree * double{QV_PARAMETER_ONE}, QV_PARAMETER_ONE));
}

Code BaseValueToCode(const KtVarRange& range, double value) {
    // With both minima 0, a shellSpan of 100 and a codeSpan of 255, the value 50 gives 127.5 and
    // so code 128.
    const double offset = (value - range.shellMin) * range.codeSpan() / range.shellSpan();
    return range.codeMin + RoundToCode(offset, range.codeSpan());
}

Code DefaultCode(const KtVarRange& range) {
    return BaseValueToCode(range, range.defaultValue);
}

double CodeToBaseValue(const KtVarRange& range, Code code, bool snapToGrid) {
    const double value = (code - range.codeMin) * range.shellSpan() / range.codeSpan() + range.shellMin;
    // The clamp follows the snapping, as the nearest grid step may lie beyond the range.
    return std::clamp(snapToGrid ? Snapped(value, range.grid) : value, range.shellMin, range.shellMax);
}

Code DegreeToCode(const KernelTables& tables, double degree) {
    return RoundToCode(degree * tables.maxFuzzy, tables.maxFuzzy);
}

double CodeToDegree(const KernelTables& tables, Code code, bool snapToGrid) {
    const double degree = static_cast<double>(code) / tables.maxFuzzy;
    return std::min(snapToGrid ? Snapped(degree, tables.membershipGrid) : degree, 1.0);
}

}  // namespace qv
