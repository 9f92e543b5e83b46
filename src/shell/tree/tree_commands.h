// The commands that act on the selected item of the project tree.
#pragma once

namespace qv {

class TreeWindow;

// False when the command is not the tree's, or does not fit the selected item.
bool TreeRunCommand(TreeWindow& tree, int command);

}  // namespace qv
