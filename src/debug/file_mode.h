// File mode replays the records of a data file into the kernel, under the control of the FILE dialog.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

// Asks for a data file unless one was stored, and opens the dialog at its first record.
// Returns false when the user cancelled or the file cannot be used.
bool FileModeStart();
void FileModeClose();

// Names the file that the next start or reload takes without asking.
void FileModeSetPath(const std::string& path);

// Makes the running file mode change to another file.
void FileModeReload();

// The FILE dialog, or null.
HWND FileModeGetWindow();

// Pauses (false) or resumes (true) a running play around modal work.
void FileModeSetTimer(bool running);

// For the time plots: the number of the record sent last (from 1), whether it breaks the sequence of the records
// before it, and the row label of any record.
int FileModeGetRecordNo();
bool FileModeGetJumpFlag();
std::string FileModeGetRecordLabel(int record);

}  // namespace qv
