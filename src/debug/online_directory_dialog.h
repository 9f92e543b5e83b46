// ONLINE_DIRECTORY: the folder through which the shared-folder channel reaches its targets.
#pragma once

#include <windows.h>

namespace qv {

void OnlineDirectoryRun(HWND owner);

}  // namespace qv
