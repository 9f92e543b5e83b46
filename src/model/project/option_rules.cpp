/*
 * Keeps the shell options within what the engine's limits allow. The base type table serves both
 * to test a type against the engine's flags and, through its order, to pick a replacement.
 */
#include "model/project/option_rules.h"

#include <algorithm>

#include "engine/api/profile_codes.h"

namespace qv {
namespace {

struct BaseTypeFlag {
    BaseType type;
    uint32_t flag;
};

// The most precise one first.
constexpr BaseTypeFlag kBaseTypes[] = {
    {BTYPE_DOUBLE, BTYPEFLAG_DOUBLE},
    {BTYPE_32_BIT, BTYPEFLAG_32_BIT},
    {BTYPE_16_BIT, BTYPEFLAG_16_BIT},
    {BTYPE_8_BIT, BTYPEFLAG_8_BIT},
};

BaseType PreferredBaseType(const EngineLimits& limits) {
    for (const BaseTypeFlag& entry : kBaseTypes) {
        if (ShellOptSupportsBtype(limits, entry.type))
            return entry.type;
    }
    // Reached only when the engine reports none of the types in the table.
    return BTYPE_DOUBLE;
}

}  // namespace

bool ShellOptSupportsBtype(const EngineLimits& limits, BaseType type) {
    const auto found = std::ranges::find(kBaseTypes, type, &BaseTypeFlag::type);
    // A type that is not in the table counts as unsupported; the first test also keeps the end
    // iterator from being dereferenced.
    return found != std::end(kBaseTypes) && (limits.Restriction(RESTR_BTYPES) & found->flag);
}

ShellOptions ShellOptDefaults(const EngineLimits& limits) {
    ShellOptions options;
    options.baseType = PreferredBaseType(limits);
    options.refreshTimeMs = limits.Restriction(RESTR_MINREFRESH);
    options.timeoutTicks = limits.Restriction(RESTR_MINTIMEOUT);
    return options;
}

void ShellOptSetBtype(ShellOptions& options, const EngineLimits& limits, BaseType type) {
    // Asked for BTYPE_DOUBLE, an engine with only the 16-bit and 8-bit types gets BTYPE_16_BIT.
    options.baseType = ShellOptSupportsBtype(limits, type) ? type : PreferredBaseType(limits);
}

void ShellOptSetTiming(ShellOptions& options, const EngineLimits& limits, uint32_t refreshMs, uint32_t timeoutMs) {
    if (refreshMs >= static_cast<uint32_t>(limits.Restriction(RESTR_MINREFRESH)))
        options.refreshTimeMs = refreshMs;
    // The bound is in ticks, so the time is converted first. The division rounds down: two and a
    // half ticks are compared and stored as two.
    if (timeoutMs / kTimeoutTickMs >= static_cast<uint32_t>(limits.Restriction(RESTR_MINTIMEOUT)))
        options.timeoutTicks = timeoutMs / kTimeoutTickMs;
}

}  // namespace qv
