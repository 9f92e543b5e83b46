// The pattern generator writes a data file with every combination of chosen input values.
#pragma once

#include <windows.h>

namespace qv {

void PatternShowDialog(HWND owner);

// The procedure of the child class "Quorvel_EditList", the dialog's grid of ranges.
LRESULT CALLBACK PatternListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
