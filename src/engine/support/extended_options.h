#pragma once

#include "engine/kernel/engine_settings.h"

namespace qv {

// The dialog EXTOPT, the only way to change the switches.
void SuppEditOptions(EngineSettings& settings);

}  // namespace qv
