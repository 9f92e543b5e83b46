/*
 * Reports the limits and abilities of this build as codes and bit masks, and adjusts values that
 * an editor is about to accept. The answers come from constants and arguments alone, so no
 * knowledge base has to be loaded. TSCheckDoS and TSCheckAggrComp quantise through DegreeToK, the
 * conversion that Kernel::GetAggrComp applies to a degree of support, and write the adjusted value
 * back through their reference.
 */
#include "engine/kernel/build_profile.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/kernel/code_values.h"
#include "runtime/qvtables.h"

namespace qv {
namespace {

constexpr uint32_t kHighHalf = 0xFFFF0000;

// The capability codes behind the shell options that are on in a new project.
constexpr uint32_t kOnByDefault[] = {17, 128, 1024};

uint32_t RestrictionValue(const ShellOptions& options, uint32_t code) {
    const uint32_t maxCode = MaxCodeOf(options.baseType);
    // RESTR_ITFCS packs two limits into one number, outputs from bit 8 up and inputs in the low
    // byte: 32 and 255 give 0x20FF. RESTR_DEFYGRID is a fifth of the top code, 51 for 8 bits and
    // 13107 for 16.
    const std::pair<uint32_t, uint32_t> values[] = {
        {RESTR_RBINPUTS, kMaxConditions},
        {RESTR_RBOUTPUTS, 4},
        {RESTR_LVS, kMaxLvId},
        {RESTR_RBS, kMaxRuleBlocks},
        {RESTR_ITFCS, kMaxOutputs << 8 | kMaxInputs},
        {RESTR_TERMS, kMaxTermsPerVariable},
        {RESTR_TOTALTERMS, kMaxTotalTerms},
        {RESTR_MINFUZZY, 0},
        {RESTR_MAXFUZZY, maxCode},
        {RESTR_BTYPES, BTYPEFLAG_DOUBLE | BTYPEFLAG_16_BIT | BTYPEFLAG_8_BIT},
        {RESTR_DEFYGRID, maxCode / 5},
        {RESTR_FREEXGRID, options.fastCmbf ? 0 : 1},
        {RESTR_TERMPOINTS, kMaxTermPoints},
        {RESTR_MINBVCODE, 0},
        {RESTR_MAXBVCODE, maxCode},
        {RESTR_MINBVSPAN, 31},
        {RESTR_CHAINDEPTH, 0xFFF0},
        {RESTR_MINREFRESH, 55},
        {RESTR_RULES, 0xFFFF},
        {RESTR_MINTIMEOUT, 20},
        {RESTR_TRACESIZE, maxCode},
    };
    for (const auto& [known, value] : values) {
        if (known == code)
            return value;
    }
    // An unknown code gives 0, which a caller cannot tell from a limit that is 0.
    return 0;
}

double Quantised(double degree) {
    return DegreeToK(degree) / double{QV_PARAMETER_ONE};
}

}  // namespace

uint32_t TSGetSysRestriction(const ShellOptions& options, uint32_t code) {
    const bool plain = code == RESTR_MAXBVCODE || code == RESTR_TRACESIZE;
    // The limit comes back with the high half of the requested code merged in, except for the two
    // plain codes, which return the bare number.
    return RestrictionValue(options, code) | (plain ? 0 : code & kHighHalf);
}

uint32_t TSGetSysCapability(bool targetConnected, uint32_t code) {
    // These three depend on the connection and come back without the high half of their code.
    if (code == CAP_OFFLINERANGE || code == CAP_OFFLINEOPERATOR || code == CAP_OFFLINERULES)
        return targetConnected ? 0 : CAPBIT_AVAILABLE;
    const bool onByDefault = std::ranges::count(kOnByDefault, code) > 0;
    return (code & kHighHalf) | CAPBIT_AVAILABLE | (onByDefault ? CAPBIT_DEFAULT_ON : 0);
}

uint32_t TSGetFuzzification(bool forInputs) {
    if (forInputs)
        return METHODBIT_DISPLAY | METHODBIT_FUZZY | METHODBIT_CMBF;
    return METHODBIT_FORCE | METHODBIT_HYPERCOM | METHODBIT_FCOA | METHODBIT_MOM | METHODBIT_COM | METHODBIT_NO;
}

int TSCheckDoS(double& dos) {
    const double quantised = Quantised(dos);
    // An exact comparison works because every k/128 is exact in a double. 0.5 is 64/128 and is
    // accepted; 0.3 scales to 38.4 and becomes 38/128 = 0.296875; 1.2 becomes 1.
    if (quantised == dos)
        return CHECK_ACCEPTED;
    dos = quantised;
    return CHECK_CORRECTED;
}

int TSCheckAggrComp(int operatorClass, int kind, double& parameter) {
    // These two kinds are accepted without a look at the parameter, which stays as it is.
    if (operatorClass == OPCLASS_RESULT && (kind == RESULT_AGGR_MAX || kind == RESULT_AGGR_BSUM))
        return CHECK_ACCEPTED;
    if (operatorClass != OPCLASS_AGGREGATION || kind < AGGR_MIN_MAX || kind > AGGR_GAMMA)
        return CHECK_NOT_APPLICABLE;
    const double quantised = Quantised(parameter);
    // Unlike TSCheckDoS, this tolerates a difference below DBL_EPSILON and then leaves the
    // caller's value unrounded.
    if (std::fabs(quantised - parameter) < DBL_EPSILON)
        return CHECK_ACCEPTED;
    parameter = quantised;
    return CHECK_CORRECTED;
}

uint16_t TSGetShapePeak(std::span<const TermPoint> points) {
    Code highest = 0;
    uint64_t sum = 0;
    unsigned count = 0;
    for (const TermPoint& point : points) {
        const Code y = RoundToCode(point.y, UINT16_MAX);
        // A new maximum discards the sum so far. Points (50, 10), (100, 200), (121, 200) end with
        // sum 221 and count 2, so the peak is 110. No points give 0.
        if (y > highest) {
            highest = y;
            sum = count = 0;
        }
        if (y == highest) {
            sum += RoundToCode(point.x, UINT16_MAX);
            ++count;
        }
    }
    return count ? static_cast<uint16_t>(sum / count) : 0;
}

uint32_t TSCheckTraceBufferSize(bool reset, uint32_t size, uint16_t* steps, BaseType baseType, int valueCount) {
    const uint32_t width = CodeWidthOf(baseType);
    const uint32_t stepLimit = baseType == BTYPE_8_BIT ? 255 : 25000;
    const uint32_t values = std::max(valueCount, 0);

    // On reset the 0 is raised to the smallest size, to which the steps are added below. The lower
    // bound also keeps size / width - TRC_SIZE from wrapping below zero.
    size = std::clamp<uint32_t>(reset ? 0 : size, TRC_SIZE * width, UINT16_MAX);
    if (reset && steps)
        size += width * std::min<uint32_t>(stepLimit, *steps) * values;
    // With no values a step has no size, so *steps stays as it was. On reset with 16-bit codes, 3
    // values and 100 steps, 600 bytes are added and 600 / 2 / 3 gives the 100 back.
    if (values > 0 && steps)
        *steps = static_cast<uint16_t>(std::min(stepLimit, (size / width - TRC_SIZE) / values));
    return size;
}

std::optional<double> TSComputeMinGrid(double min, double max, int codeMin, int codeMax) {
    if (codeMax <= codeMin)
        return std::nullopt;
    // The cast comes before the subtraction so that two distant int codes cannot overflow.
    const double unit = (max - min) / (static_cast<double>(codeMax) - codeMin);
    // Stops a zero, infinite, NaN or negative unit before the logarithm is taken.
    if (!std::isnormal(unit) || unit < 0)
        return std::nullopt;

    // A unit that is itself a round step must not be pushed to the next one by the rounding of log10.
    constexpr double kSlack = 1e-12;
    double factor = 0;
    double exponent = HUGE_VAL;
    for (double candidate : {1.0, 1.25, 2.0, 2.5, 5.0}) {
        const double needed = std::ceil(std::log10(unit / candidate) - kSlack);
        // The lowest exponent wins, and on a tie the earlier, smaller factor stays. For 0..100
        // over codes 0..255 the unit is about 0.392: factors 1 to 2.5 need exponent 0, 5 needs -1,
        // so the grid is 0.5.
        if (needed < exponent) {
            factor = candidate;
            exponent = needed;
        }
    }
    // Negative powers of ten are not exact; dividing gives the double that the user would type.
    return exponent < 0 ? factor / std::pow(10.0, -exponent) : factor * std::pow(10.0, exponent);
}

}  // namespace qv
