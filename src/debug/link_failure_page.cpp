/*
 * Fills a dialog page with texts and icons that explain a failed link. The standard texts go in
 * first and a recorded serial fault then replaces some of them, so setup depends on that order.
 * The fault is kept in one variable of the namespace, which the setter writes and page setup only
 * reads, so a change shows the next time the page is set up.
 */
#include "debug/link_failure_page.h"

#include "base/text.h"
#include "engine/api/online_codes.h"
#include "model/records/project.h"
#include "platform/win/module.h"
#include "resources/ids/online_wizard.h"
#include "shell/services/app.h"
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

// An optional that holds 0 still counts as a fault; only nullopt clears it.
std::optional<std::size_t> serialFault;

// With a null module LoadIconA takes a predefined system icon, which is shared and must not be
// destroyed.
void SetIcon(HWND dialog, int control, LPCSTR icon) {
    SendDlgItemMessageA(dialog, control, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, icon)), 0);
}

void SetText(HWND dialog, int control, const std::string& text) {
    SetDlgItemTextA(dialog, control, text.c_str());
}

// The device answered, so neither a target nor the channel is to blame.
void ShowSerialFault(HWND dialog, std::size_t misfitValues) {
    // The title is not in kTexts, so without a serial fault it keeps the text it had.
    SetText(dialog, IDC_OLW_TITLE, UtLoadString(IDS_SERIALFAIL_TITLE));
    if (misfitValues) {
        SetText(dialog, IDC_LINKFAIL_HEADING, UtLoadString(IDS_SERIALFAIL_COUNT_HEADING));
        SetText(dialog, IDC_LINKFAIL_CAUSE,
                FormatText(UtLoadString(IDS_SERIALFAIL_COUNT_CAUSE), {misfitValues, AppProject().inputs().size()}));
    } else {
        SetText(dialog, IDC_LINKFAIL_HEADING, UtLoadString(IDS_SERIALFAIL_VALUE_HEADING));
        SetText(dialog, IDC_LINKFAIL_CAUSE, UtLoadString(IDS_SERIALFAIL_VALUE_CAUSE));
    }
    SetText(dialog, IDC_LINKFAIL_REMEDY, UtLoadString(IDS_SERIALFAIL_REMEDY));
}

}  // namespace

void LinkFailurePageSetUp(HWND dialog) {
    for (const PageText& text : kTexts)
        SetText(dialog, text.control, UtLoadString(text.text));
    if (serialFault)
        ShowSerialFault(dialog, *serialFault);
    SetIcon(dialog, IDC_LINKFAIL_ICON, IDI_WARNING);
    SetIcon(dialog, IDC_LINKFAIL_STAMP_ICON, IDI_INFORMATION);
    // Until PC and target hold the same project, leaving online debugging asks how to bring them together.
    const bool stampDiffers = !serialFault && Engine().TSOnline(dialog, ONL_STAMPDIFFERS, 0) != 0;
    // With a serial fault the && above stops early: the engine is not asked, and both controls are
    // hidden.
    for (const int control : {IDC_LINKFAIL_STAMP_ICON, IDC_LINKFAIL_STAMP})
        ShowWindow(GetDlgItem(dialog, control), stampDiffers ? SW_SHOWNA : SW_HIDE);
}

void LinkFailureSetSerialFault(std::optional<std::size_t> misfitValues) {
    serialFault = misfitValues;
}

}  // namespace qv
