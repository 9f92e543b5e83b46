// The nodes below the tree's online root: this PC, the channel and the targets on it.
#pragma once

#include <windows.h>

#include "shell/tree/tree_control.h"

namespace qv {

// The tree window hands over its control and the online root when it is made, and null when it goes. From then until
// it goes, the nodes follow TreeUpdateOnline.
void TreeAttachOnline(TreeControl* control, HTREEITEM root);

// What the tree window passes on: an IDM_TARGET command for the selected node, the context menu of an online
// node, and CTLM_ONLINECHANGED.
void TreeTargetCommand(HWND window, int command);
void TreeShowOnlineMenu(HWND window, POINT clientPoint);
void TreeOnlineChanged(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace qv
