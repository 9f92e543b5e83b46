// Inside Kestil: shares the frame's client area out.
#pragma once

#include <windows.h>

namespace qv {

enum class Furniture { ToolBar, StatusLine };

void AttachFrame(HWND frame, HWND mdiClient);
void DetachFrame();
// A bar keeps the height that it was created with. Null takes it away.
void SetFurniture(Furniture which, HWND bar);
void ShowFurniture(Furniture which, bool shown);

// A child window of one of Kestil's own classes, which is registered on first use.
HWND CreateFurniture(const char* className, WNDPROC procedure, const char* cursor, HWND frame, int height,
                     const void* params = nullptr);

}  // namespace qv
