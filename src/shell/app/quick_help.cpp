#include "shell/app/quick_help.h"

#include "base/scope.h"
#include "platform/kestil/files.h"
#include "platform/kestil/profile.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "platform/win/picture.h"
#include "resources/ids/frame.h"
#include "shell/services/app_state.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr UINT_PTR kCloseTimer = 10;
constexpr UINT kCloseDelayMs = 1000;

// Ends with whether it is wanted again at the next start.
class QuickHelpDialog : public Dialog {
public:
    QuickHelpDialog() : Dialog("QUICK_HELP", HELP_FIRST_STEPS) {}

private:
    bool OnInit() override {
        const std::string path = UtGetAppDir() + "language\\splash.bmp";
        picture_.reset(GetNextBitmap(path));
        if (!picture_)
            ShowError(AppFrame(), IDS_SPLASH_MISSING, {ToLower(path)});
        SetChecked(IDC_QUICK_AGAIN, true);
        UtCenterWindow(window(), GetDesktopWindow());
        // Under remote control there may be nobody to close it.
        if (UtIsRemoteControlled())
            SetTimer(window(), kCloseTimer, kCloseDelayMs, nullptr);
        Focus(IDC_QUICK_CLOSE);
        return false;
    }

    bool OnCommand(int id, int) override {
        switch (id) {
        case IDC_QUICK_TOUR: QuickTour(window()); return true;
        case IDC_QUICK_START: OnHelp(); return true;
        case IDC_QUICK_CONTENTS: UtWinHelp(window(), AppHelpFile(), HELP_CONTENTS, 0); return true;
        case IDC_QUICK_CLOSE:
        case IDCANCEL: End(IsChecked(IDC_QUICK_AGAIN)); return true;
        default: return false;
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        switch (message) {
        case WM_PAINT: return Paint(PaintDc(window()));
        case WM_TIMER: return OnCommand(IDC_QUICK_CLOSE, 0);
        default: return std::nullopt;
        }
    }

    LRESULT Paint(HDC dc) const {
        if (!picture_)
            return 0;
        const RECT area = RectInParent(Item(IDC_QUICK_PICTURE));
        const SIZE size = PictureSize(picture_.get());
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
        BitBlt(dc, area.left + (Width(area) - size.cx) / 2, area.top + (Height(area) - size.cy) / 2, size.cx, size.cy,
               MemoryDc(picture_.get()), 0, 0, SRCCOPY);
        return 0;
    }

    UniqueBitmap picture_;
};

}  // namespace

void QuickHelpStart() {
    if (!PrefEdit().quickHelp)
        return;
    const ScopedValue greeting(App().greeting, true);
    const bool wantedAgain = QuickHelpDialog().RunModal(AppFrame()) != 0;
    // A client may have ended the program under the dialog, which has then given no answer.
    if (!AppFrame())
        return;
    PrefEdit().quickHelp = wantedAgain;
    PrefSaveQuickHelp();
}

void QuickTour(HWND owner) {
    const std::string file = GetRegCurrentUser(UserSlot::HelpFolder).value_or("") + "\\QVQUICK.HLP";
    UtWinHelp(owner, file, HELP_CONTEXT, GetRegBusiness() ? HELP_TOUR_BUSINESS : HELP_TOUR_TECHNICAL);
}

}  // namespace qv
