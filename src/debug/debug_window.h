// The debug window: the inputs, outputs and intermediate values of the running project.
#pragma once

#include <windows.h>

namespace qv {

// The procedure of the MDI child class "Quorvel_debug".
LRESULT CALLBACK DbgWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Asks the kernel for all outputs and intermediate values.
void DbgRequestResults();

// Asks only for the results that are degrees of terms, after a pass whose crisp outputs were fetched directly.
void DbgRequestOutputValues();

// Enables the value field, its slider and the editors' value cursors according to the mode and the DDE links.
void DbgUpdateValueEntry();

struct DbgCrispCounts {
    int inputs = 0;
    int outputs = 0;
};

// How many of the listed inputs and outputs have a crisp value.
DbgCrispCounts DbgCountCrispIo();

}  // namespace qv
