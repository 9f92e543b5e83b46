// The project tree, docked at the left edge of the frame. It mirrors AppProject(): the items of variables, terms, rule
// blocks and remarks, and the title at the root, follow the records by themselves.
#pragma once

#include <windows.h>

namespace qv {

// Registers "TREEVIEW_PARENT", creates the tree as a child of the frame and docks it with that width.
HWND TreeCreate(HWND frame, int width);

// Undocks and destroys the tree and unregisters its class.
void TreeDestroy(HWND window);

// The window that TreeCreate made, or null. It takes WM_COMMAND for the selected item and answers nonzero when it
// acted on the command.
HWND TreeGetWindow();

// Whether the keyboard focus is in the tree (or in the label that is being edited in it).
bool TreeHasFocus();

}  // namespace qv
