#include "editors/rules/dos_dialog.h"

#include <utility>

#include "editors/rules/logic/dos_steps.h"
#include "model/records/project.h"
#include "platform/win/dialog.h"
#include "platform/win/geometry.h"
#include "platform/win/number_field.h"
#include "resources/ids/rule_blocks.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr int kDecimals = 3;

class DosDialog : public Dialog {
public:
    DosDialog(double dos, POINT at) : Dialog("DOSDLG"), dos_(dos), at_(at) {}

    double dos() const { return dos_; }

private:
    bool OnInit() override {
        value_.Attach(Item(IDC_DOS_VALUE), true);
        const HWND bar = Item(IDC_DOS_BAR);
        SetScrollRange(bar, SB_CTL, 0, kDosScrollRange, FALSE);
        SetScrollPos(bar, SB_CTL, DosDlgScrollPosition(dos_), TRUE);
        Write(dos_);
        Place();
        return true;
    }

    // Beside the point, but wholly on the screen when it is near the right or lower edge.
    void Place() const {
        const RECT rect = WindowRect(window());
        const int width = Width(rect);
        const int height = Height(rect);
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        int y = at_.y;
        if (y >= screenHeight - height)
            y = screenHeight - height;
        int x = at_.x - width / 2;
        if (x >= screenWidth - width)
            x = screenWidth - width;
        UtMoveWindow(window(), {x, y});
    }

    bool OnCommand(int id, int) override {
        switch (id) {
        case IDOK:
            // Enter in the field only takes the value. The field reports it before OK comes, and by then the
            // focus has moved to OK.
            if (std::exchange(enterInField_, false) || GetFocus() == Item(IDC_DOS_VALUE)) {
                TakeValue();
                return true;
            }
            End(IDOK);
            return true;
        case IDCANCEL: End(IDCANCEL); return true;
        default: return false;
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) override {
        switch (message) {
        case WM_HSCROLL: {
            const std::optional<double> moved = DosDlgScroll(dos_, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            if (!moved)
                return std::nullopt;
            Write(AppProject().limits().QuantiseDos(*moved));
            TakeValue();
            return 0;
        }
        case WMU_EDITCHANGED:
        case WMU_EDITENTER:
            if (static_cast<int>(wParam) != IDC_DOS_VALUE)
                return std::nullopt;
            // Only Enter reports while the field has the focus; leaving it reports when the focus has gone.
            enterInField_ = GetFocus() == Item(IDC_DOS_VALUE);
            TakeValue();
            return 0;
        case WM_CLOSE: End(IDCANCEL); return 0;
        default: return std::nullopt;
        }
    }

    void Write(double dos) {
        writing_ = true;
        value_.Show(dos, kDecimals);
        writing_ = false;
    }

    void TakeValue() {
        if (writing_ || Text(IDC_DOS_VALUE).empty())
            return;
        if (const std::optional<double> typed = value_.Read()) {
            const double held = AppProject().limits().QuantiseDos(*typed);
            if (held != *typed)
                Write(held);
            dos_ = held;
            Focus(IDOK);
        } else {
            MessageBeep(MB_OK);
            dos_ = 0;
            Write(0);
        }
        SetScrollPos(Item(IDC_DOS_BAR), SB_CTL, DosDlgScrollPosition(dos_), TRUE);
    }

    double dos_;
    POINT at_;
    NumberField value_;
    bool writing_ = false;
    bool enterInField_ = false;
};

}  // namespace

bool DosDlgShow(HWND owner, double& dos, const POINT* at) {
    POINT point{};
    if (at)
        point = *at;
    else
        GetCursorPos(&point);
    DosDialog dialog(dos, point);
    if (dialog.RunModal(owner) != IDOK)
        return false;
    dos = dialog.dos();
    return true;
}

}  // namespace qv
