// The spreadsheet's button bar: the tool bar, the header lines with their name tips, and the editor's popup menu.
#include "base/text.h"
#include "editors/rules/sheet_editor.h"
#include "editors/rules/spreadsheet.h"
#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/spreadsheet.h"
#include "shell/services/app.h"
#include "shell/services/frame.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

constexpr int kAddonItemPosition = 7;
constexpr POINT kMenuPoint{30, 60};  // where command 1002 opens the menu

// One flag serves all the bars, because they share the popup menu that MenuGetPopup returns. The
// first bar created with the add-on loaded inserts the item, and later bars find the flag set and
// leave the menu alone.
bool addonItemInserted = false;

}  // namespace

SheetBar::SheetBar()
    : tip_([this](POINT screenPoint) { return TipAt(screenPoint); }, FrameShowComment, FrameHideComment) {}

SheetBar::~SheetBar() = default;

SheetEditor* SheetBar::editor() const {
    return Window::From<SheetEditor>(GetParent(window()));
}

std::optional<std::string> SheetBar::TipAt(POINT screenPoint) const {
    const SheetEditor* sheet = editor();
    if (!sheet || GetActiveWindow() != AppFrame() || ActiveMdiChild(AppMdiClient()) != sheet->window())
        return std::nullopt;
    POINT point = screenPoint;
    ScreenToClient(window(), &point);
    const int H = sheet->geometry().rowHeight;
    // The names stand on the second header line, one row height below the tool bar. With a tool
    // bar of 28 and a row height of 16, top is 45 and y is accepted from 45 to 62.
    const int top = sheet->toolBarHeight() + H + 1;
    if (point.y < top || point.y > top + H + 1)
        return std::nullopt;
    // The header scrolls sideways with the table, so the scroll offset turns the window's x into
    // the table's x that NameAt expects.
    const auto name = sheet->geometry().NameAt(point.x + sheet->hpos());
    if (!name)
        return std::nullopt;
    const RuleBlock& block = sheet->block();
    return (name->input ? block.inputs : block.outputs)[name->index]->name;
}

LRESULT SheetBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    SheetEditor* sheet = editor();
    switch (message) {
    case WM_CREATE:
        if (sheet && sheet->block().project.limits().IsAddonLoaded() && !addonItemInserted) {
            InsertMenuA(MenuGetPopup(POPUP_SPREADSHEET), kAddonItemPosition, MF_BYPOSITION | MF_STRING, IDM_SSLEARNALL,
                        UtLoadString(IDS_SHEET_LEARN_ALL).c_str());
            addonItemInserted = true;
        }
        return 0;
    case WM_DESTROY: tip_.Cancel(); break;
    case WM_PAINT: {
        BufferedPaintDc dc(window());
        if (sheet)
            sheet->PaintHeader(dc, dc.area());
        toolBar_.DrawLines(dc);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_DRAWITEM: toolBar_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return 1;
    case WM_COMMAND:
        if (!sheet)
            return 0;
        // The menu command is replayed as a right click at a fixed point, so both ways of opening
        // the popup run the WM_RBUTTONUP case.
        if (LOWORD(wParam) == IDM_CONTEXTMENU) {
            SendMessageA(window(), WM_RBUTTONUP, 0, MAKELPARAM(kMenuPoint.x, kMenuPoint.y));
            return 0;
        }
        sheet->RunCommand(LOWORD(wParam));
        return 1;
    case WM_MOUSEMOVE:
        if (sheet && ActiveMdiChild(AppMdiClient()) == sheet->window())
            tip_.Arm(window());
        break;
    case WM_TIMER:
        if (wParam == HoverTip::kTimerId)
            tip_.OnTimer();
        return 0;
    case WM_LBUTTONUP:
        // Shift with the left button counts as a right click; a plain left click goes on to the
        // default handling.
        if (!(wParam & MK_SHIFT))
            break;
        [[fallthrough]];
    case WM_RBUTTONUP:
        if (sheet) {
            tip_.Cancel();
            const HMENU menu = MenuGetPopup(POPUP_SPREADSHEET);
            // The menu is shared between sheets, so its checks and grayed items are set for this
            // sheet just before it is shown.
            sheet->UpdatePopupMenu(menu);
            MenuTrackPopup(sheet->window(), menu, PointFrom(lParam));
        }
        return 0;
    default: break;
    }
    return Default(message, wParam, lParam);
}

// Clears only the flag and leaves the menu as it is. Call it when the popup menu has been loaded
// afresh; with the old menu still in use, the next bar created would insert the item a second
// time.
void SpsheetResetMenuState() {
    addonItemInserted = false;
}

LRESULT CALLBACK SpsheetButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<SheetBar>(window, message, wParam, lParam);
}

}  // namespace qv
