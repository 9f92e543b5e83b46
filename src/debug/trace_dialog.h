// The modeless dialog that records the inputs and outputs of a run, on the PC or on the target.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

// Returns the dialog, or null when it did not open.
HWND TraceOpenDialog(const std::string& projectPath);
void TraceCloseDialog();

// Whether the trace is taken on the target.
bool TraceGetTargetOption();

// Pauses (false) or resumes (true) the dialog's polling around modal work.
void TraceSetTimer(bool running);

// Makes a dialog that traces on the target read its settings again.
void TraceRefreshDialog();

}  // namespace qv
