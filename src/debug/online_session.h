// The controller's dealings with a target: connecting, the refresh timer, and disconnecting.
#pragma once

#include <windows.h>

#include "debug/logic/modes.h"

namespace qv {

// The debug window's timer. Its handler calls DbgRefreshOnline.
constexpr UINT_PTR kRefreshTimer = 0;

// Connects to the selected target, or else to the one marked in the project tree.
bool DbgConnectTarget(DbgMode mode);

// Takes over from the frame's backup timer and starts the refresh. The online mode must be current.
void DbgBeginOnline();

// One cycle of the link, after which all values are fetched anew.
void DbgRefreshOnline();

enum class OnlineExit {
    Stays,     // the user cancelled
    Left,      // the target is disconnected
    RunEnded,  // likewise, and the debug run is over
};

// Lets the user bring PC and target together again if they differ, then disconnects. With `requested` DBGMODE_NONE
// it ends the debug run as well.
OnlineExit DbgLeaveOnline(HWND sender, DbgMode requested);

void DbgDeleteTempProject();

}  // namespace qv
