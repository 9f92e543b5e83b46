#include "platform/win/geometry.h"

#include <algorithm>

#include "platform/win/input.h"

namespace qv {
namespace {

constexpr int kMaxRepeat = 40;
constexpr int kRepeatsPerStep = 4;
constexpr int kMaxStep = 10;

void SendKeyboardMouse(HWND window, UINT message, POINT screen) {
    const POINT point = ToClient(window, screen);
    SendMessageA(window, message, kKeyboardMouse, ToLParam(point));
}

// Where an edge must go so that at least `grip` pixels of the window stay between low and high.
int KeptStart(int start, int length, int low, int high, int grip) {
    return high - start <= grip ? high - length : std::max(start, low);
}

}  // namespace

RECT ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT RectInParent(HWND window) {
    return MapRect(nullptr, GetAncestor(window, GA_PARENT), WindowRect(window));
}

POINT ToScreen(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return client;
}

POINT ToClient(HWND window, POINT screen) {
    ScreenToClient(window, &screen);
    return screen;
}

POINT MapPoint(HWND from, HWND to, POINT point) {
    MapWindowPoints(from, to, &point, 1);
    return point;
}

RECT MapRect(HWND from, HWND to, RECT rect) {
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void PlaceWindow(HWND window, const RECT& rect, bool repaint) {
    MoveWindow(window, rect.left, rect.top, Width(rect), Height(rect), repaint);
}

void UtResizeWindow(HWND window, int width, int height, bool repaint) {
    InvalidateRect(window, nullptr, TRUE);
    const RECT rect = RectInParent(window);
    MoveWindow(window, rect.left, rect.top, width, height, repaint);
}

void UtMoveWindow(HWND window, POINT topLeft, bool repaint) {
    const RECT rect = WindowRect(window);
    MoveWindow(window, topLeft.x, topLeft.y, Width(rect), Height(rect), repaint);
}

void UtCenterWindow(HWND window, HWND other, bool repaint) {
    if (!other)
        other = GetParent(window);
    const RECT outer = WindowRect(other && !IsIconic(other) ? other : GetDesktopWindow());
    const RECT inner = WindowRect(window);
    const POINT corner{outer.left + (Width(outer) - Width(inner)) / 2, outer.top + (Height(outer) - Height(inner)) / 2};
    UtMoveWindow(window, ToClient(GetAncestor(window, GA_PARENT), corner), repaint);
}

bool UtKeepInParent(HWND parent, HWND child) {
    const RECT client = ClientRect(parent);
    const RECT rect = RectInParent(child);
    const int grip = 2 * GetSystemMetrics(SM_CYCAPTION);
    const POINT kept{KeptStart(rect.left, Width(rect), client.left, client.right, grip),
                     KeptStart(rect.top, Height(rect), client.top, client.bottom, grip)};
    if (kept.x == rect.left && kept.y == rect.top)
        return false;
    UtMoveWindow(child, kept);
    return true;
}

int UtArrangeNext(HWND window, int widthLimit, ArrangeCursor& cursor) {
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    MINMAXINFO limits{};
    limits.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const int width = limits.ptMinTrackSize.x;
    if (cursor.x != 0 && cursor.x + width / 2 > widthLimit)
        cursor = {.y = cursor.y + cursor.rowHeight};
    cursor.rowHeight = std::max<int>(cursor.rowHeight, limits.ptMinTrackSize.y);
    MoveWindow(window, cursor.x, cursor.y, width, cursor.rowHeight, TRUE);
    BringWindowToTop(window);
    cursor.x += width;
    return width;
}

bool UtArrowKeyMouse(HWND window, WPARAM key, bool start, ArrowKeyState& state) {
    if (IsKeyHeld(VK_SHIFT))
        return false;
    if (start) {
        const RECT rect = WindowRect(window);
        const POINT centre{rect.left + Width(rect) / 2, rect.top + Height(rect) / 2};
        SetCursorPos(centre.x, centre.y);
        SendKeyboardMouse(window, WM_LBUTTONDOWN, centre);
        state = {};
        return true;
    }
    state.repeat = std::min(state.repeat + 1, kMaxRepeat);
    if (state.repeat % kRepeatsPerStep == 0)
        state.step = std::min(state.step + 1, kMaxStep);

    const POINT before = MousePosition();
    // With the capture lent to the desktop, the window hears of the move only once, from us.
    const HWND capture = GetCapture();  // not from SetCapture, which may refuse the desktop and answer null
    SetCapture(GetDesktopWindow());
    SetCursorPos(before.x + state.step * ((key == VK_RIGHT) - (key == VK_LEFT)),
                 before.y + state.step * ((key == VK_DOWN) - (key == VK_UP)));
    SetCapture(capture);
    const POINT after = MousePosition();
    if (after.x != before.x || after.y != before.y)
        SendKeyboardMouse(window, WM_MOUSEMOVE, after);
    return true;
}

}  // namespace qv
