// The project options sheet: base type, generated code and online timing.
#pragma once

#include <windows.h>

namespace qv {

// True when the user closed the sheet with OK. Until then the project is not touched.
bool ShellOptShowSheet(HWND parent);

}  // namespace qv
