#include "platform/win/property_sheet.h"

#include <commctrl.h>

#include "platform/win/geometry.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/common.h"

namespace qv {
namespace {

// Windows labels the buttons in its own language, which need not be the program's.
void LabelButtons(HWND sheet) {
    SetDlgItemTextA(sheet, IDCANCEL, UtLoadString(IDS_BUTTON_CANCEL).c_str());
    SetDlgItemTextA(sheet, IDHELP, UtLoadString(IDS_BUTTON_HELP).c_str());
    SetDlgItemTextA(sheet, kApplyButtonId, UtLoadString(IDS_BUTTON_APPLY).c_str());
}

// A sheet has its final size only when it is about to be shown.
LRESULT CALLBACK CentreWhenShown(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_SHOWWINDOW && wParam) {
        RemoveWindowSubclass(sheet, CentreWhenShown, id);
        UtCenterWindow(sheet);
    }
    return DefSubclassProc(sheet, message, wParam, lParam);
}

// F1 anywhere in a sheet is the Help button of the page in front, whichever page holds the focus: a page shown by
// PSM_SETCURSEL leaves the focus where it was, on a page now hidden.
void ShowCurrentPageHelp(HWND sheet) {
    const HWND page = PropSheet_GetCurrentPageHwnd(sheet);
    if (!page)
        return;
    PSHNOTIFY notice{};
    notice.hdr.hwndFrom = sheet;
    notice.hdr.code = PSN_HELP;
    SendMessageA(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
}

constexpr UINT_PTR kCentreSubclass = 0;
constexpr UINT_PTR kHelpSubclass = 1;

// The tab control and the buttons belong to the sheet, whose owner would otherwise answer their F1 with help on
// the window behind.
LRESULT CALLBACK AnswerHelp(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_HELP) {
        ShowCurrentPageHelp(sheet);
        return TRUE;
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(sheet, AnswerHelp, id);
    return DefSubclassProc(sheet, message, wParam, lParam);
}

int CALLBACK OnSheetEvent(HWND sheet, UINT event, LPARAM) {
    if (event == PSCB_INITIALIZED) {
        LabelButtons(sheet);
        UtCenterWindow(sheet);
        SetWindowSubclass(sheet, CentreWhenShown, kCentreSubclass, 0);
        SetWindowSubclass(sheet, AnswerHelp, kHelpSubclass, 0);
    }
    return 0;
}

}  // namespace

PROPSHEETPAGEA PropertyPage::UtFillPropPage() {
    PROPSHEETPAGEA page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_HASHELP;
    page.hInstance = UtGetResInstance();
    page.pszTemplate = templateName();
    page.pfnDlgProc = PageProcedure;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

void PropertyPage::MarkChanged() const {
    PropSheet_Changed(GetParent(window()), window());
}

INT_PTR CALLBACK PropertyPage::PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PropertyPage* initialised = nullptr;
    if (message == WM_INITDIALOG)
        initialised = reinterpret_cast<PropertyPage*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
    return Dispatch(initialised, window, message, wParam, lParam);
}

std::optional<LRESULT> PropertyPage::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    // A text of several lines passes Esc on to its page; see SubclassEditBox.
    if (message == WM_CHAR && wParam == VK_ESCAPE)
        return SendMessageA(GetParent(window()), WM_COMMAND, IDCANCEL, 0);
    if (message == WM_HELP) {
        ShowCurrentPageHelp(GetParent(window()));
        return TRUE;
    }
    if (const auto answer = Dialog::Route(message, wParam, lParam); answer || message != WM_NOTIFY)
        return answer;
    switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
    case PSN_SETACTIVE: OnActivate(); return 0;
    case PSN_KILLACTIVE: return !OnLeave();
    case PSN_APPLY: return OnApply() ? PSNRET_NOERROR : PSNRET_INVALID;
    case PSN_RESET: OnCancel(); return 0;
    case PSN_HELP: OnHelp(); return 0;
    default: return std::nullopt;
    }
}

bool RunPropertySheet(HWND owner, const std::string& caption, const std::vector<PropertyPage*>& pages, int startPage,
                      ApplyButton apply) {
    std::vector<PROPSHEETPAGEA> descriptions;
    for (PropertyPage* page : pages)
        descriptions.push_back(page->UtFillPropPage());
    return RunPropertySheet(owner, caption, descriptions, startPage, apply);
}

bool RunPropertySheet(HWND owner, const std::string& caption, const std::vector<PROPSHEETPAGEA>& pages, int startPage,
                      ApplyButton apply) {
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP | PSH_NOCONTEXTHELP | PSH_USECALLBACK;
    if (apply == ApplyButton::Absent)
        header.dwFlags |= PSH_NOAPPLYNOW;
    header.hwndParent = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    header.hInstance = UtGetResInstance();
    header.pszCaption = caption.c_str();
    header.nPages = static_cast<UINT>(pages.size());
    header.nStartPage = startPage;
    header.ppsp = pages.data();
    header.pfnCallback = OnSheetEvent;
    const ModalOwnerScope modal(header.hwndParent);
    const INT_PTR result = PropertySheetA(&header);
    if (result == -1)
        UtInternalError("PropertySheet");
    return result > 0;
}

}  // namespace qv
