// The exports of Pendrel.dll, the library that keeps revisions of a project and writes RTF documents.
#pragma once

#include <windows.h>

extern "C" {

// Loads RPENDREL.DLL from the language folder. Reports a missing file itself, and then keeps the texts it had.
BOOL PendrelSetResPath(const char* folder);

// The owner of Pendrel's dialogs and the receiver of its CTLM_ messages. Returns the window.
HWND PendrelSetMainWindow(HWND window);

// Nonzero when the command was Pendrel's: IDM_REVISIONS runs the revision dialog.
BOOL PendrelEvaluateCommand(WPARAM wParam, LPARAM lParam);

// The frame's answer to CTLM_QUERYPRJNAME.
void PendrelSetPrjName(const char* projectPath);

// The revision file that the revision dialog opens when it starts next.
void PendrelSetRevFileName(const char* path);

}  // extern "C"
