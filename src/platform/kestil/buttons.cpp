/*
 * Gives buttons a hot state, a tool tip and a status text, and paints owner-drawn ones.
 * SubclassButton attaches the hints to the control, and HintProcedure follows the mouse and keeps
 * hotControl up to date. GetButtonType reads hotControl when the button is painted, and DrawButton
 * turns the resulting type into colours, so a change of the hot control also invalidates the
 * button. Apart from that, edit boxes can be made to pass Escape to their parent, and tool bars
 * get their lines here.
 */
#include "platform/kestil/buttons.h"

#include "platform/kestil/frame.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "platform/win/picture.h"
#include "platform/win/window.h"

namespace qv {
namespace {

struct Face {
    COLORREF fill;
    COLORREF border;
};
constexpr Face kHotFace{RGB(229, 241, 251), RGB(126, 180, 234)};
constexpr Face kPressedFace{RGB(204, 228, 247), RGB(27, 110, 194)};

// Allocated by SubclassButton, one per control, and freed by HintProcedure on WM_DESTROY.
struct ButtonHints {
    std::string status;
    std::string tipText;
    bool toolBarButton;
    HWND tip = nullptr;  // made when the mouse first comes: a window per button would make editors slow to open
};

// The control under the mouse.
HWND hotControl = nullptr;

Face FaceOf(ButtonType type, ButtonKind kind) {
    const COLORREF plain = GetSysColor(COLOR_BTNFACE);
    switch (type) {
    case ButtonType::Hot: return kHotFace;
    case ButtonType::Pushed:
    case ButtonType::Pressed: return kPressedFace;
    case ButtonType::DisabledPressed: return {plain, GetSysColor(COLOR_3DSHADOW)};
    // A tool bar button at rest has a border in its own fill colour, so no frame shows until the
    // mouse comes.
    default: return {plain, kind == ButtonKind::Plain ? GetSysColor(COLOR_3DSHADOW) : plain};
    }
}

HWND CreateTip(HWND control, std::string text) {
    const HWND tip = UtCreateWindow(TOOLTIPS_CLASSA, "", WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, {}, control);
    // TTF_IDISHWND makes uId a window handle, and TTF_SUBCLASS lets the tip watch that window's
    // mouse messages by itself, so none need relaying.
    TTTOOLINFOA tool{.cbSize = TTTOOLINFOA_V2_SIZE, .uFlags = TTF_IDISHWND | TTF_SUBCLASS, .hwnd = GetParent(control)};
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    return tip;
}

void MouseEnters(HWND control, ButtonHints& hints) {
    if (!hints.tip)
        hints.tip = CreateTip(control, hints.tipText);
    hotControl = control;
    // Windows sends WM_MOUSELEAVE once per request, so it is asked for again at each entry.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, control};
    TrackMouseEvent(&track);
    SLSetText(kStatusMain, hints.status);
    InvalidateRect(control, nullptr, FALSE);
}

void MouseLeaves(HWND control) {
    InvalidateRect(control, nullptr, FALSE);
    // The next button's WM_MOUSEMOVE may arrive before this one's WM_MOUSELEAVE. Then hotControl
    // is already the next button, and its status text must stay.
    if (hotControl != control)
        return;
    hotControl = nullptr;
    SLSetDefText();
}

LRESULT CALLBACK HintProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* const hints = reinterpret_cast<ButtonHints*>(data);
    switch (message) {
    case WM_MOUSEMOVE:
        if (hotControl != control)
            MouseEnters(control, *hints);
        break;
    case WM_MOUSELEAVE: MouseLeaves(control); break;
    case WM_LBUTTONDBLCLK:
        // Turns the second press of a double click into an ordinary press, so fast clicks on a
        // tool bar button all count. Buttons with BS_NOTIFY keep their double click.
        if (hints->toolBarButton && !(GetWindowLongA(control, GWL_STYLE) & BS_NOTIFY))
            message = WM_LBUTTONDOWN;
        break;
    case WM_ERASEBKGND:
        // Reports the background as erased: DrawButton fills the whole rectangle, and erasing
        // first would flicker.
        if (hints->toolBarButton)
            return 1;
        break;
    case WM_DESTROY:
        // Clears hotControl if it is this control, so that it does not keep the handle of a
        // destroyed window.
        MouseLeaves(control);
        if (hints->tip)
            DestroyWindow(hints->tip);
        RemoveWindowSubclass(control, HintProcedure, 0);
        delete hints;
        break;
    }
    // The click may destroy the control, so this must be the last thing done.
    return DefSubclassProc(control, message, wParam, lParam);
}

LRESULT CALLBACK EscapeProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (wParam == VK_ESCAPE) {
        switch (message) {
        // Asks the dialog manager to leave Escape to the edit box instead of treating it as
        // Cancel. The key press is then swallowed, and the character that follows goes to the
        // parent.
        case WM_GETDLGCODE: return DLGC_WANTMESSAGE;
        case WM_KEYDOWN: return 0;
        case WM_CHAR: return SendMessageA(GetParent(edit), WM_CHAR, VK_ESCAPE, lParam);
        }
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

ButtonType GetButtonType(const DRAWITEMSTRUCT& item, ButtonKind kind, bool pressed) {
    // The order of the checks decides: disabled comes before held down, held down before latched,
    // and latched before hot. A latched button under the mouse is thus drawn as Pressed, not Hot.
    pressed = pressed && kind == ButtonKind::ToolBar;
    if (item.itemState & ODS_DISABLED)
        return pressed ? ButtonType::DisabledPressed : ButtonType::Disabled;
    if (item.itemState & ODS_SELECTED)
        return ButtonType::Pushed;
    return pressed ? ButtonType::Pressed : item.hwndItem == hotControl ? ButtonType::Hot : ButtonType::Normal;
}

void DrawButton(const DRAWITEMSTRUCT& item, ButtonType type, HBITMAP picture, ButtonKind kind) {
    const Face face = FaceOf(type, kind);
    FillSolid(item.hDC, item.rcItem, face.fill);
    RECT inner = item.rcItem;
    // The picture and the focus rectangle move by one pixel while the button is held down; the
    // face and border stay.
    if (type == ButtonType::Pushed)
        OffsetRect(&inner, 1, 1);
    DrawPictureCentred(item.hDC, picture, inner);
    FrameSolid(item.hDC, item.rcItem, face.border);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        InflateRect(&inner, -1, -1);
        DrawFocusRect(item.hDC, &inner);
    }
}

void SubclassButton(HWND control, HINSTANCE resources, UINT statusTextId, UINT tipTextId, bool toolBarButton) {
    auto* const hints =
        new ButtonHints{UtLoadString(resources, statusTextId), UtLoadString(resources, tipTextId), toolBarButton};
    SetWindowSubclass(control, HintProcedure, 0, reinterpret_cast<DWORD_PTR>(hints));
}

void DrawToolBarLine(HWND dialog, HWND button, HDC dc) {
    constexpr int kGap = 3;
    if (!dc)
        return DrawToolBarLine(dialog, button, ClientDc(dialog));
    const RECT rect = RectInParent(button);
    // A button from x = 4 to 26 gets its line at 29, within the gap before a next group at 36. A
    // hidden button gets none.
    if (IsWindowVisible(button))
        FillSolid(dc, {rect.right + kGap, rect.top + 1, rect.right + kGap + 1, rect.bottom - 1},
                  GetSysColor(COLOR_3DSHADOW));
}

void ToolBarUnderline(HWND dialog, HDC dc) {
    // Three pixels below the tool bar buttons, which BitmapToolBar places from y = 3 to 25.
    constexpr int kLineY = 28;
    FillSolid(dc, {0, kLineY, ClientRect(dialog).right, kLineY + 1}, GetSysColor(COLOR_3DSHADOW));
}

void SubclassEditBox(HWND edit) {
    SetWindowSubclass(edit, EscapeProcedure, 0, 0);
}

}  // namespace qv
