// The pale yellow window that shows an object's comment beside the mouse.
#include <algorithm>

#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "resources/ids/messages.h"
#include "shell/services/app_state.h"
#include "shell/services/frame.h"

namespace qv {
namespace {

constexpr COLORREF kPaleYellow = RGB(255, 255, 217);
constexpr SIZE kLargestText{450, 550};
constexpr int kMargin = 2;
constexpr int kScreenMargin = 5;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

RECT ScreenAround(POINT point) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcMonitor;
}

class CommentPopup : public Window {
public:
    void Show(std::string_view text, POINT screenPoint) {
        if (text == text_)
            return;
        text_ = text;
        if (text_.empty()) {
            ShowWindow(window(), SW_HIDE);
            return;
        }
        SendMessageA(window(), WMU_COMMENTLAYOUT, 0, ToLParam(screenPoint));
        Invalidate();
        ShowWindow(window(), SW_SHOWNA);
        UpdateWindow(window());
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_PAINT: return Paint(PaintDc(window()));
        case WMU_COMMENTLAYOUT: return Place(PointFrom(lParam));
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        default: return Default(message, wParam, lParam);
        }
    }

    LRESULT Paint(HDC dc) const {
        RECT rect = ClientRect(window());
        FillSolid(dc, rect, kPaleYellow);
        FrameSolid(dc, rect, RGB(0, 0, 0));
        InflateRect(&rect, -kMargin, -kMargin);
        const Selected font(dc, AppFont());
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, text_.c_str(), -1, &rect, kTextFormat);
        return 0;
    }

    SIZE Measure() const {
        const ClientDc dc(window());
        const Selected font(dc, AppFont());
        RECT rect{0, 0, kLargestText.cx, kLargestText.cy};
        DrawTextA(dc, text_.c_str(), -1, &rect, kTextFormat | DT_CALCRECT);
        return {rect.right + 2 * kMargin, std::min(rect.bottom + 2 * kMargin, kLargestText.cy)};
    }

    LRESULT Place(POINT at) const {
        const SIZE size = Measure();
        const RECT screen = ScreenAround(at);
        if (at.x + size.cx > screen.right)
            at.x = screen.right - size.cx - kScreenMargin;
        if (at.y + size.cy > screen.bottom)
            at.y = screen.bottom - size.cy - kScreenMargin;
        MoveWindow(window(), at.x, at.y, size.cx, size.cy, TRUE);
        return 1;
    }

    std::string text_;
};

}  // namespace

LRESULT CALLBACK FrameCommentWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<CommentPopup>(window, message, wParam, lParam);
}

void FrameShowComment(std::string_view text, POINT screenPoint) {
    if (auto* popup = Window::From<CommentPopup>(App().commentPopup))
        popup->Show(text, screenPoint);
}

void FrameHideComment() {
    FrameShowComment({}, {});
}

}  // namespace qv
