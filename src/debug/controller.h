// Starts, switches and stops the debug modes. A `command` is DbgCommandOf(mode).
#pragma once

#include <windows.h>

#include <string>

#include "debug/policy.h"

namespace qv {

// Runs a command of the Debug menu; an online mode is entered by way of interactive debugging.
// Returns whether the command's mode is current afterwards.
bool DbgRunModeCommand(int command);

// Starts the command's mode or switches to it. The command of the current mode stops it.
void DbgSwitchMode(int command);

// Ends the debug run; `destroyWindow` is false only when the debug window is closing by itself. Returns false when
// the user chose to stay online. `sender`, which may be null, is not told of the end and owns the boxes.
bool DbgStopMode(HWND sender, bool destroyWindow);

// Ends the debug run at once, without asking anything and without disconnecting a target.
void DbgEndMode(HWND sender, bool destroyWindow);

// Downloads the project to a target, starting interactive debugging first if need be, then switches to the mode of
// `command` unless that is 0. Returns whether the download succeeded.
bool DbgDownloadToTarget(int target, int command);

// What changed in the project. The caller vouches for that part; the rest of what a run needs is checked here.
enum class DbgProjectChange { Interfaces = 1, RuleBlocks = 3, WholeProject = 4 };

// Enables or disables the commands that start a debug run, and their tool-bar buttons.
void DbgUpdateModeCommands(DbgProjectChange change, bool enable);

// The caption of a mode for the project tree or, in the long form, for the debug window's title.
// Also shows it in the status line.
std::string DbgFormatModeCaption(DbgMode mode, bool longForm);

// The refresh timer of the online modes. Pausing is for modal work, and resuming only undoes a pause.
enum class DbgTimerState { Stopped = 0, Started = 1, Paused = 2, Resumed = 3 };
void DbgSetTimerState(DbgTimerState state);

// The debug window (an MDI child), or null.
HWND DbgGetWindow();

void DbgToggleRuleStatistics();
bool DbgGetRuleStatistics();

// Opens or closes the trace dialog. The dialog reports with DbgSetTraceOpen when it closes by itself.
void DbgToggleTrace(const std::string& projectPath);
void DbgSetTraceOpen(bool open);

// Set by the frame while it starts a debug run on behalf of the add-on; the debug window then stays out of the way.
void DbgSetAddonRun(bool running);
bool DbgGetAddonRun();

constexpr int kNoOnlineTarget = -1;
void DbgSetOnlineTarget(int target);
int DbgGetOnlineTarget();

// The copy of the project taken on going online, or an empty text.
const std::string& DbgGetTempProjectPath();
// Hands the copy over to the caller, who deletes it: the end of the run no longer does.
std::string DbgTakeTempProject();

}  // namespace qv
