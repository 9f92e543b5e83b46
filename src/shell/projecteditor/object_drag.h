// One drag of an object window over the worksheet. The window stays where it is; an outline follows the mouse.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/win/mouse_drag.h"

namespace qv {

// Points are in the client coordinates of the object window.
class ObjectDrag {
public:
    // Begins `mouse`; ending it is up to its owner. `cursorName` is the cursor resource to show once the outline has
    // appeared.
    ObjectDrag(HWND object, MouseDrag& mouse, POINT grabbed, const char* cursorName);
    ObjectDrag(const ObjectDrag&) = delete;
    ObjectDrag& operator=(const ObjectDrag&) = delete;
    ~ObjectDrag();

    // `alongAxis`, which is Shift, keeps the object in its row or its column, whichever way it was going.
    void Move(POINT mouse, bool alongAxis);
    void UnlockAxis();

    // Where on the worksheet the object lands when it is let go here; nothing when this was only a click.
    std::optional<POINT> DropPlace(POINT mouse) const;

private:
    enum class Axis { Free, Horizontal, Vertical };

    POINT PlaceFor(POINT mouse) const;
    void LockAxis(POINT mouse);
    void ConfineMouse(POINT mouse) const;
    void ShowCursorForAxis() const;
    void ToggleOutline() const;

    const HWND object_;
    const HWND sheet_;
    MouseDrag& mouse_;
    const char* const cursorName_;
    const POINT grab_;  // from the window's outer corner
    const SIZE size_;
    POINT outline_;
    HCURSOR cursorBefore_ = nullptr;
    Axis axis_ = Axis::Free;
    int moves_ = 0;
    bool outlineShown_ = false;
};

}  // namespace qv
