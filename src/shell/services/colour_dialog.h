#pragma once

#include <windows.h>

#include <optional>

namespace qv {

// The system's colour dialog on the program's custom colours, preset to `colour`. Nothing when the user cancels.
std::optional<COLORREF> ColourChoose(HWND owner, COLORREF colour);

}  // namespace qv
