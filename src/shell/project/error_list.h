// The error list: an MDI child that collects what reading a project and checking its structure found. It opens with
// its first line.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qv {

// Adds a finding in a line of the project file, with the arguments of its message. Message id 0 adds nothing.
void ErrListAddLine(unsigned line, unsigned messageId, const std::vector<std::string>& arguments = {});

// Adds an error or a warning about the project as a whole.
void ErrListAddMessage(bool isError, unsigned messageId);

void ErrListClose();
bool ErrListIsClosed();

LRESULT CALLBACK ErrListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
