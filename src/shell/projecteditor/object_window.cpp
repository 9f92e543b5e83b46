/*
 * Turns the messages of an object window into selection, dragging, scrolling and painting, while
 * content and size come from the derived class. A button-down creates the drag, mouse moves feed
 * it, and the button-up reads the drop place, ends the drag and has the worksheet move the object.
 * Arrow keys go to the same MouseDrag that the drag uses. Selection, commands and scrolling are
 * sent to the parent window.
 */
#include "shell/projecteditor/object_window.h"

#include <algorithm>

#include "base/scope.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "resources/ids/commands.h"
#include "resources/ids/worksheet.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/projecteditor/worksheet_window.h"
#include "shell/services/frame.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr COLORREF kFocusColour = RGB(0, 0, 255);
constexpr char kDragCursor[] = "IDC_BIGDRAG";

// A key and its request to a scroll bar; which bar gets it is decided in OnKeyDown.
struct ScrollKey {
    WPARAM key;
    WORD code;
};

// The arrow keys scroll only with Shift; without it they drag.
constexpr ScrollKey kScrollKeys[] = {
    {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},       {VK_END, SB_BOTTOM},
    {VK_LEFT, SB_LINEUP},  {VK_UP, SB_LINEUP},     {VK_RIGHT, SB_LINEDOWN}, {VK_DOWN, SB_LINEDOWN},
};

}  // namespace

// The object being dragged holds the mouse capture, so the capture window is the one to ask.
bool WsIsDragging() {
    const ObjectWindow* holder = Window::From<ObjectWindow>(GetCapture());
    return holder && holder->dragging();
}

ObjectWindow::ObjectWindow(const Params& params)
    : object_(params.object),
      dragCursor_(kDragCursor),
      tip_([this](POINT point) { return CommentAt(point); }, FrameShowComment, FrameHideComment) {}

LRESULT ObjectWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return Paint();
    case WM_NCPAINT:
    case WM_KILLFOCUS: return PaintFrame();
    case WM_SETFOCUS: Worksheet::Get()->SetCurrent(*this); return PaintFrame();
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: return OnKeyDown(wParam, lParam);
    case WM_KEYUP: return OnKeyUp(wParam, lParam);
    case WM_LBUTTONDOWN: return OnButtonDown(PointFrom(lParam));
    case WM_MOUSEMOVE: return OnMouseMove(PointFrom(lParam), wParam);
    case WM_LBUTTONUP: return OnButtonUp(PointFrom(lParam), wParam);
    case WM_LBUTTONDBLCLK:
        // Windows sends this message in place of a second button-down, so during a drag it is
        // swallowed just as the button-down is.
        if (!drag_)
            OnDoubleClick();
        return 0;
    case WM_RBUTTONDOWN:
        if (!drag_)
            Select();
        return 0;
    case WM_RBUTTONUP: return OnRightButtonUp(PointFrom(lParam), wParam);
    // Ends the drag without reading a drop place, so the object stays where it was.
    case WM_CANCELMODE: EndDrag(); return 0;
    case WM_TIMER: tip_.OnTimer(); return 0;
    case WM_DESTROY:
        tip_.Cancel();
        EndDrag();
        return 0;
    default: return Default(message, wParam, lParam);
    }
}

// ---- Showing

