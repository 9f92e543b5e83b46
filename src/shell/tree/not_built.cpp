// This build has no online link: the tree shows the online root and nothing below it.
#include "shell/tree/online_nodes.h"

namespace qv {

void TreeUpdateOnline(TreeOnlineChange, int) {}

bool TreeOnlineCommand(HWND, int) {
    return false;
}

int TreeGetOnlineTarget() {
    return -1;
}

void TreeTargetCommand(HWND, int) {}

void TreeShowOnlineMenu(HWND, POINT) {}

void TreeOnlineChanged(HWND, WPARAM, LPARAM) {}

}  // namespace qv
