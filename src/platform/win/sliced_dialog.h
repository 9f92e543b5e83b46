#pragma once

#include "platform/win/dialog.h"

namespace qv {

// A modal dialog that does long work in slices, so that it still paints and its buttons still answer.
class SlicedDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    // Does one small piece of the work. False when nothing is left to do, which ends the dialog with IDOK.
    virtual bool Step() = 0;
    // Called after each slice.
    virtual void ShowProgress() = 0;

    // Ends the dialog with IDCANCEL; no step follows. Esc does the same.
    void Stop();

    std::optional<LRESULT> Route(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void RunSlice();
    void Finish(INT_PTR result);

    bool finished_ = false;
};

}  // namespace qv
