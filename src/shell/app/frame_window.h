// The MDI frame: its creation, its messages and its end.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qv {

LRESULT CALLBACK FrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The frame is hidden to begin with.
HWND FrameCreate();

// Gives the user the chance to save, releases the libraries and ends the process.
[[noreturn]] void FrameFatalExit(int exitCode);

// The project that was open when the frame closed for a restart, if it has a file.
std::optional<std::string> FrameTakeProjectToReopen();

// Gives the tree and the project editor the places they have at start.
void FrameResetWorkspace();

}  // namespace qv
