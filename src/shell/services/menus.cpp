/*
 * Loads the menu bar and the two context menu resources, and looks up, enables, checks and reads
 * their items. A MenuIndex becomes a position through a table that starts as 0, 1, 2 and so on,
 * and that others may change through the pointer from MenuIndexTable. MenuLoadAll has to run
 * before the lookups, as it fills both the handles and the table.
 */
#include "shell/services/menus.h"

#include <array>
#include <numeric>

#include "base/file.h"
#include "engine/api/shell_messages.h"
#include "platform/win/geometry.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"

namespace qv {
namespace {

static_assert(MENUIDX_OPTIONS == kOptionsMenuEntry, "the engine hangs its generators on this menu");

struct Menus {
    HMENU main = nullptr;  // the frame's from its creation on
    UniqueMenu popups;
    UniqueMenu treePopups;
    std::array<std::int16_t, kMenuCount> positions{};
};

Menus menus;

// The system menu of a maximised MDI child stands first in the menu bar, as an icon without text.
int PositionOf(MenuIndex menu) {
    // Asked without a buffer, GetMenuStringA returns the length of the text, so 0 means that the
    // first entry has none. MENUIDX_VIEW with the table value 2 then gives position 3.
    const bool shifted = GetMenuStringA(menus.main, 0, nullptr, 0, MF_BYPOSITION) == 0;
    return menus.positions[menu] + (shifted ? 1 : 0);
}

UINT EnableFlag(bool enable) {
    return enable ? MF_ENABLED : MF_GRAYED;
}

void DropLanguageUnlessInstalled(int command, const char* folder) {
    if (!FolderExists(UtGetAppDir() + folder))
        DeleteMenu(MenuGetSubmenu(MENUIDX_OPTIONS), command, MF_BYCOMMAND);
}

}  // namespace

void MenuLoadAll() {
    menus.main = UtLoadMenu("QVWINMENU");
    menus.popups.reset(UtLoadMenu("TRACKPOPUP"));
    menus.treePopups.reset(UtLoadMenu("TVPROJECT"));
    // Has to come before the two calls below: they find the Options menu through this table, and
    // with all values at zero they would search the first menu instead.
    std::iota(menus.positions.begin(), menus.positions.end(), std::int16_t{0});
    DropLanguageUnlessInstalled(IDM_ENGLISH, "LANGUAGE\\ENGLISH");
    DropLanguageUnlessInstalled(IDM_GERMAN, "LANGUAGE\\GERMAN");
}

void MenuDestroyAll() {
    // The two UniqueMenu members release their menus here, while the main handle is only set to
    // null.
    menus = {};
}

std::int16_t* MenuIndexTable() {
    return menus.positions.data();
}

HMENU MenuGetMain() {
    return menus.main;
}

HMENU MenuGetSubmenu(MenuIndex menu) {
    return GetSubMenu(menus.main, PositionOf(menu));
}

HMENU MenuGetPopup(PopupMenu position) {
    return GetSubMenu(menus.popups.get(), position);
}

HMENU MenuGetTreePopup(int position) {
    return GetSubMenu(menus.treePopups.get(), position);
}

void MenuEnableItem(MenuIndex menu, int command, bool enable) {
    EnableMenuItem(MenuGetSubmenu(menu), command, MF_BYCOMMAND | EnableFlag(enable));
}

void MenuEnableTop(MenuIndex menu, bool enable) {
    EnableMenuItem(menus.main, PositionOf(menu), MF_BYPOSITION | EnableFlag(enable));
    // EnableMenuItem does not repaint the menu bar, so the new state would not show without this.
    DrawMenuBar(AppFrame());
}

bool MenuCheckItem(MenuIndex menu, int command, bool check) {
    // CheckMenuItem returns the earlier state, or -1 for a command the menu does not have, which
    // also ends as false.
    return CheckMenuItem(MenuGetSubmenu(menu), command, check ? MF_CHECKED : MF_UNCHECKED) == MF_CHECKED;
}

// Item by item, because CheckMenuRadioItem gives up on a group whose first or last item was deleted.
void MenuCheckRadioItem(MenuIndex menu, int first, int last, int checked) {
    for (int command = first; command <= last; ++command)
        MenuCheckItem(menu, command, false);
    // The group is the checked item alone, so no deleted neighbour can matter; the call is there
    // for the radio bullet.
    CheckMenuRadioItem(MenuGetSubmenu(menu), checked, checked, checked, MF_BYCOMMAND);
}

std::string MenuGetItemText(MenuIndex menu, int command) {
    const HMENU submenu = MenuGetSubmenu(menu);
    // The first call measures and the second copies, with one more character for the terminator.
    // An unknown command measures 0 and gives an empty text.
    std::string text(GetMenuStringA(submenu, command, nullptr, 0, MF_BYCOMMAND), '\0');
    GetMenuStringA(submenu, command, text.data(), static_cast<int>(text.size()) + 1, MF_BYCOMMAND);
    return text;
}

void MenuTrackPopup(HWND window, HMENU popup, POINT point) {
    if (GetParent(window) == AppMdiClient())
        SendMessageA(AppMdiClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    const POINT screen = ToScreen(window, point);
    TrackPopupMenu(popup, TPM_LEFTBUTTON, screen.x, screen.y, 0, window, nullptr);
}

void MenuEnableAddon(bool enable) {
    const AddonApi* addon = Addon();
    if (!addon)
        return;
    // By command, the search goes down into the submenus, so the main menu will do.
    EnableMenuItem(menus.main, IDM_ADDONSETUP, MF_BYCOMMAND | EnableFlag(enable));
    DrawMenuBar(AppFrame());
    if (addon->AddonSetEnableState)
        addon->AddonSetEnableState(enable ? kAddonEnabled : kAddonDisabled);
}

}  // namespace qv
