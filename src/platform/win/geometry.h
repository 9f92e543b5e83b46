// Where windows are, and moving them.
#pragma once

#include <windows.h>

namespace qv {

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}
constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}
// The point of a mouse message, which may lie left of or above the window.
constexpr POINT PointFrom(LPARAM lParam) {
    return {static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
}
constexpr LPARAM ToLParam(POINT point) {
    return MAKELPARAM(point.x, point.y);
}

RECT ClientRect(HWND window);
RECT WindowRect(HWND window);    // on the screen
RECT RectInParent(HWND window);  // in the parent's client coordinates
POINT ToScreen(HWND window, POINT client);
POINT ToClient(HWND window, POINT screen);
// From the client coordinates of one window to those of another; null stands for the screen.
POINT MapPoint(HWND from, HWND to, POINT point);
RECT MapRect(HWND from, HWND to, RECT rect);

void PlaceWindow(HWND window, const RECT& rect, bool repaint = true);
void UtResizeWindow(HWND window, int width, int height, bool repaint = true);
void UtMoveWindow(HWND window, POINT topLeft, bool repaint = true);
// Centres the window on the other, or on its parent or owner, or else on the screen.
void UtCenterWindow(HWND window, HWND other = nullptr, bool repaint = true);
// Moves a child back whose caption could no longer be grasped. True when it moved.
bool UtKeepInParent(HWND parent, HWND child);

// How far an arrangement of windows in rows has come.
struct ArrangeCursor {
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};
// Puts the window, at its smallest size, next in the row or first in a new one. Gives its width.
int UtArrangeNext(HWND window, int widthLimit, ArrangeCursor& cursor);

// The gathering speed of a held arrow key.
struct ArrowKeyState {
    int repeat = 0;
    int step = 1;
};
// Marks the mouse messages that UtArrowKeyMouse sends.
constexpr WPARAM kKeyboardMouse = 0x8000;
// Drives the mouse by keyboard: `start` presses the button at the window's centre, later keys move it. False, and
// nothing happens, while Shift is held.
bool UtArrowKeyMouse(HWND window, WPARAM key, bool start, ArrowKeyState& state);

}  // namespace qv
