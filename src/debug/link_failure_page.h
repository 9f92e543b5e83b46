// The page that both online wizards show when the link to the target has failed.
#pragma once

#include <windows.h>

namespace qv {

// Fills the page's controls (IDC_LINKFAIL_FIRST..IDC_LINKFAIL_LAST), which the wizard has shown, and hides the note
// about the project on the target unless the target holds another project than the PC.
void LinkFailurePageSetUp(HWND dialog);

}  // namespace qv
