// The frame of a wizard whose pages share one dialog template: a page is a range of control ids, and the controls of
// all other pages are hidden and disabled, so that neither Tab nor a mnemonic reaches them.
#pragma once

#include <windows.h>

#include <span>

namespace qv {

struct WizardPage {
    int firstControl;  // ids without a control may lie in between
    int lastControl;
    int descriptionId;  // the string that explains the page
    int helpContext;
};

class WizardPages {
public:
    // `pages` is usually a constant table; it must outlive this object. The description of the page shown goes into
    // the static control `descriptionControl`.
    WizardPages(std::span<const WizardPage> pages, int descriptionControl)
        : pages_(pages), descriptionControl_(descriptionControl) {}

    // Shows and enables all controls of the page; disable single ones afterwards. `focusControl`, unless 0, gets the
    // focus, and an edit field's text is selected.
    void Show(HWND dialog, int page, int focusControl = 0);

    int current() const { return current_; }
    int helpContext() const { return pages_[static_cast<size_t>(current_)].helpContext; }

private:
    std::span<const WizardPage> pages_;
    int descriptionControl_;
    int current_ = 0;
};

// Enables or disables the controls `first`..`last` of a dialog.
void EnableControlRange(HWND dialog, int first, int last, bool enable);

// Centres a wizard on the client area of `frame`, but never left of or above its corner.
void CenterOnClientArea(HWND dialog, HWND frame);

}  // namespace qv
