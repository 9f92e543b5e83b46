// The keyboard and the mouse as they were at the message being handled.
#pragma once

#include <windows.h>

namespace qv {

inline bool IsKeyHeld(int key) {
    return GetKeyState(key) < 0;
}

constexpr bool IsArrowKey(WPARAM key) {
    return key >= VK_LEFT && key <= VK_DOWN;
}

// On the screen, and as it is now.
inline POINT MousePosition() {
    POINT point{};
    GetCursorPos(&point);
    return point;
}

}  // namespace qv
