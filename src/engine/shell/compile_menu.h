// The generators' commands in QVWIN's menu and tool bar.
#pragma once

#include <windows.h>

#include "engine/api/shell_options.h"

namespace qv {

// Hangs the generators on their item of the Options menu, which is at `optionsPosition` in the frame's menu bar.
void InstallCompileMenu(HWND frame, int optionsPosition);

// Greys the generators that cannot serve the base type. Does nothing without a frame that has a menu.
void EnableGenerators(HWND frame, BaseType baseType);

}  // namespace qv
