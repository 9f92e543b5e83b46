// The exports of Pendrel.dll, the library that keeps revisions of a project and writes RTF documents. Programs bind
// them by ordinal (pendrel.def). Texts are zero-terminated, in the ANSI code page.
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

// The RTF writer, which keeps one document open at a time. Its codes are in docwriter/api/rtf_codes.h. The texts are
// written as they stand: a caller escapes project texts with RtfEscape.

// Starts the document as a copy of the template without its final '}'. Nonzero on success; the boxes of a failure
// belong to the owner.
BOOL PendrelInitRTF(HWND owner, const char* templatePath, const char* outputPath);
// Closes the document. Nonzero when every byte of it was written; otherwise it has said so.
BOOL PendrelEndRTF();
// The text, a paragraph mark and a plain paragraph.
void PendrelWriteTitle(const char* text);
// The text and a line end; nothing for null.
void PendrelWriteText(const char* text);
void PendrelSetBlockFmt(int alignment);
// 1 to 255 paragraph marks.
void PendrelSetParagraph(int count);
// Begins a table row of a layout.
void PendrelDefTabSize(int layout, DWORD flags);
void PendrelDefRBTabSize(int layout, DWORD flags, int inputs, int outputs);
void PendrelSetTabText(int cell, const char* text);
void PendrelSetStyleFmt(int style);
// Links the BMP file with a picture field, or embeds it. 0, or -1 when it cannot be embedded.
int PendrelWriteBitmap(const char* path, BOOL link);
// Joins two BMP files side by side or one above the other. Nonzero on success; the output exists only then.
BOOL PendrelAddBitmap(const char* first, const char* second, const char* output, BOOL sideBySide);
// Copies a file into the document after the style "Text". Nonzero on success.
BOOL PendrelTerminology(const char* path);

}  // extern "C"
