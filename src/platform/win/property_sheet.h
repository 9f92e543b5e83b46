#pragma once

#include <windows.h>
#include <prsht.h>

#include <vector>

#include "platform/win/dialog.h"

namespace qv {

// A page's template has PAGE_STYLE and a CAPTION. A page that was never shown gets none of these calls.
class PropertyPage : public Dialog {
public:
    using Dialog::Dialog;

    // The description that a property sheet makes this page from.
    PROPSHEETPAGEA UtFillPropPage();

protected:
    virtual void OnActivate() {}
    // Before another page is shown and before OK. False keeps this one in front.
    virtual bool OnLeave() { return true; }
    // OK or Apply. False keeps the sheet open and shows this page.
    virtual bool OnApply() { return true; }
    virtual void OnCancel() {}
    // Enables the sheet's Apply button.
    void MarkChanged() const;

private:
    static INT_PTR CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> Route(UINT message, WPARAM wParam, LPARAM lParam) final;
};

enum class ApplyButton { Absent, Present };
constexpr int kApplyButtonId = 0x3021;

// A modal sheet with OK, Cancel and Help, centred on its owner. True after OK.
bool RunPropertySheet(HWND owner, const std::string& caption, const std::vector<PropertyPage*>& pages,
                      int startPage = 0, ApplyButton apply = ApplyButton::Absent);
// The same for pages of which some come from another module.
bool RunPropertySheet(HWND owner, const std::string& caption, const std::vector<PROPSHEETPAGEA>& pages,
                      int startPage = 0, ApplyButton apply = ApplyButton::Absent);

}  // namespace qv
