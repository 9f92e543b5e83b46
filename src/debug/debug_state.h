// What the parts of the debug mode controller share. Other folders use controller.h and policy.h.
#pragma once

#include <windows.h>

#include <string>

#include "debug/controller.h"

namespace qv {

struct DbgState {
    DbgMode mode = DBGMODE_NONE;
    HWND window = nullptr;
    bool busy = false;           // see DbgModalWork
    bool sendingRecord = false;  // its inputs may take several commands, and results are wanted only after the last
    bool addonRun = false;
    bool ruleStatistics = false;
    bool traceOpen = false;
    bool partnerNotified = false;  // of the start of an online mode, so it must hear of the end
    int onlineTarget = kNoOnlineTarget;
    std::string tempProjectPath;
};

DbgState& Dbg();

// Marks modal work that relies on the project and the debug run staying as they are. The frame is disabled meanwhile,
// but file mode's dialog is not, and has to be kept from changing either.
class DbgModalWork {
public:
    DbgModalWork();
    DbgModalWork(const DbgModalWork&) = delete;
    DbgModalWork& operator=(const DbgModalWork&) = delete;
    ~DbgModalWork();

private:
    bool wasBusy_;
};

// Creates the debug window for a run in that mode. Returns whether the kernel took the project; the window exists
// either way.
bool DbgCreateWindow(DbgMode mode);

// The kernel has taken the project. The debug window hears it first, so the other windows find the mode current.
void DbgStartRequestedMode(DbgMode mode);

// The link to the target or the serial link has failed: says so and goes on with interactive debugging. A serial
// link tells the values of the telegram that did not fit the inputs, else 0.
void DbgFallBackToInteractive(std::size_t misfitValues = 0);

}  // namespace qv
