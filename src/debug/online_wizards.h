// The wizards that lead into the online modes and out of them.
#pragma once

#include <windows.h>

#include "debug/logic/leave_wizard.h"
#include "debug/logic/online_wizard_flow.h"

namespace qv {

// Runs the wizard that connects to a target. `chooseChannel` starts it at the first page, for when no channel is open;
// `command` is the mode or wizard command that led here.
OnlineWizEnd OnlineWizRun(HWND owner, bool chooseChannel, int command);

// The open wizard, or null.
HWND OnlineWizGetWindow();

// Tells the user that the link to the target has failed.
void OnlineWizShowLinkError();

// Runs the leave-online wizard from its first page.
LeaveOnlineAnswer OnlineWizRunLeave();

// Shows the link failure in the open leave-online wizard, or else opens that wizard at its link-failure page.
void LeaveWizShowLinkError();

}  // namespace qv
