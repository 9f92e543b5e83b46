// The nodes below the tree's online root: this PC, the channel and the targets on it.
#pragma once

#include <windows.h>

#include "shell/tree/tree_control.h"

namespace qv {

// The tree window hands over its control and the online root when it is made, and null when it goes.
void TreeAttachOnline(TreeControl* control, HTREEITEM root);

enum TreeOnlineChange {
    TREEONL_BUILD = 23,       // adds the nodes of the open channel
    TREEONL_REMOVE = 27,      // removes them
    TREEONL_REFRESH = 28,     // brings all target nodes up to date
    TREEONL_REFRESHONE = 29,  // brings the nodes of `target` up to date
};

void TreeUpdateOnline(TreeOnlineChange change, int target = 0);

// Runs IDM_ONLINECONNECT, IDM_ONLINEDISCONNECT, IDM_ONLINEWIZARD or the command of an online debug mode.
// True when a channel is open afterwards.
bool TreeOnlineCommand(HWND window, int command);

// The target that is marked as current, or -1.
int TreeGetOnlineTarget();

// What the tree window passes on: an IDM_TARGET command for the selected node, the context menu of an online
// node, and CTLM_ONLINECHANGED.
void TreeTargetCommand(HWND window, int command);
void TreeShowOnlineMenu(HWND window, POINT clientPoint);
void TreeOnlineChanged(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace qv
