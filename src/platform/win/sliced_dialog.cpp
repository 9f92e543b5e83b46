#include "platform/win/sliced_dialog.h"

namespace qv {
namespace {

// A timer is the one message that waits for all input and painting, and still comes while the dialog is covered.
constexpr UINT_PTR kSliceTimer = 1;
constexpr DWORD kSliceMs = 200;

}  // namespace

void SlicedDialog::Stop() {
    Finish(IDCANCEL);
}

std::optional<LRESULT> SlicedDialog::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kSliceTimer) {
        RunSlice();
        return 0;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        Stop();
        return 0;
    }
    // Enter must not make unfinished work look done.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
        return 0;
    if (message == WM_INITDIALOG)
        SetTimer(window(), kSliceTimer, USER_TIMER_MINIMUM, nullptr);
    return Dialog::Route(message, wParam, lParam);
}

void SlicedDialog::RunSlice() {
    // A step may show a box, whose message loop must not start another slice.
    KillTimer(window(), kSliceTimer);
    const DWORD start = GetTickCount();
    while (!finished_ && GetTickCount() - start < kSliceMs) {
        if (!Step())
            Finish(IDOK);
    }
    if (finished_)
        return;
    ShowProgress();
    SetTimer(window(), kSliceTimer, USER_TIMER_MINIMUM, nullptr);
}

void SlicedDialog::Finish(INT_PTR result) {
    if (finished_)
        return;
    finished_ = true;
    KillTimer(window(), kSliceTimer);
    End(result);
}

}  // namespace qv
