// The project editor: the MDI child through which a part of the worksheet is seen.
#include <algorithm>

#include "platform/win/window.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/projecteditor/worksheet_window.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kLineStep = 20;
constexpr int kFitMargin = 10;
constexpr int kTallestFit = 630;
constexpr int kTallestFitOnSmallScreen = 430;
constexpr SIZE kSmallScreen{800, 600};
constexpr int kCloseSeparatorPosition = 6;  // in the system menu, once Close has gone

// Moves the bar and the worksheet window by the same distance, which keeps the two in step. Going
// from 100 to 120 gives a shift of -20, so the sheet slides 20 pixels left or up.
void ScrollBarTo(HWND editor, int bar, int position) {
    // Clamped before the shift is taken, or the sheet would travel farther than the bar.
    position = ClampScrollPos(position);
    const int shift = GetScrollPos(editor, bar) - position;
    SetScrollPos(editor, bar, position, TRUE);
    const RECT sheet = RectInParent(WsGetWorksheet());
    UtMoveWindow(WsGetWorksheet(),
                 {sheet.left + (bar == SB_HORZ ? shift : 0), sheet.top + (bar == SB_VERT ? shift : 0)});
}

bool WsScroll(HWND editor, int bar, WPARAM request) {
    const RECT client = ClientRect(editor);
    const int page = (bar == SB_HORZ ? client.right : client.bottom) / 2;
    int position = GetScrollPos(editor, bar);
    switch (LOWORD(request)) {
    case SB_LINEUP: position -= kLineStep; break;
    case SB_LINEDOWN: position += kLineStep; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    // The high word is unsigned, but positions left of or above the centre are negative: 0xFFEC
    // must become -20, not 65516.
    case SB_THUMBPOSITION: position = static_cast<short>(HIWORD(request)); break;
    case SB_TOP: position = -kSheetCentre; break;
    case SB_BOTTOM: position = kSheetCentre; break;
    // SB_THUMBTRACK ends here, so the sheet moves when the thumb is released and not while it is
    // dragged. So does SB_ENDSCROLL, which needs no action.
    default: return false;
    }
    ScrollBarTo(editor, bar, position);
    return true;
}

// Leaves a margin as wide as a window's frame.
void WsScrollToRect(const RECT& rect) {
    // The sheet point now at the editor's top left corner. With position 0, this point at x = 500,
    // rect.left at 300 and a frame of 4, the new position is -204: the sheet moves 204 to the
    // right and the rectangle begins 4 pixels inside the editor.
    const POINT corner = MapPoint(WsGetEditor(), WsGetWorksheet(), {0, 0});
    const POINT position = WsGetScrollPos();
    WsScrollTo(position.x + rect.left - corner.x - GetSystemMetrics(SM_CXFRAME),
               position.y + rect.top - corner.y - GetSystemMetrics(SM_CYFRAME));
}

// The outer size of an editor window that has room for the rectangle, with frame, caption and
// scroll bars counted in. A `widthLimit` of 0 lifts the limit on the height as well.
SIZE SizeAround(const RECT& rect, int widthLimit) {
    SIZE size{Width(rect) + 2 * GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXVSCROLL) + kFitMargin,
              Height(rect) + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) +
                  GetSystemMetrics(SM_CYHSCROLL) + kFitMargin};
    if (widthLimit == 0)
        return size;
    const bool smallScreen =
        GetSystemMetrics(SM_CXSCREEN) <= kSmallScreen.cx && GetSystemMetrics(SM_CYSCREEN) <= kSmallScreen.cy;
    return {std::min<int>(size.cx, widthLimit),
            std::min<int>(size.cy, smallScreen ? kTallestFitOnSmallScreen : kTallestFit)};
}

