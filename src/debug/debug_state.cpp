/*
 * Keeps a single run state for the debug mode controller, made when Dbg() is first called and
 * shared by reference with the accessors here and the modal-work guard.
 */
#include "debug/debug_state.h"

#include <utility>

#include "debug/file_mode.h"

namespace qv {
namespace {

void EnableFileMode(bool enable) {
    if (const HWND dialog = FileModeGetWindow())
        EnableWindow(dialog, enable);
}

}  // namespace

DbgState& Dbg() {
    static DbgState state;
    return state;
}

DbgModalWork::DbgModalWork() : wasBusy_(std::exchange(Dbg().busy, true)) {
    EnableFileMode(false);
}

// Restores the mark found on entry, so the inner of two nested guards leaves busy true and the
// dialog disabled until the outer one ends.
DbgModalWork::~DbgModalWork() {
    Dbg().busy = wasBusy_;
    EnableFileMode(!wasBusy_);
}

HWND DbgGetWindow() {
    return Dbg().window;
}

bool DbgGetRuleStatistics() {
    return Dbg().ruleStatistics;
}

void DbgSetTraceOpen(bool open) {
    Dbg().traceOpen = open;
}

void DbgSetAddonRun(bool running) {
    Dbg().addonRun = running;
}

bool DbgGetAddonRun() {
    return Dbg().addonRun;
}

void DbgSetOnlineTarget(int target) {
    Dbg().onlineTarget = target;
}

int DbgGetOnlineTarget() {
    return Dbg().onlineTarget;
}

const std::string& DbgGetTempProjectPath() {
    return Dbg().tempProjectPath;
}

// Empties the stored path, so a second call gets "".
std::string DbgTakeTempProject() {
    return std::exchange(Dbg().tempProjectPath, {});
}

}  // namespace qv
