#include "platform/win/dialog_host.h"

#include <algorithm>

#include "platform/win/message_loop.h"

namespace qv {

void DialogHost::Host(Dialog& dialog) {
    dialog_ = dialog.CreateModeless(window());
    const RECT rect = WindowRect(dialog_);
    templateSize_ = {Width(rect), Height(rect)};
}

SIZE DialogHost::WindowSizeFor(SIZE client) const {
    RECT rect{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&rect, GetWindowLongA(window(), GWL_STYLE), FALSE, GetWindowLongA(window(), GWL_EXSTYLE));
    return {Width(rect), Height(rect)};
}

void DialogHost::GrowToHold(SIZE client) {
    const SIZE least = WindowSizeFor(client);
    const RECT rect = WindowRect(window());
    if (Width(rect) < least.cx || Height(rect) < least.cy)
        UtResizeWindow(window(), std::max<int>(Width(rect), least.cx), std::max<int>(Height(rect), least.cy));
}

LRESULT DialogHost::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WMU_ISOWNDIALOG)
        return dialog_ && reinterpret_cast<HWND>(wParam) == dialog_;
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED && dialog_)
        PlaceWindow(dialog_, ClientRect(window()));
    if (message == WM_NCACTIVATE || message == WM_MDIACTIVATE)
        RememberFocus();
    if (message == WM_MOUSEACTIVATE)
        TakeClick();
    const LRESULT result = Window::Default(message, wParam, lParam);
    if (message == WM_SETFOCUS)
        RestoreFocus();
    return result;
}

HWND DialogHost::FirstControl() const {
    return GetNextDlgTabItem(dialog_, nullptr, FALSE);
}

// The MDI client brings a child forward only for a click on its frame, and a click on the dialog's own area takes no
// focus; so the keys would still go to the window that had them before.
void DialogHost::TakeClick() {
    if (IsIconic(window()))
        return;
    if (ActiveMdiChild(GetParent(window())) != window())
        ActivateMdiChild(window());
    if (!IsChild(window(), GetFocus()))
        RestoreFocus();
}

void DialogHost::RememberFocus() {
    if (IsChild(dialog_, GetFocus()))
        focus_ = GetFocus();
}

void DialogHost::RestoreFocus() {
    if (!dialog_ || IsIconic(window()))
        return;
    const bool usable = IsChild(dialog_, focus_) && IsWindowVisible(focus_) && IsWindowEnabled(focus_);
    if (const HWND control = usable ? focus_ : FirstControl())
        SetFocus(control);
}

}  // namespace qv
