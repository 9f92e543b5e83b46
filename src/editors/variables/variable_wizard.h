// The variable wizard: creates a variable step by step, copies one, or lays out the terms of one anew.
#pragma once

#include <windows.h>

#include "editors/variables/logic/wizard_plan.h"

namespace qv {

// Runs the wizard; false after Cancel. In the modes New and Copy it only fills the record (name, range, terms,
// interface kind and method); the caller then adds it to the project and gives it its place on the worksheet.
// `presetKind` is the interface kind that mode New proposes.
bool LvWizRun(HWND owner, LingVar& variable, LvWizMode mode, ItfcKind presetKind);

// Window procedure of the wizard's preview, class "LVWizard".
LRESULT CALLBACK LvWizWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
