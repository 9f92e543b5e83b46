/*
 * Holds whether the online channel is open and which target is marked, and carries out the
 * commands that change this. Connecting and disconnecting go through the engine, and the tree is
 * told after the flag has changed, so that it finds the new state.
 */
#include "debug/online_channel.h"

#include "debug/controller.h"
#include "debug/online_wizards.h"
#include "debug/policy.h"
#include "engine/api/online_codes.h"
#include "resources/ids/commands.h"
#include "shell/services/app.h"
#include "shell/services/channel.h"
#include "shell/services/engine.h"
#include "shell/services/online_tree.h"

namespace qv {
namespace {

struct {
    bool open = false;
    int marked = kNoOnlineTarget;
} channel;

intptr_t Online(HWND window, int action, int argument = 0) {
    if (!window)
        window = AppProjectTree() ? AppProjectTree() : AppFrame();
    return Engine().TSOnline(window, action, argument);
}

}  // namespace

bool TreeOnlineCommand(HWND window, int command) {
    switch (command) {
    case IDM_DEBUGONLINEVIEW:
    case IDM_DEBUGONLINEEDIT:
        // The mode starts directly only when the channel is open and the engine answers 1 to the
        // match; otherwise the wizard takes over the command.
        if (channel.open && Online(window, ONL_MATCHNAME, -1) == 1)
            DbgRunModeCommand(command);
        else
            OnlineWizRun(window, !channel.open, command);
        break;
    case IDM_ONLINEWIZARD: OnlineWizRun(window, !channel.open, command); break;
    case IDM_ONLINECONNECT:
        if (!channel.open && Online(window, ONL_OPEN)) {
            channel.open = true;
            TreeUpdateOnline(TREEONL_BUILD);
        }
        break;
    case IDM_ONLINEDISCONNECT:
        if (channel.open) {
            // A nonzero answer means that the channel is still open, and the tree then keeps its
            // nodes.
            channel.open = Online(window, ONL_CLOSE) != 0;
            if (!channel.open)
                TreeUpdateOnline(TREEONL_REMOVE);
        }
        break;
    default: break;
    }
    // A project opened while a target is connected must not change the timing of the link.
    ShellOptAllowTiming(!channel.open);
    // Read afresh, because the wizard can call this function again from inside and open or close
    // the channel meanwhile.
    return channel.open;
}

bool TreeOnlineUserCommand(HWND window, int command) {
    if (command == IDM_ONLINEDISCONNECT && !DbgIsOperationAllowed(DBGOP_OFFLINE))
        return channel.open;
    return TreeOnlineCommand(window, command);
}

bool DbgIsChannelOpen() {
    return channel.open;
}

int TreeGetOnlineTarget() {
    return channel.marked;
}

void DbgMarkTarget(int target) {
    channel.marked = target;
}

}  // namespace qv
