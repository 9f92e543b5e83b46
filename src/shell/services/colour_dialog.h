#pragma once

#include <windows.h>

namespace qv {

// The system's colour dialog on the program's custom colours. Returns `colour` when the user cancels.
COLORREF ColourChoose(HWND owner, COLORREF colour);

}  // namespace qv
