#pragma once

#include <windows.h>

#include <string>

namespace qv {

// Opens a document with the program that is registered for it, or starts a program. False when Windows cannot.
bool ShellOpen(HWND owner, const std::string& file, const char* arguments = nullptr);

// What became of a help page: opened, not there, or there but opened by no browser.
enum class HelpResult { Opened, Missing, NotOpened };

struct HelpOpening {
    HelpResult result = HelpResult::Opened;
    std::string page;  // the file that was asked for
};

// Today's Windows has no viewer for .HLP files, so this opens the HTML page of the same name in the browser:
// HELP_CONTEXT at the anchor `context`, HELP_QUIT not at all, any other command at the top.
HelpOpening OpenHelpPage(HWND owner, const std::string& helpFile, UINT command, int context);

}  // namespace qv
