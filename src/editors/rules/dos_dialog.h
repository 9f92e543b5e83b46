// The small dialog in which the user sets one degree of support.
#pragma once

#include <windows.h>

namespace qv {

// Opens the dialog at a point of the screen, or at the mouse cursor when `at` is null. On OK it stores the value,
// put on the engine's grid, in `dos` and returns true; after Cancel `dos` is as it was.
bool DosDlgShow(HWND owner, double& dos, const POINT* at = nullptr);

}  // namespace qv
