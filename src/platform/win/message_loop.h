// What the message loop needs to know about dialogs inside MDI children.
#pragma once

#include <windows.h>

namespace qv {

// Asks a window whether wParam is the dialog that it hosts.
constexpr UINT WMU_ISOWNDIALOG = 1127;

// True for a hosted dialog, and for a window without a parent.
bool UtIsChildDialog(HWND window);
// Offers the message to the frame's modeless popup, or else to the windows inside the active MDI child.
bool UtIsDialogMessage(HWND frame, HWND mdiClient, MSG& message);
// Leaves Del to an edit control.
bool UtTranslateAccelerator(HWND frame, HACCEL accelerators, MSG& message);

}  // namespace qv
