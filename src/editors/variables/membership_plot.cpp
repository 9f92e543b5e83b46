#include "editors/variables/membership_plot.h"

#include <utility>

#include "editors/variables/plot_painter.h"
#include "editors/variables/variable_editor.h"
#include "model/records/interface.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"

namespace qv {
namespace {

Pixel PixelFrom(POINT point) {
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

}  // namespace

LRESULT CALLBACK MbfPlotWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<MembershipPlot>(window, message, wParam, lParam);
}

int LvEdTextHeight() {
    return TextHeight(AppFont());
}

MembershipPlot::MembershipPlot(const Params& params)
    : variable_(*params.variable), scale_(variable_, 0, 0, 0), points_(scale_, *params.listener) {}

HWND MembershipPlot::Create(HWND parent, int id, const RECT& rect, const Params& params) {
    return UtCreateWindow(kMembershipPlotClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, rect, parent,
                          id, &params);
}

void MembershipPlot::SetActive(bool active) {
    active_ = active;
    MbfRefreshPlot();
}

void MembershipPlot::MbfRefreshPlot() {
    const RECT client = ClientRect(window());
    scale_ = PlotScale(variable_, client.right, client.bottom, LvEdTextHeight());

    Term* const term = variable_.selectedTerm;
    const bool editable = active_ && term && !TermIsInverse(*term) && !ItfcIsNonCrisp(variable_);
    if (editable && (term->currentPoint < 0 || term->currentPoint >= std::ssize(term->points)))
        term->currentPoint = 0;
    points_.MbfPlaceDefPoints(window(), editable ? term : nullptr);
    Invalidate();
}

void MembershipPlot::LvEdDrawCursorLine(int x) {
    if (std::exchange(valueLine_, x) != x)
        Invalidate();
}

LRESULT MembershipPlot::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); break;
    case WM_SIZE: MbfRefreshPlot(); break;
    case WM_SETFOCUS: PassFocusOn(); break;
    case WM_LBUTTONDOWN: Press(); break;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: mouse_.End(); break;
    case WM_LBUTTONDBLCLK: points_.Insert(PixelFrom(PointFrom(lParam))); break;
    case WM_MOUSEMOVE: Hover(PointFrom(lParam)); break;
    case WM_MOUSELEAVE: MbfHideHoverValues(window()); break;
    default: return Default(message, wParam, lParam);
    }
    return 0;
}

void MembershipPlot::Paint() const {
    MbfPaintPlot(BufferedPaintDc(window()), ClientRect(window()), scale_, {points_.dragged(), valueLine_});
}

// The plot itself takes no keys.
void MembershipPlot::PassFocusOn() const {
    const bool backwards = IsKeyHeld(VK_SHIFT);
    if (points_.Focus(backwards))
        return;
    if (const HWND next = GetNextDlgTabItem(GetParent(window()), window(), backwards); next && next != window())
        SetFocus(next);
}

void MembershipPlot::Press() {
    if (variable_.terms.empty()) {
        MessageBeep(MB_OK);
        return;
    }
    SetFocus(window());
    mouse_.Begin(window(), WindowRect(window()));
}

void MembershipPlot::Hover(POINT mouse) const {
    if (active_)
        MbfShowHoverValues(window(), scale_.MbfPixelToValue(PixelFrom(mouse)), mouse);
}

}  // namespace qv
