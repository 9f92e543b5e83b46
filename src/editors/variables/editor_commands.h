// The editor's commands that act on the variable rather than on the window.
#pragma once

#include <windows.h>

#include "model/records/ling_var.h"

namespace qv {

// Whether the command's button and menu item are enabled.
bool LvEdIsCommandEnabled(const LingVar& variable, int command, bool termListFocused);

// Runs the command, with `editor` as the owner of its dialogs. Returns false for a command that is not one of these.
bool LvEdRunCommand(HWND editor, LingVar& variable, int command);

// Shows the editor's popup menu at a point of its client area.
void LvEdShowPopup(HWND editor, const LingVar& variable, POINT point, bool termListFocused);

}  // namespace qv
