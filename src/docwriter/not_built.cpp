// The revision control is not built yet.
#include "docwriter/revision_dialog.h"

namespace qv {

void RevShowDialog(HWND) {}

}  // namespace qv
