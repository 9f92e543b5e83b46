// What is wrong with a dialog as it stands on the screen: texts cut off, controls outside their dialog, controls that
// cover one another. It works on a dialog of this process and on one of the program, and it looks into the pages of
// a property sheet. Only visible controls count, so a wizard's other pages and hidden alternatives are left out.
//
//     EXPECT_EQ(LayoutFaults(WaitForDialog(IDC_DOC_SECTION_LIST)), std::vector<std::string>{});
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win/handles.h"

namespace qv::test {

struct LayoutRules {
    bool controlsPlaceThemselves = false;  // the window sizes its controls, so they may reach outside the template
    bool controlsTakeTurns = false;        // controls that share a place, of which the window shows one
};

// The shell font of the program's dialogs, at the screen's resolution.
UniqueFont ShellDialogFont();

// Measured in the shell font of the program's dialogs.
std::vector<std::string> LayoutFaults(HWND dialog, const LayoutRules& rules = {});
// Measured in the font given, which a dialog of this process has chosen itself.
std::vector<std::string> LayoutFaults(HWND dialog, HFONT font, const LayoutRules& rules = {});

// What of a window's visible children cannot be seen through `view`, which is the window itself or an ancestor that
// shows a part of it (as the project editor shows a part of its worksheet): children that reach outside the view's
// client area, and children that cover one another.
//
//     EXPECT_EQ(HiddenChildren(Frame().Child("MDIClient")), std::vector<std::string>{});
std::vector<std::string> HiddenChildren(HWND window, HWND view = nullptr);

}  // namespace qv::test
