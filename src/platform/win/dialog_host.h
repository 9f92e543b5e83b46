#pragma once

#include "platform/win/dialog.h"
#include "platform/win/window.h"

namespace qv {

// An MDI child whose client area is a dialog, which is usually a member of the derived class. Messages passed on to
// Default keep the dialog as large as the client area, give the focus back to the control that last had it, and
// claim the right clicks on the dialog's controls for the dialog.
class DialogHost : public Window {
protected:
    // Creates the dialog from a template with CHILD_STYLE; call it in WM_CREATE.
    void Host(Dialog& dialog);
    // The size of this window when its client area has the given size.
    SIZE WindowSizeFor(SIZE client) const;
    // Enlarges the window where it stands, in either direction, until its client area holds the given size.
    void GrowToHold(SIZE client);
    // The dialog's size as its template gives it.
    SIZE templateSize() const { return templateSize_; }
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The control that gets the focus when the one that last had it is gone: this one gives the first tab stop.
    virtual HWND FirstControl() const;

private:
    void TakeClick();
    void RememberFocus();
    void RestoreFocus();

    HWND dialog_ = nullptr;
    HWND focus_ = nullptr;
    SIZE templateSize_{};
};

}  // namespace qv
