// Features that the debug modes and the shell already call but that do not exist yet: the online wizards and the
// trace dialog. Each answers as when it is not in use.

#include "debug/online_wizards.h"
#include "debug/trace_dialog.h"

namespace qv {

bool OnlineWizRun(HWND, bool, int) {
    return false;
}
HWND OnlineWizGetWindow() {
    return nullptr;
}
void OnlineWizShowLinkError() {}
LeaveOnlineAnswer OnlineWizRunLeave() {
    return LeaveOnlineAnswer::StampUpdateFailed;
}
void LeaveWizShowLinkError() {}

HWND TraceOpenDialog(const std::string&) {
    return nullptr;
}
void TraceCloseDialog() {}
bool TraceGetTargetOption() {
    return false;
}
void TraceSetTimer(bool) {}
void TraceRefreshDialog() {}

}  // namespace qv
