// The engine library executer.dll, which start-up loads and binds by export ordinal.
#pragma once

#include <windows.h>

#include "engine/api/executer.h"

namespace qv {

// Valid from start-up until the message loop has ended: Engine().FuzzyTask(1).
const ExecuterTable& Engine();

// False when the library lacks one of the exports.
bool AppBindExecuter(HMODULE module);

}  // namespace qv
