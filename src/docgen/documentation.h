// The generator of a project's RTF documentation.
#pragma once

#include <windows.h>

namespace qv {

// Reads the generator's settings from the user's profile.
void DocLoadSettings();

// Runs the dialog DOC_CONFIG.
void DocShowDialog(HWND owner);

// Releases the library with the documentation's texts, if the generator has loaded one.
void DocFreeResources();

}  // namespace qv
