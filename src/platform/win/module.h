// The state that each module (QVWIN, executer, Pendrel, Kestil) has of its own, its resources, and the one policy for
// calls that the program cannot do without: they end it, with code 8 after the internal-error box.
#pragma once

#include <windows.h>

#include <string>

#include "base/text.h"

namespace qv {

constexpr int kExitInternalError = 8;
constexpr int kExitOutOfMemory = 9;

// `program` holds the pictures; `resources`, the language's library, holds strings, dialogs and menus. From this call
// on, a failed allocation ends the program with kExitOutOfMemory.
void UtSetInstances(HINSTANCE program, HINSTANCE resources);
HINSTANCE UtGetAppInstance();
HINSTANCE UtGetResInstance();

// The program file's folder, with its final backslash.
std::string UtGetAppDir();

// What ends the program after a fatal box; ExitProcess until one is set.
void UtSetFatalExitHook(void (*hook)(int exitCode));
[[noreturn]] void UtInternalError(const std::string& failedCall);
[[noreturn]] void UtOutOfMemory();

std::string UtLoadString(UINT id);
std::string UtLoadString(HINSTANCE library, UINT id);
// The string as a format for the arguments.
std::string UtFormatString(UINT id, const FormatArguments& arguments);
HMENU UtLoadMenu(const char* name);
// A null instance means the system's cursors.
HCURSOR UtLoadCursor(HINSTANCE instance, const char* name);

void UtSetDecimalSeparator(char separator);
char UtGetDecimalSeparator();
// Format, with the last '.' replaced by the user's decimal separator.
std::string UtFormatLocal(const char* format, ...) QV_PRINTF(1, 2);

// The help file that dialogs open for their help context.
void UtSetHelpFile(const std::string& path);
const std::string& UtGetHelpFile();
void UtShowHelp(HWND owner, int context);
// Opens a page of the help (see OpenHelpPage); a page that is not there, or that no browser opens, is named in a box.
bool UtWinHelp(HWND owner, const std::string& helpFile, UINT command, int context);

// True while another program is in charge. Boxes are then system-modal, so that they are seen.
bool UtIsRemoteControlled();
void UtSetRemoteControlled(bool controlled);

// Both give the button that was pressed. A caption id of 0 gives no caption.
int UtMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style);
int UtMessageBoxId(HWND owner, UINT style, UINT captionId, UINT textId, const FormatArguments& arguments = {});

// Says in English, for want of any text to load, that a language's library is missing.
void UtReportMissingResources(const std::string& path);

// QVWIN's boxes under their usual caption and icon.
void ShowWarning(HWND owner, UINT textId, const FormatArguments& arguments = {});
bool AskYesNo(HWND owner, UINT textId, const FormatArguments& arguments = {});
void ShowInformation(HWND owner, UINT textId, const FormatArguments& arguments = {});
void ShowError(HWND owner, UINT textId, const FormatArguments& arguments = {});

}  // namespace qv
