// The values that the shell options may take in this engine.
#pragma once

#include <cstdint>

#include "engine/api/shell_options.h"
#include "model/records/engine_limits.h"

namespace qv {

bool ShellOptSupportsBtype(const EngineLimits& limits, BaseType type);

// The options of a new project.
ShellOptions ShellOptDefaults(const EngineLimits& limits);

// A base type that the engine lacks gives way to the most precise one that it has.
void ShellOptSetBtype(ShellOptions& options, const EngineLimits& limits, BaseType type);

// A value below its lower bound leaves that option as it is.
void ShellOptSetTiming(ShellOptions& options, const EngineLimits& limits, uint32_t refreshMs, uint32_t timeoutMs);

}  // namespace qv
