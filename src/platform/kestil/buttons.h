// Owner-drawn picture buttons (BS_OWNERDRAW), as the editors' tool bars have them.
#pragma once

#include "platform/kestil/export.h"

namespace qv {

enum class ButtonKind {
    Plain = 0,    // always has a face
    ToolBar = 1,  // flat until the mouse is over it; can stay pressed
};

enum class ButtonType { Normal, Hot, Pushed, Pressed, Disabled, DisabledPressed };

// For WM_DRAWITEM. `pressed` is the caller's own state of a toggle.
KESTIL_API ButtonType GetButtonType(const DRAWITEMSTRUCT& item, ButtonKind kind, bool pressed);
// The picture comes from UtLoadBitmap; the caller chooses its _GRAY or _PRESSED variant.
KESTIL_API void DrawButton(const DRAWITEMSTRUCT& item, ButtonType type, HBITMAP picture, ButtonKind kind);

// Called once, gives a control a tip and, under the mouse, a text in the status line. A tool-bar button also lights up,
// and counts a double click as two clicks, unless it has BS_NOTIFY and so asks for BN_DOUBLECLICKED. The control may be
// destroyed inside its own click.
KESTIL_API void SubclassButton(HWND control, HINSTANCE resources, UINT statusTextId, UINT tipTextId,
                               bool toolBarButton = true);
// A separator to the right of the button, drawn into `dc` if the dialog is being painted.
KESTIL_API void DrawToolBarLine(HWND dialog, HWND button, HDC dc = nullptr);
// The line under a tool bar that lies along the top of the dialog.
KESTIL_API void ToolBarUnderline(HWND dialog, HDC dc);

// Passes Esc to the edit's parent as WM_CHAR 27.
KESTIL_API void SubclassEditBox(HWND edit);

}  // namespace qv
