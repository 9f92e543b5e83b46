// The online channel of the project's options: whether it is open, and which of its targets the tree marks. The tree
// shows the channel with its targets and hears of every change through TreeUpdateOnline. The two calls named for the
// tree are the commands of its online nodes, which the frame, the online wizard and the debug modes give as well.
#pragma once

#include <windows.h>

namespace qv {

// Runs IDM_ONLINECONNECT, IDM_ONLINEDISCONNECT, IDM_ONLINEWIZARD or the command of an online debug mode; `window`
// owns the boxes. True when the channel is open afterwards.
bool TreeOnlineCommand(HWND window, int command);
// The same for a command of the user's, from a menu: Disconnect is refused while an online mode debugs through the
// channel, as its greyed item says, since the mode would go on without its link.
bool TreeOnlineUserCommand(HWND window, int command);

bool DbgIsChannelOpen();

// The target that carries the project, or the one of a ring that the user chose in the tree; -1 while the tree has
// marked none.
int TreeGetOnlineTarget();
void DbgMarkTarget(int target);

}  // namespace qv
