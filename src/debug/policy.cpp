/*
 * Decides whether an operation may go ahead during a debug run: the mode, two kernel capabilities
 * and the project's trace buffer setting go to DbgCheckPermission, whose verdict becomes a yes or
 * no and, on request, a message.
 */
#include "debug/policy.h"

#include "debug/debug_state.h"
#include "model/records/project.h"
#include "platform/win/module.h"
#include "resources/ids/debug.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

bool EngineCan(std::uint32_t capability) {
    return (Engine().TSGetSysCapability(capability) & CAPBIT_AVAILABLE) != 0;
}

}  // namespace

DbgMode DbgGetMode() {
    return Dbg().mode;
}

bool DbgIsOperationAllowed(DbgOperation operation, DbgMode mode, bool show) {
    if (mode == DBGMODE_NONE)
        mode = DbgGetMode();
    // Still none after asking for the current mode means that no run exists, so the kernel need
    // not be asked.
    if (mode == DBGMODE_NONE)
        return true;

    const DbgCircumstances circumstances{.operatorsEditable = EngineCan(CAP_OFFLINEOPERATOR),
                                         .rangesEditable = EngineCan(CAP_OFFLINERANGE),
                                         .traceBuffer = AppProject().options.traceBuffer != 0};
    const DbgPermission permission = DbgCheckPermission(operation, mode, circumstances);
    if (show && permission == DbgPermission::RefusedWithMessage)
        ShowInformation(AppFrame(), IDS_DEBUG_NOT_ALLOWED);
    return permission == DbgPermission::Allowed;
}

}  // namespace qv
