/*
 * Connects the undo history with the Undo command, its menu item and button, and a dialog that
 * lists the steps. The history itself belongs to the model and is read afresh through AppProject()
 * at each call. The dialog only displays: it fills its list once, grows to fit the longest line
 * and paints its arrow between two labels.
 */
#include "shell/objects/undo_command.h"

#include <algorithm>

#include "model/records/project.h"
#include "platform/kestil/frame.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/picture.h"
#include "resources/ids/commands.h"
#include "resources/ids/objects.h"
#include "shell/services/app.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

// The list of steps, beside an arrow that runs from the newest down to the oldest.
class HistoryDialog final : public Dialog {
public:
    HistoryDialog() : Dialog("UNDO") {}

private:
    bool OnInit() override {
        // Without this entry the system menu and the title bar offer no way to close, which leaves
        // the OK button.
        RemoveMenu(GetSystemMenu(window(), FALSE), SC_CLOSE, MF_BYCOMMAND);
        FillList();
        return true;
    }

    void FillList() const {
        for (const std::string& line : UndoDescribe(AppProject()))
            List(IDC_UNDO_STEPS).Add(line);
        const HWND list = Item(IDC_UNDO_STEPS);
        const int widest = FitScrollWidth(list);
        // Negative when the lines already fit, and Widen then does nothing. Lines of 500 pixels in
        // a client area of 300 ask for 200 more.
        Widen(widest - Width(ClientRect(list)));
    }

    // Makes room for the long lines that frame a group, as far as the screen allows.
    void Widen(int wanted) const {
        MONITORINFO monitor{.cbSize = sizeof monitor};
        GetMonitorInfoA(MonitorFromWindow(window(), MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT dialog = WindowRect(window());
        // A dialog 400 wide on a work area of 1000 grows by at most 600. This cap also keeps the
        // lower bound of the clamp below from exceeding the upper one, which std::clamp requires.
        const int extra = std::min(wanted, Width(monitor.rcWork) - Width(dialog));
        if (extra <= 0)
            return;
        const RECT list = RectInParent(Item(IDC_UNDO_STEPS));
        const RECT ok = RectInParent(Item(IDOK));
        UtResizeWindow(Item(IDC_UNDO_STEPS), Width(list) + extra, Height(list));
        UtMoveWindow(Item(IDOK), {ok.left + extra, ok.top});
        const LONG width = Width(dialog) + extra;
        // Half of the growth goes to each side, unless that would leave the work area. With the
        // left edge at 100 and 300 more pixels, -50 becomes 0 on a work area that starts at 0.
        const LONG left = std::clamp(dialog.left - extra / 2, monitor.rcWork.left, monitor.rcWork.right - width);
        PlaceWindow(window(), {left, dialog.top, left + width, dialog.bottom});
    }

    bool OnCommand(int id, int) override {
        if (id == IDOK)
            End(IDOK);
        return id == IDOK;
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        if (message != WM_PAINT)
            return std::nullopt;
        // The temporary paint context lasts until PaintArrow has returned.
        PaintArrow(PaintDc(window()));
        return 0;
    }

    void PaintArrow(HDC dc) const {
        const RECT oldest = RectInParent(Item(IDC_UNDO_OLDEST));
        const SIZE size = PictureSize(arrowHead_.get());
        // The head stands on the lower label, flush with its right edge. If that edge is at 60 and
        // the head is 9 wide, the corner is at 51 and the shaft at 55, running up to the bottom of
        // the upper label.
        const POINT corner{oldest.right - size.cx, oldest.top - size.cy};
        DrawPicture(dc, arrowHead_.get(), corner);
        const LONG shaft = corner.x + size.cx / 2;
        DrawLine(dc, {shaft, corner.y}, {shaft, RectInParent(Item(IDC_UNDO_NEWEST)).bottom});
    }

    const UniqueBitmap arrowHead_ = UtLoadBitmap("BMP_DOWNARROW");
};

}  // namespace

UndoResult UndoRunCommand() {
    // An empty result tells the caller that nothing was undone.
    if (!UndoIsAvailable(AppProject()) || AppProject().limits().IsDebugging())
        return {};
    return UndoPerform(AppProject());
}

void UndoUpdateUi() {
    const bool available = UndoIsAvailable(AppProject());
    MenuEnableItem(MENUIDX_EDIT, IDM_UNDO, available);
    SetToolBarInfo(IDM_UNDO, available ? ToolState::Enabled : ToolState::Disabled);
}

void UndoShowDialog() {
    HistoryDialog().RunModal(AppFrame());
}

}  // namespace qv
