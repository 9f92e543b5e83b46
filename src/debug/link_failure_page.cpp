#include "debug/link_failure_page.h"

#include "engine/api/online_codes.h"
#include "platform/win/module.h"
#include "resources/ids/online_wizard.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

struct PageText {
    int control;
    UINT text;
};

constexpr PageText kTexts[] = {
    {IDC_LINKFAIL_HEADING, IDS_LINKFAIL_HEADING}, {IDC_LINKFAIL_CAUSE, IDS_LINKFAIL_CAUSE},
    {IDC_LINKFAIL_RESULT, IDS_LINKFAIL_RESULT},   {IDC_LINKFAIL_REMEDY, IDS_LINKFAIL_REMEDY},
    {IDC_LINKFAIL_STAMP, IDS_LINKFAIL_STAMP},     {IDC_LINKFAIL_CLOSE, IDS_LINKFAIL_CLOSE},
};

void SetIcon(HWND dialog, int control, LPCSTR icon) {
    SendDlgItemMessageA(dialog, control, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, icon)), 0);
}

}  // namespace

void LinkFailurePageSetUp(HWND dialog) {
    for (const PageText& text : kTexts)
        SetDlgItemTextA(dialog, text.control, UtLoadString(text.text).c_str());
    SetIcon(dialog, IDC_LINKFAIL_ICON, IDI_WARNING);
    SetIcon(dialog, IDC_LINKFAIL_STAMP_ICON, IDI_INFORMATION);
    // Until PC and target hold the same project, leaving online debugging asks how to bring them together.
    const bool stampDiffers = Engine().TSOnline(dialog, ONL_STAMPDIFFERS, 0) != 0;
    for (const int control : {IDC_LINKFAIL_STAMP_ICON, IDC_LINKFAIL_STAMP})
        ShowWindow(GetDlgItem(dialog, control), stampDiffers ? SW_SHOWNA : SW_HIDE);
}

}  // namespace qv
