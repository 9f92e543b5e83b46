// Generate: the whole run from the dialog's command to the finished document.
#pragma once

#include <windows.h>

#include <functional>

namespace qv {

// `saveSettings` takes the dialog's choices into the settings and stores them; `endDialog` closes the dialog once the
// document has been started. Every failure has been shown when it returns.
void DocGenerate(HWND dialog, int language, const std::function<void()>& saveSettings,
                 const std::function<void()>& endDialog);

}  // namespace qv
