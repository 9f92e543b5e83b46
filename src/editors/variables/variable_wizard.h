// The variable wizard: creates a variable step by step, copies one, or lays out the terms of one anew.
#pragma once

#include <windows.h>

#include "model/records/ling_var.h"

namespace qv {

enum class LvWizMode {
    Terms = 0,  // the terms of a variable of the project; records its own undo step
    New = 1,    // a fresh record that is not in the project yet
    Copy = 2,   // a copy that is not in the project yet
};

// Runs the wizard; false after Cancel. In the modes New and Copy it only fills the record (name, range, terms,
// interface kind and method); the caller then adds it to the project and gives it its place on the worksheet.
// `presetKind` is the interface kind that mode New proposes.
bool LvWizRun(HWND owner, LingVar& variable, LvWizMode mode, ItfcKind presetKind);

// Window procedure of the wizard's preview, class "LVWizard".
LRESULT CALLBACK LvWizWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
