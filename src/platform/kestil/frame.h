// The frame's furniture: status line, tool bar and the docked tree. From InitStatusLine to DoneStatusLine, Kestil lays
// these and the MDI client out whenever the frame changes size.
#pragma once

#include <string>

#include "platform/kestil/export.h"

namespace qv {

// A field of the status line: one of these two, or a result of SLCreateUsrField. Calls for field 0 do nothing.
using StatusField = int;
constexpr StatusField kStatusMain = -1;
constexpr StatusField kStatusMode = -2;

enum class StatusText { Ready = 0, Reading = 1, Writing = 2 };

KESTIL_API void InitStatusLine(HWND frame, HWND mdiClient, int mainWidth, int modeWidth);
KESTIL_API void DoneStatusLine();
KESTIL_API void SLShow(bool shown);
KESTIL_API void SLSetDefText(StatusField field = kStatusMain, StatusText text = StatusText::Ready);
KESTIL_API void SLSetResText(HINSTANCE resources, StatusField field, UINT stringId);
// Colour 0 is the system's text colour. The text appears at once, also during a long computation.
KESTIL_API void SLSetText(StatusField field, const std::string& text, COLORREF colour = 0);
// Gives 0 while there is no status line.
KESTIL_API StatusField SLCreateUsrField(int width);
KESTIL_API void SLDestroyUsrField(StatusField field);
// The hook hears which menu item is highlighted; a null menu with item -1 means that the menu was closed.
KESTIL_API void SLSetMenuHook(void (*hook)(HMENU menu, int item));

// A temporary field of the status line.
class UserStatusField {
public:
    explicit UserStatusField(int width = 100) : field_(SLCreateUsrField(width)) {}
    UserStatusField(const UserStatusField&) = delete;
    UserStatusField& operator=(const UserStatusField&) = delete;
    ~UserStatusField() { SLDestroyUsrField(field_); }
    void SetText(const std::string& text, COLORREF colour = 0) const { SLSetText(field_, text, colour); }

private:
    StatusField field_;
};

enum class ToolState {
    Disabled = 1,
    Enabled = 4,   // stays pressed, if it was
    Active = 6,    // enabled and pressed
    Locked = 9,    // disabled and not pressed
    Inactive = 12  // enabled and not pressed
};

// The buttons post their command to the frame with lParam 0. With an add-on there is a button for it.
KESTIL_API void CreateToolBar(HWND frame, HMODULE addon);
KESTIL_API void DestroyToolBar();
KESTIL_API void ShowToolBar(bool shown);
// A command without a button is passed over.
KESTIL_API void SetToolBarInfo(int command, ToolState state);
// Adds a button for each code generator that the frame's menu offers.
KESTIL_API void SetToolBarCompile();

struct TreeViewInfo {
    int width = 0;
    bool shown = false;
};

// Docks a child of the frame at the left, with a splitter beside it. May be called from the tree's WM_SIZE.
KESTIL_API void SetTreeViewInfo(HWND tree, int width, bool shown);
KESTIL_API TreeViewInfo GetTreeViewInfo();
KESTIL_API void ShowTreeView(bool shown);

}  // namespace qv
