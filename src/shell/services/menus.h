// The menu bar and the two resources that hold the context menus.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace qv {

// The menus of the menu bar. Libraries may insert menus of their own, so these are not positions.
enum MenuIndex {
    MENUIDX_FILE,
    MENUIDX_EDIT,
    MENUIDX_VIEW,
    MENUIDX_DEBUG,
    MENUIDX_ANALYZER,
    MENUIDX_OPTIONS,
    MENUIDX_WINDOW,
    MENUIDX_HELP,
};
constexpr int kMenuCount = 8;

// The submenus of "TRACKPOPUP".
enum PopupMenu {
    POPUP_WORKSHEET,
    POPUP_INTERFACE,
    POPUP_RULEBLOCK,
    POPUP_REMARK,
    POPUP_VARIABLEEDITOR,
    POPUP_SPREADSHEET,
    POPUP_SPREADSHEETROW,
    POPUP_MATRIX,
    POPUP_DEBUG,
    POPUP_TIMEPLOT,
    POPUP_TRPLOT,
    POPUP_PLOT3D,
    POPUP_TIMEPLOTITEM,
    POPUP_RULEANALYZER,
};

void MenuLoadAll();
void MenuDestroyAll();

// The position of each MenuIndex in the menu bar. The engine and the add-on adjust it when they insert menus.
std::int16_t* MenuIndexTable();

HMENU MenuGetMain();
HMENU MenuGetSubmenu(MenuIndex menu);
HMENU MenuGetPopup(PopupMenu position);
HMENU MenuGetTreePopup(int position);

void MenuEnableItem(MenuIndex menu, int command, bool enable);
void MenuEnableTop(MenuIndex menu, bool enable);

// Returns whether the item was checked before.
bool MenuCheckItem(MenuIndex menu, int command, bool check);
void MenuCheckRadioItem(MenuIndex menu, int first, int last, int checked);

std::string MenuGetItemText(MenuIndex menu, int command);

// Shows a context menu at a point of the window's client area; its commands go to the window.
// An MDI child is activated first.
void MenuTrackPopup(HWND window, HMENU popup, POINT point);

// Enables the add-on's item of the Options menu and tells the add-on. Nothing without an add-on.
void MenuEnableAddon(bool enable);

}  // namespace qv
