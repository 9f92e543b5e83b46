// The wizards that lead into the online modes and out of them.
#pragma once

#include <windows.h>

namespace qv {

// Runs the wizard that connects to a target. `chooseChannel` starts it at the first page, for when no channel is open;
// `command` is the mode or wizard command that led here. Returns whether the user finished it.
bool OnlineWizRun(HWND owner, bool chooseChannel, int command);

// The open wizard, or null.
HWND OnlineWizGetWindow();

// Tells the user that the link to the target has failed.
void OnlineWizShowLinkError();

// How the user brought PC and target together again on leaving an online mode.
enum class LeaveOnlineAnswer {
    Cancelled = 0,
    TargetUpdated = 1,
    TargetUpdateFailed = 2,
    ProjectRestored = 3,  // reopening the project has ended the debug run
    ProjectRestoreFailed = 4,
    StampUpdated = 7,
    StampUpdateFailed = 8,
};

LeaveOnlineAnswer OnlineWizRunLeave();

// Shows the link failure in the open leave-online wizard, or else opens that wizard at its link-failure page.
void LeaveWizShowLinkError();

}  // namespace qv