void ObjectWindow::Refresh(POINT place) {
    SetWindowTextA(window(), Name().c_str());
    const SIZE size = Layout();
    SetWindowPos(window(), nullptr, place.x, place.y, std::min<int>(size.cx, kSheetExtent),
                 std::min<int>(size.cy, kSheetExtent), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Needed even if neither place nor size has changed, since the content may have.
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

int ObjectWindow::ConnectorY(RbSide, int) const {
    return Height(WindowRect(window())) / 2;
}

COLORREF ObjectWindow::FrameColour() const {
    return kInkColour;
}

LRESULT ObjectWindow::Paint() {
    const BufferedPaintDc dc(window());
    Draw(dc, ClientRect(window()));
    return 0;
}

LRESULT ObjectWindow::PaintFrame() {
    // The focus is looked up at the time of painting, so gaining it, losing it and WM_NCPAINT can
    // share this code.
    UtFrameWindowBorder(window(), SolidBrush(GetFocus() == window() ? kFocusColour : FrameColour()).get());
    return 0;
}

std::optional<std::string> ObjectWindow::CommentAt(POINT screenPoint) const {
    const RECT rect = WindowRect(window());
    // No popup while the mouse is captured, as in a drag, or while the focus is outside the
    // worksheet's children.
    const bool wanted = PrefGet(PREF_OBJCOMMENTS) && IsChild(GetParent(window()), GetFocus()) && !GetCapture();
    return wanted && PtInRect(&rect, screenPoint) ? Comment() : std::nullopt;
}

// ---- Keyboard

LRESULT ObjectWindow::OnKeyDown(WPARAM key, LPARAM flags) {
    const bool shift = IsKeyHeld(VK_SHIFT);
    // During a drag every key goes to the mouse helper, so Tab, Space and the scrolling keys do
    // nothing of their own. Without one, a plain arrow key goes there too, while an arrow with
    // Shift falls through to the table.
    if (drag_ || (IsArrowKey(key) && !shift)) {
        if (shift && IsArrowKey(key))
            MessageBeep(MB_OK);  // the keyboard cannot drag while Shift is held
        mouse_.OnKeyDown(window(), key);
        return 0;
    }
    // An arrow picks the bar of its own direction, while Shift turns the other keys from vertical
    // to horizontal: Shift+Left sends SB_LINEUP with WM_HSCROLL, Shift+End sends SB_BOTTOM with
    // WM_HSCROLL, and End alone sends it with WM_VSCROLL.
    const ScrollKey* scroll = std::ranges::find(kScrollKeys, key, &ScrollKey::key);
    if (scroll != std::end(kScrollKeys))
        Scroll((IsArrowKey(key) ? key == VK_LEFT || key == VK_RIGHT : shift) ? WM_HSCROLL : WM_VSCROLL, scroll->code);
    else if (key == VK_TAB)
        SendMessageA(GetParent(window()), WMU_SELECTOBJECT, 0, 0);
    else if (key == VK_SPACE)
        OnSpace();
    else
        return Default(WM_KEYDOWN, key, flags);
    return 0;
}

LRESULT ObjectWindow::OnKeyUp(WPARAM key, LPARAM flags) {
    if (key == VK_SHIFT && drag_)
        drag_->UnlockAxis();
    else if (IsArrowKey(key))
        mouse_.OnKeyUp();
    else if (key == VK_F9)
        SendMessageA(GetParent(window()), WM_KEYUP, key, flags);
    else if (!drag_)
        return Default(WM_KEYUP, key, flags);
    return 0;
}

void ObjectWindow::OnSpace() {
    SendCommand(IDM_PROPERTIES);
}

LRESULT ObjectWindow::SendCommand(int command) const {
    return SendMessageA(GetParent(window()), WM_COMMAND, static_cast<WPARAM>(command), 0);
}

void ObjectWindow::Scroll(UINT bar, WORD code) const {
    SendMessageA(GetParent(window()), bar, code, 0);
    SendMessageA(GetParent(window()), bar, SB_ENDSCROLL, 0);
}

void ObjectWindow::BeginKeyboardDrag(const char* cursorName) {
    EndDrag();
    // The drag keeps this pointer and not a copy of the name, so the text must outlive the drag.
    // The member gets its former cursor back on return.
    const ScopedValue cursor(dragCursor_, cursorName);
    mouse_.OnKeyDown(window(), VK_RIGHT);
}

// ---- Mouse

void ObjectWindow::Select() const {
    SendMessageA(GetParent(window()), WMU_SELECTOBJECT, reinterpret_cast<WPARAM>(window()), 0);
}

LRESULT ObjectWindow::OnButtonDown(POINT mouse) {
    if (drag_)
        return 0;  // the click that ends a keyboard drag
    tip_.Cancel();
    Select();
    drag_.emplace(window(), mouse_, mouse, dragCursor_);
    return 0;
}

LRESULT ObjectWindow::OnMouseMove(POINT mouse, WPARAM keys) {
    if (drag_ && GetCapture() != window())
        EndDrag();  // another window has taken the mouse, and its button-up with it
    else if (drag_)
        drag_->Move(mouse, keys & MK_SHIFT);
    else if (CommentAt(ToScreen(window(), mouse)))
        tip_.Arm(window());
    return 0;
}

LRESULT ObjectWindow::OnButtonUp(POINT mouse, WPARAM keys) {
    // Read before EndDrag, which destroys the drag. A mere click gives nothing, and the object is
    // not moved.
    const std::optional<POINT> place = drag_ ? drag_->DropPlace(mouse) : std::nullopt;
    if (!(keys & kKeyboardMouse))
        mouse_.LeaveMouseWhereItIs();
    EndDrag();
    if (place)
        Worksheet::Get()->MoveObject(object_, *place);
    return 0;
}

LRESULT ObjectWindow::OnRightButtonUp(POINT mouse, WPARAM keys) {
    if (drag_)
        return 0;
    tip_.Cancel();
    const HWND sheet = GetParent(window());
    return SendMessageA(sheet, WM_RBUTTONUP, keys, ToLParam(MapPoint(window(), sheet, mouse)));
}

void ObjectWindow::EndDrag() {
    // The drag begins the mouse helper but does not end it, so both must be ended here. Callers
    // may come without a drag, as WM_DESTROY and BeginKeyboardDrag do.
    mouse_.End();
    drag_.reset();
}

}  // namespace qv