// Keeps no data of its own. The scroll position lives in the window's scroll bars, and the free
// functions below find the editor as the worksheet's parent.
class ProjectEditor : public Window {
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_CREATE: return OnCreate();
        case WM_SETFOCUS: return OnSetFocus(wParam);
        case WM_COMMAND: return SendMessageA(WsGetWorksheet(), message, wParam, lParam);
        case WM_HSCROLL: return WsScroll(window(), SB_HORZ, wParam);
        case WM_VSCROLL: return WsScroll(window(), SB_VERT, wParam);
        case WM_INITMENUPOPUP: return RemoveCloseItem();
        case WM_CLOSE: return 0;  // the editor stays for as long as the frame
        default: return Default(message, wParam, lParam);
        }
    }

    LRESULT OnCreate() {
        SetScrollRange(window(), SB_HORZ, -kSheetCentre, kSheetCentre, TRUE);
        SetScrollRange(window(), SB_VERT, -kSheetCentre, kSheetCentre, TRUE);
        const RECT client = ClientRect(window());
        // Centres the sheet to match the bars, which start at 0 in the middle of their range. A
        // client area 600 wide and an extent of 2000 would give -700.
        const POINT corner{(client.right - kSheetExtent) / 2, (client.bottom - kSheetExtent) / 2};
        // The border is added to the outer size, so that the sheet's client area measures
        // kSheetExtent each way.
        UtCreateWindow(kWorksheetClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER,
                       {corner.x, corner.y, corner.x + kSheetExtent + 2 * GetSystemMetrics(SM_CXBORDER),
                        corner.y + kSheetExtent + 2 * GetSystemMetrics(SM_CYBORDER)},
                       window());
        return 0;
    }

    LRESULT OnSetFocus(WPARAM before) {
        Default(WM_SETFOCUS, before, 0);  // makes this the active MDI child
        SetFocus(WsGetWorksheet());
        return 0;
    }

    LRESULT RemoveCloseItem() {
        const HMENU menu = GetSystemMenu(window(), FALSE);
        // Succeeds just once, as the item is gone afterwards. The separator is deleted by
        // position, so without this condition each opening of a menu would take away another item.
        if (DeleteMenu(menu, SC_CLOSE, MF_BYCOMMAND)) {
            DeleteMenu(menu, kCloseSeparatorPosition, MF_BYPOSITION);
            DrawMenuBar(window());
        }
        return 0;
    }
};

}  // namespace

LRESULT CALLBACK WsProjectWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<ProjectEditor>(window, message, wParam, lParam);
}

HWND WsGetEditor() {
    return WsGetWorksheet() ? GetParent(WsGetWorksheet()) : nullptr;
}

void WsActivateEditor() {
    SendMessageA(AppMdiClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(WsGetEditor()), 0);
}

void WsRestoreEditor(bool activate) {
    if (IsIconic(WsGetEditor()))
        SendMessageA(AppMdiClient(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(WsGetEditor()), 0);
    else
        InvalidateRect(WsGetWorksheet(), nullptr, FALSE);
    if (activate)
        WsActivateEditor();
}

POINT WsGetScrollPos() {
    return {GetScrollPos(WsGetEditor(), SB_HORZ), GetScrollPos(WsGetEditor(), SB_VERT)};
}

void WsScrollTo(int horizontal, int vertical) {
    ScrollBarTo(WsGetEditor(), SB_HORZ, horizontal);
    ScrollBarTo(WsGetEditor(), SB_VERT, vertical);
}

void WsBringToForeground() {
    SendMessageA(AppFrame(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    SendMessageA(WsGetEditor(), WM_SYSCOMMAND, SC_RESTORE, 0);
    SetForegroundWindow(AppFrame());
    BringWindowToTop(WsGetEditor());
    // The editor passes the focus on to the worksheet in OnSetFocus.
    SetFocus(WsGetEditor());
}

void WsFitEditorToRect(const RECT& rect, bool resize, int widthLimit) {
    if (IsRectEmpty(&rect))
        return;  // an empty worksheet would shrink the editor to nothing and scroll it to the far corner
    if (resize) {
        const SIZE size = SizeAround(rect, widthLimit);
        PlaceWindow(WsGetEditor(), {0, 0, size.cx, size.cy});
    }
    WsScrollToRect(rect);
    RedrawWindow(WsGetEditor(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void WsApplyZoom() {
    // Comes first, for the objects' rectangle is wanted at the new zoom. Without inputs and
    // outputs, or without rule blocks, no scrolling follows.
    Worksheet::Get()->ApplyZoom();
    if (!AppProject().inputsAndOutputs().empty() && !AppProject().ruleBlocks().empty())
        WsScrollToRect(WsGetObjectsRect());
}

}  // namespace qv
