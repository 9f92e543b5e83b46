// Features that the debug modes and the shell already call but that do not exist yet: the online wizards. Each
// answers as when it is not in use.

#include "debug/online_wizards.h"

namespace qv {

bool OnlineWizRun(HWND, bool, int) {
    return false;
}
HWND OnlineWizGetWindow() {
    return nullptr;
}
void OnlineWizShowLinkError() {}

}  // namespace qv
