// The two dialogs that generate the skeleton of a project into AppProject().
#pragma once

#include <windows.h>

namespace qv {

// Runs GENERATE_PROJECT, which fills the new, empty project. True when it ended with OK.
bool PrjGenShow(HWND frame);

// Runs the project wizard WIZARD. When the user asks for a new project it sends the frame IDM_NEW, which must then
// neither ask about saving nor show GENERATE_PROJECT. True when it generated something.
bool PrjWizShow(HWND frame);

}  // namespace qv
