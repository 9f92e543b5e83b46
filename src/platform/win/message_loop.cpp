#include "platform/win/message_loop.h"

#include "base/text.h"
#include "platform/win/window.h"

namespace qv {
namespace {

// The outermost modeless window that lies inside `container` and is, or holds, `target`.
HWND OutermostModeless(HWND container, HWND target) {
    HWND found = nullptr;
    for (HWND window = target; IsChild(container, window); window = GetParent(window)) {
        if (IsModeless(window))
            found = window;
    }
    return found;
}

}  // namespace

bool UtIsChildDialog(HWND window) {
    if (!IsWindow(window))
        return false;
    const HWND parent = GetParent(window);
    return !parent || SendMessageA(parent, WMU_ISOWNDIALOG, reinterpret_cast<WPARAM>(window), 0);
}

bool UtIsDialogMessage(HWND frame, HWND mdiClient, MSG& message) {
    const HWND popup = GetLastActivePopup(frame);
    if (popup != frame && IsModeless(popup))
        return IsDialogMessageA(popup, &message);
    const HWND dialog = mdiClient ? OutermostModeless(ActiveMdiChild(mdiClient), message.hwnd) : nullptr;
    return dialog && IsDialogMessageA(dialog, &message);
}

bool UtTranslateAccelerator(HWND frame, HACCEL accelerators, MSG& message) {
    const bool deleteKey =
        (message.message == WM_KEYDOWN || message.message == WM_KEYUP) && message.wParam == VK_DELETE;
    if (deleteKey && EqualsNoCase(WindowClassName(message.hwnd), "EDIT"))
        return false;
    return TranslateAcceleratorA(frame, accelerators, &message);
}

}  // namespace qv
