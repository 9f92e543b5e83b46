#pragma once

#include <windows.h>

namespace qv {

// Runs the dialog REV_CONTROL, which saves, lists and restores the revisions of the project.
void RevShowDialog(HWND owner);

}  // namespace qv
