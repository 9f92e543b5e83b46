/*
 * Moves an XOR outline over the worksheet in place of the object and works out where the object
 * would land. The first few moves count as a click; after them, each move wipes the outline at its
 * old place, computes the new one and draws it there. Locking or freeing the axis also calls Begin
 * on the mouse again with another area. The drop place has to be asked for before the drag is
 * destroyed.
 */
#include "shell/projecteditor/object_drag.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "shell/projecteditor/sheet_drawing.h"

namespace qv {
namespace {

// A hand that only means to click moves the mouse a little, too.
constexpr int kMovesOfAClick = 3;

}  // namespace

ObjectDrag::ObjectDrag(HWND object, MouseDrag& mouse, POINT grabbed, const char* cursorName)
    : object_(object),
      sheet_(GetParent(object)),
      mouse_(mouse),
      cursorName_(cursorName),
      grab_{grabbed.x + GetSystemMetrics(SM_CXBORDER), grabbed.y + GetSystemMetrics(SM_CYBORDER)},
      size_{Width(WindowRect(object)), Height(WindowRect(object))},
      outline_{RectInParent(object).left, RectInParent(object).top} {
    ConfineMouse(grabbed);
}

ObjectDrag::~ObjectDrag() {
    if (!outlineShown_)
        return;
    SetCursor(cursorBefore_);
    // Whatever was repainted during the drag has lost its piece of the outline, so toggling it would leave marks.
    RedrawWindow(sheet_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void ObjectDrag::Move(POINT mouse, bool alongAxis) {
    if (++moves_ <= kMovesOfAClick)
        return;
    if (outlineShown_) {
        ToggleOutline();
    } else {
        // Pending paints are done first; coming later, they would wipe parts of the outline, and
        // the next toggle would draw those parts instead of erasing them.
        RedrawWindow(sheet_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        cursorBefore_ = GetCursor();
        outlineShown_ = true;
        ShowCursorForAxis();
    }
    if (!alongAxis)
        UnlockAxis();
    else if (axis_ == Axis::Free)
        LockAxis(mouse);
    outline_ = PlaceFor(mouse);
    ToggleOutline();
}

void ObjectDrag::LockAxis(POINT mouse) {
    // The axis is still free here, so both coordinates follow the mouse. From an outline at (100,
    // 100), a place of (108, 103) locks the row; equal distances, and so no movement at all, lock
    // the column.
    const POINT place = PlaceFor(mouse);
    axis_ = std::abs(place.y - outline_.y) < std::abs(place.x - outline_.x) ? Axis::Horizontal : Axis::Vertical;
    ConfineMouse(mouse);
    ShowCursorForAxis();
}

void ObjectDrag::UnlockAxis() {
    if (axis_ == Axis::Free)
        return;
    axis_ = Axis::Free;
    // The point counts only while an axis is locked, so an empty one will do.
    ConfineMouse({});
    ShowCursorForAxis();
}

std::optional<POINT> ObjectDrag::DropPlace(POINT mouse) const {
    return outlineShown_ ? std::optional(PlaceFor(mouse)) : std::nullopt;
}

POINT ObjectDrag::PlaceFor(POINT mouse) const {
    mouse = MapPoint(object_, sheet_, mouse);
    // Never negative: an object larger than the sheet is put at 0, since the lower limit is
    // applied last.
    const auto onSheet = [](LONG position, LONG size) { return std::max(0L, std::min(position, kSheetExtent - size)); };
    return {axis_ == Axis::Vertical ? outline_.x : onSheet(mouse.x - grab_.x, size_.cx),
            axis_ == Axis::Horizontal ? outline_.y : onSheet(mouse.y - grab_.y, size_.cy)};
}

void ObjectDrag::ConfineMouse(POINT mouse) const {
    RECT area = ToRect(WsGetDragArea(ToSheet(WsGetVisibleArea()), {size_.cx, size_.cy}, {grab_.x, grab_.y}));
    area = MapRect(sheet_, nullptr, area);
    mouse = ToScreen(object_, mouse);
    // The right and bottom edges of a RECT are exclusive, so a locked axis leaves the mouse a
    // strip one pixel wide.
    if (axis_ == Axis::Horizontal)
        area = {area.left, mouse.y, area.right, mouse.y + 1};
    else if (axis_ == Axis::Vertical)
        area = {mouse.x, area.top, mouse.x + 1, area.bottom};
    mouse_.Begin(object_, area);
}

void ObjectDrag::ShowCursorForAxis() const {
    const char* name = axis_ == Axis::Horizontal ? "IDC_BIGDRAGX"
                       : axis_ == Axis::Vertical ? "IDC_BIGDRAGY"
                                                 : cursorName_;
    SetCursor(UtLoadCursor(UtGetAppInstance(), name));
}

void ObjectDrag::ToggleOutline() const {
    // The worksheet's own device context spares the object windows; the outline must cross them.
    const HDC dc = GetDCEx(sheet_, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!dc)
        return;
    UtXorRect(dc, static_cast<HPEN>(GetStockObject(BLACK_PEN)), static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH)),
              {outline_.x, outline_.y, outline_.x + size_.cx, outline_.y + size_.cy});
    ReleaseDC(sheet_, dc);
}

}  // namespace qv
