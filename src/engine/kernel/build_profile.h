// The limits of this build of the engine, and the checks that the editors run while the user types.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/api/fuzzy_types.h"
#include "engine/api/profile_codes.h"
#include "engine/api/shell_options.h"

namespace qv {

constexpr int kMaxLvId = 255;
constexpr int kMaxInputs = 255;
constexpr int kMaxOutputs = 32;
constexpr int kMaxRuleBlocks = 32;
constexpr int kMaxTermsPerVariable = 32;
constexpr int kMaxTotalTerms = 255;  // so that a slot fits into a byte
constexpr int kMaxTermPoints = 16;
constexpr int kMaxConditions = 8;

// Bytes of a code value on the target, and the highest code of a degree (maxfuzzy) and of a base variable (maxbv).
constexpr int CodeWidthOf(BaseType baseType) {
    return baseType == BTYPE_8_BIT ? 1 : 2;
}
constexpr uint16_t MaxCodeOf(BaseType baseType) {
    return baseType == BTYPE_8_BIT ? 0xFF : 0xFFFF;
}

uint32_t TSGetSysRestriction(const ShellOptions& options, uint32_t code);
uint32_t TSGetSysCapability(bool targetConnected, uint32_t code);
uint32_t TSGetFuzzification(bool forInputs);

// Both move the value to the nearest k/128 within 0..1 and answer with a CHECK_ code.
int TSCheckDoS(double& dos);
int TSCheckAggrComp(int operatorClass, int kind, double& parameter);

// The mean x of the highest points.
uint16_t TSGetShapePeak(std::span<const TermPoint> points);

// The size of a trace buffer in bytes: the requested one made possible or, with `reset`, the one that holds *steps.
// *steps becomes what fits. `steps` may be null.
uint32_t TSCheckTraceBufferSize(bool reset, uint32_t size, uint16_t* steps, BaseType baseType, int valueCount);

// The smallest of 1, 1.25, 2, 2.5 or 5 times a power of ten that is at least one code; none for an empty range.
std::optional<double> TSComputeMinGrid(double min, double max, int codeMin, int codeMax);

}  // namespace qv
