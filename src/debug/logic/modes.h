// The debug modes, and which editing operations each of them allows.
#pragma once

namespace qv {

// The menu command of a mode is DBGMODE_CMDBASE plus its number.
enum DbgMode : int {
    DBGMODE_NONE = 0,
    DBGMODE_INTERACTIVE = 1,  // values typed in the debug window and the editors
    DBGMODE_FILE = 3,         // records of a data file, replayed
    DBGMODE_ONLINEVIEW = 5,   // a connected target; editing is refused
    DBGMODE_ONLINEEDIT = 6,   // a connected target; edits are passed on
    DBGMODE_BATCH = 8,        // a data file computed in one go; never the current mode
    DBGMODE_SERIAL = 10,      // inputs and outputs travel over the serial link
    DBGMODE_RCU = 12,         // a remote-control client
};

constexpr int DBGMODE_CMDBASE = 300;

constexpr int DbgCommandOf(DbgMode mode) {
    return DBGMODE_CMDBASE + mode;
}

constexpr DbgMode DbgModeOf(int command) {
    return static_cast<DbgMode>(command - DBGMODE_CMDBASE);
}

constexpr bool DbgIsOnline(DbgMode mode) {
    return mode == DBGMODE_ONLINEVIEW || mode == DBGMODE_ONLINEEDIT;
}

enum DbgOperation : int {
    DBGOP_STRUCTURE = 1,     // create or delete project objects
    DBGOP_PROPERTIES = 2,    // open a property sheet
    DBGOP_SETINPUT = 3,      // set an input value by hand
    DBGOP_EDITMBF = 4,       // change membership functions
    DBGOP_EDITTERM = 5,      // change term properties
    DBGOP_EDITOPERATOR = 6,  // change a rule block's operators
    DBGOP_EDITRULES = 7,     // change rules
    DBGOP_EDITRANGE = 8,     // change a variable's range
    DBGOP_TRACE = 9,         // record a trace on the target
    DBGOP_ONLINE = 10,       // anything that needs a connected target
    DBGOP_PCVALUES = 11,     // the values shown come from the kernel on the PC
    DBGOP_EDITPROJECT = 12,  // general editing
    DBGOP_OFFLINE = 13,      // anything that needs the target to be disconnected
};

// What the policy has to know besides the mode.
struct DbgCircumstances {
    bool operatorsEditable = true;  // the engine's CAP_OFFLINEOPERATOR
    bool rangesEditable = true;     // the engine's CAP_OFFLINERANGE
    bool traceBuffer = false;       // the project's ONLINE_TRACE_BUFFER option
};

enum class DbgPermission { Allowed, Refused, RefusedWithMessage };

DbgPermission DbgCheckPermission(DbgOperation operation, DbgMode mode, const DbgCircumstances& circumstances);

}  // namespace qv
