/*
 * Decides whether an operation may go ahead in a debug mode. DbgCheckPermission finds the
 * operation's row in kPolicies and tests the mode's bit in it; CircumstancesAllow can then
 * withdraw the permission but not grant it. Outside debugging everything is allowed before the
 * table is read.
 */
#include "debug/logic/modes.h"

#include <initializer_list>

namespace qv {
namespace {

// One bit per mode number: ONLINEVIEW 5 and ONLINEEDIT 6 give 0x20 | 0x40 = 0x60. A mode number
// must stay below the width of unsigned.
constexpr unsigned Only(std::initializer_list<DbgMode> modes) {
    unsigned set = 0;
    for (const DbgMode mode : modes)
        set |= 1u << mode;
    return set;
}

constexpr unsigned AllBut(std::initializer_list<DbgMode> modes) {
    return ~Only(modes);
}

struct Policy {
    DbgOperation operation;
    unsigned allowedModes;
    bool explained;  // the user asked for it, so a refusal deserves a message
};

// Only({}) is 0 and refuses in every debug mode; AllBut({}) has all bits set and refuses in none.
constexpr Policy kPolicies[] = {
    {DBGOP_STRUCTURE, Only({}), true},
    {DBGOP_PROPERTIES, AllBut({}), false},
    {DBGOP_SETINPUT, Only({DBGMODE_INTERACTIVE}), false},
    {DBGOP_EDITMBF, AllBut({DBGMODE_ONLINEVIEW}), true},
    {DBGOP_EDITTERM, AllBut({DBGMODE_ONLINEVIEW}), true},
    {DBGOP_EDITOPERATOR, AllBut({DBGMODE_ONLINEVIEW}), true},
    {DBGOP_EDITRULES, AllBut({DBGMODE_ONLINEVIEW}), true},
    {DBGOP_EDITRANGE, AllBut({DBGMODE_ONLINEVIEW}), true},
    {DBGOP_TRACE, Only({DBGMODE_ONLINEVIEW, DBGMODE_ONLINEEDIT}), false},
    {DBGOP_ONLINE, Only({DBGMODE_ONLINEVIEW, DBGMODE_ONLINEEDIT}), false},
    {DBGOP_PCVALUES, Only({DBGMODE_INTERACTIVE, DBGMODE_FILE, DBGMODE_BATCH}), false},
    {DBGOP_EDITPROJECT, AllBut({DBGMODE_ONLINEVIEW}), false},
    {DBGOP_OFFLINE, AllBut({DBGMODE_ONLINEVIEW, DBGMODE_ONLINEEDIT}), false},
};

bool CircumstancesAllow(DbgOperation operation, const DbgCircumstances& circumstances) {
    switch (operation) {
    case DBGOP_EDITOPERATOR: return circumstances.operatorsEditable;
    case DBGOP_EDITRANGE: return circumstances.rangesEditable;
    case DBGOP_TRACE: return circumstances.traceBuffer;
    default: return true;
    }
}

}  // namespace

DbgPermission DbgCheckPermission(DbgOperation operation, DbgMode mode, const DbgCircumstances& circumstances) {
    if (mode == DBGMODE_NONE)
        return DbgPermission::Allowed;
    for (const Policy& policy : kPolicies) {
        if (policy.operation != operation)
            continue;
        // TRACE in ONLINEVIEW without a trace buffer passes the mask, yet ends as Refused.
        if ((policy.allowedModes & Only({mode})) != 0 && CircumstancesAllow(operation, circumstances))
            return DbgPermission::Allowed;
        return policy.explained ? DbgPermission::RefusedWithMessage : DbgPermission::Refused;
    }
    // An operation without a row is not restricted.
    return DbgPermission::Allowed;
}

}  // namespace qv
