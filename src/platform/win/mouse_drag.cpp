#include "platform/win/mouse_drag.h"

#include <utility>

#include "platform/win/input.h"

namespace qv {

void MouseDrag::Begin(HWND window, const RECT& clip) {
    window_ = window;
    SetCapture(window);
    ClipCursor(&clip);
    // The system may have trimmed it to the screen.
    GetClipCursor(&clip_);
}

void MouseDrag::End() {
    const HWND window = std::exchange(window_, nullptr);
    if (!window)
        return;
    ClipCursor(nullptr);
    if (GetCapture() == window)
        ReleaseCapture();
    if (const auto before = std::exchange(mouseBefore_, std::nullopt))
        SetCursorPos(before->x, before->y);
}

bool MouseDrag::HoldsMouse() const {
    RECT clip{};
    return active() && GetClipCursor(&clip) && EqualRect(&clip, &clip_);
}

bool MouseDrag::OnKeyDown(HWND window, WPARAM key) {
    if (key == VK_RETURN && byKeyboard()) {
        const POINT mouse = ToClient(window_, MousePosition());
        SendMessageA(window_, WM_LBUTTONUP, kKeyboardMouse, ToLParam(mouse));
        return true;
    }
    if (!IsArrowKey(key))
        return false;

    if (byKeyboard())
        UtArrowKeyMouse(window_, key, false, speed_);
    else if (!active())
        BeginByKeyboard(window, key);
    return true;
}

void MouseDrag::BeginByKeyboard(HWND window, WPARAM key) {
    const POINT before = MousePosition();
    if (!UtArrowKeyMouse(window, key, true, speed_))
        return;
    // The window may have declined the drag.
    if (active())
        mouseBefore_ = before;
    else
        SetCursorPos(before.x, before.y);
}

}  // namespace qv
