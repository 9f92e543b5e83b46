#include "editors/variables/value_cursor.h"

#include <algorithm>

#include "editors/variables/variable_editor.h"
#include "model/records/interface.h"
#include "platform/win/gdi.h"
#include "platform/win/picture.h"
#include "shell/services/class_names.h"
#include "shell/services/kernel_updates.h"

namespace qv {

LRESULT CALLBACK LvEdCursorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<ValueCursor>(window, message, wParam, lParam);
}

ValueCursor::ValueCursor(const Params& params)
    : variable_(*params.variable), plot_(*params.plot), arrow_(UtLoadBitmap("BMP_RED_UP")) {}

HWND ValueCursor::Create(HWND parent, int id, const Params& params) {
    return UtCreateWindow(kValueCursorClass, "", WS_CHILD | WS_GROUP | WS_TABSTOP, {}, parent, id, &params);
}

void ValueCursor::LvEdMoveValueCursor() {
    // While the user holds it, it stays in the hand.
    if (!mouse_.active())
        MoveTo(plot_.scale().BaseToPixel(variable_.value));
}

LRESULT ValueCursor::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_PAINT: Paint(); break;
    case WM_SETFOCUS: Invalidate(); break;
    case WM_KILLFOCUS:
    case WM_SHOWWINDOW:
    case WM_DESTROY:
    case WM_CANCELMODE: AbandonDrag(); break;
    case WM_KEYDOWN: mouse_.OnKeyDown(window(), wParam); break;
    case WM_KEYUP: mouse_.OnKeyUp(); break;
    case WM_LBUTTONDOWN: BeginDrag(ToScreen(window(), PointFrom(lParam))); break;
    case WM_MOUSEMOVE: Drag(ToScreen(window(), PointFrom(lParam))); break;
    case WM_LBUTTONUP: FinishDrag(); break;
    default: return Default(message, wParam, lParam);
    }
    return 0;
}

void ValueCursor::Paint() const {
    const BufferedPaintDc dc(window());
    const RECT client = ClientRect(window());
    FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
    DrawPicture(dc, arrow_.get(), {0, 0});
    if (GetFocus() == window() && ItfcIsCrispInput(variable_, true))
        DrawFocusRect(dc, &client);
}

void ValueCursor::MoveTo(int x) {
    x_ = x;
    const RECT plot = RectInParent(plot_.window());
    const SIZE size = PictureSize(arrow_.get());
    const POINT corner{plot.left + x - size.cx / 2, plot.bottom + 1};
    PlaceWindow(window(), {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy});
    plot_.LvEdDrawCursorLine(x);
}

void ValueCursor::BeginDrag(POINT mouse) {
    if (mouse_.active() || !IsWindowEnabled(window()) || !ItfcIsCrispInput(variable_, true))
        return;
    SetFocus(window());
    valueBefore_ = variable_.value;
    grabOffset_ = mouse.x - x_;
    const PixelBox track = plot_.scale().box();
    mouse_.Begin(window(), {track.left + grabOffset_, mouse.y, track.right + grabOffset_ + 1, mouse.y + 1});
}

void ValueCursor::Drag(POINT mouse) {
    const PixelBox track = plot_.scale().box();
    const int x = std::clamp<int>(mouse.x - grabOffset_, track.left, track.right);
    if (!mouse_.HoldsMouse() || x == x_)
        return;
    MoveTo(x);
    LvSetValueFromPlot();
    RedrawWindow(GetParent(window()), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void ValueCursor::LvSetValueFromPlot() const {
    LvSetValue(variable_, plot_.scale().PixelToFineValue(x_));
    LvEdShowValue(variable_);
}

// The kernel hears of the value once, at the end.
void ValueCursor::FinishDrag() {
    if (!mouse_.active())
        return;
    mouse_.End();
    LvSetValueFromPlot();
    LvEdSendCrispValue(variable_, GetParent(window()), variable_.value);
}

void ValueCursor::AbandonDrag() {
    Invalidate();
    if (!mouse_.active())
        return;
    mouse_.End();
    LvSetValue(variable_, valueBefore_);
    LvEdShowValue(variable_);
    LvEdMoveValueCursor();
}

}  // namespace qv
