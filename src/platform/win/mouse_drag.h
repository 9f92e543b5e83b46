#pragma once

#include <windows.h>

#include <optional>

#include "platform/win/geometry.h"

namespace qv {

// Holds the mouse while something is dragged, and lets the keyboard do the same drag: an arrow key presses the button
// at the window's centre, further ones move the mouse, Enter lets go. The window thus handles mouse messages only.
//
// Call End on WM_LBUTTONUP and WM_CANCELMODE, but not on WM_CAPTURECHANGED: every keyboard step passes the capture on
// and takes it back. Sent mouse messages know nothing of the clip, so limit positions in code as well.
class MouseDrag {
public:
    MouseDrag() = default;
    MouseDrag(const MouseDrag&) = delete;
    MouseDrag& operator=(const MouseDrag&) = delete;
    ~MouseDrag() { End(); }

    // Captures the mouse and confines it to a rectangle of the screen.
    void Begin(HWND window, const RECT& clip);
    // Frees the mouse, and after a keyboard drag puts it back where it was.
    void End();

    // After this, End does not put the mouse back: for a drag that the keyboard began and a click finishes.
    void LeaveMouseWhereItIs() { mouseBefore_.reset(); }

    bool active() const { return window_ != nullptr; }
    bool byKeyboard() const { return mouseBefore_.has_value(); }
    // False also when another window has changed the clip meanwhile.
    bool HoldsMouse() const;

    // For WM_KEYDOWN and WM_KEYUP; the first returns whether the key was one of its own.
    bool OnKeyDown(HWND window, WPARAM key);
    void OnKeyUp() { speed_ = {}; }

private:
    void BeginByKeyboard(HWND window, WPARAM key);

    HWND window_ = nullptr;
    RECT clip_{};
    std::optional<POINT> mouseBefore_;
    ArrowKeyState speed_;
};

}  // namespace qv
