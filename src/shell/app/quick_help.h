// The welcome dialog, and the quick tour that it offers.
#pragma once

#include <windows.h>

namespace qv {

// Shows the dialog, unless the user has switched it off.
void QuickHelpStart();

void QuickTour(HWND owner);

}  // namespace qv
