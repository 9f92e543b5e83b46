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

// Esc stops a long computation between two of its steps. A short tap counts as well as a held key: it comes and goes
// while one step is computed. What counts is the key's own note of a press since the last call, not a key message in
// the queue: a look into the queue would also run whatever another thread sends our windows, mid-computation.
class EscapePoll {
public:
    enum class Earlier { Forget, Count };
    // A job of several parts, as the pictures of a turning plot are, counts a press between two of them.
    explicit EscapePoll(Earlier earlier = Earlier::Forget) {
        if (earlier == Earlier::Forget)
            GetAsyncKeyState(VK_ESCAPE);
    }

    // Whether Esc is down, or was pressed since the last check.
    bool Pressed() const {
        constexpr unsigned kDown = 0x8000;
        constexpr unsigned kPressedSinceLastCall = 0x0001;
        return (static_cast<unsigned short>(GetAsyncKeyState(VK_ESCAPE)) & (kDown | kPressedSinceLastCall)) != 0;
    }
};

// On the screen, and as it is now.
inline POINT MousePosition() {
    POINT point{};
    GetCursorPos(&point);
    return point;
}

}  // namespace qv
