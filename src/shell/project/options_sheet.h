// The project options sheet: base type, generated code and online timing.
#pragma once

#include <windows.h>

namespace qv {

// False when the user cancelled changes, which are then taken back.
bool ShellOptShowSheet(HWND parent);

}  // namespace qv
