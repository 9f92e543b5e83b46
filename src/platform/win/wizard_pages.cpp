#include "platform/win/wizard_pages.h"

#include <algorithm>

#include "platform/win/geometry.h"
#include "platform/win/module.h"

namespace qv {
namespace {

void ShowControls(HWND dialog, const WizardPage& page, bool shown) {
    EnableControlRange(dialog, page.firstControl, page.lastControl, shown);
    for (int id = page.firstControl; id <= page.lastControl; ++id) {
        if (const HWND control = GetDlgItem(dialog, id))
            ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
    }
}

}  // namespace

void WizardPages::Show(HWND dialog, int page, int focusControl) {
    current_ = page;
    const WizardPage& shown = pages_[static_cast<size_t>(page)];
    for (const WizardPage& other : pages_) {
        if (&other != &shown)
            ShowControls(dialog, other, false);
    }
    ShowControls(dialog, shown, true);
    SetDlgItemTextA(dialog, descriptionControl_, UtLoadString(shown.descriptionId).c_str());
    if (focusControl != 0)
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, focusControl)), TRUE);
}

void EnableControlRange(HWND dialog, int first, int last, bool enable) {
    for (int id = first; id <= last; ++id) {
        if (const HWND control = GetDlgItem(dialog, id))
            EnableWindow(control, enable);
    }
}

void CenterOnClientArea(HWND dialog, HWND frame) {
    const RECT area = ClientRect(frame);
    const RECT size = WindowRect(dialog);
    UtMoveWindow(dialog, ToScreen(frame, {std::max(0, Width(area) - Width(size)) / 2,
                                          std::max(0, Height(area) - Height(size)) / 2}));
}

}  // namespace qv
