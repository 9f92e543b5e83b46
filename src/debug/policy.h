// What every editor asks before it changes something: is a debug run going on, and does it allow the change?
#pragma once

#include "debug/logic/modes.h"

namespace qv {

// DBGMODE_NONE while no debug run exists. Never DBGMODE_BATCH.
DbgMode DbgGetMode();

inline bool DbgIsRunning() {
    return DbgGetMode() != DBGMODE_NONE;
}

// Whether the operation may run in `mode`; DBGMODE_NONE stands for the current mode. Without a debug run everything is
// allowed. With `show`, the refusal of an editing operation is explained in a box.
bool DbgIsOperationAllowed(DbgOperation operation, DbgMode mode = DBGMODE_NONE, bool show = false);

// For what the user has asked for.
inline bool DbgIsAllowedOrExplained(DbgOperation operation) {
    return DbgIsOperationAllowed(operation, DBGMODE_NONE, true);
}

}  // namespace qv
