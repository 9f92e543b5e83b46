/*
 * Fits the generators' submenu into the frame's menu and later greys its commands by base type.
 * InstallCompileMenu has to run first; EnableGenerators then finds the commands by id, wherever
 * they hang.
 */
#include "engine/shell/compile_menu.h"

#include "platform/kestil/frame.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"

namespace qv {
namespace {

// Tests no outer bounds, so it holds only for ids from CMD_GEN_FIRST to CMD_GEN_LAST.
bool HasGenerator(UINT command) {
    return command <= CMD_GEN_MATLAB || command == CMD_GEN_RUNTIME || command >= CMD_GEN_CPPCLASS;
}

void EnableGenerator(HMENU menu, UINT command, bool enabled) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    SetToolBarInfo(command, enabled ? ToolState::Enabled : ToolState::Disabled);
}

}  // namespace

void InstallCompileMenu(HWND frame, int optionsPosition) {
    const HMENU menuBar = GetMenu(frame);
    const HMENU options = GetSubMenu(menuBar, optionsPosition);
    const UniqueMenu holder(UtLoadMenu("MCU_MENU"));

    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_SUBMENU;
    item.hSubMenu = GetSubMenu(holder.get(), 0);
    // From here the popup hangs in two menus. Destroying a menu destroys its submenus too, so it
    // is detached on success; after a failure the holder still owns and frees it.
    if (SetMenuItemInfoA(options, IDM_TARGETMENU, FALSE, &item))
        RemoveMenu(holder.get(), 0, MF_BYPOSITION);  // so that it outlives its holder

    InsertMenuA(options, IDM_ADDONSETUP, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    // A search by command descends into submenus, so the menu bar reaches the popup, but only once
    // it is attached.
    InsertMenuA(menuBar, CMD_GEN_RUNTIME, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    // The other numbers belong to the generators of other editions.
    for (UINT command = CMD_GEN_FIRST; command <= CMD_GEN_LAST; ++command) {
        if (!HasGenerator(command))
            DeleteMenu(menuBar, command, MF_BYCOMMAND);
    }
}

void EnableGenerators(HWND frame, BaseType baseType) {
    const HMENU menu = frame ? GetMenu(frame) : nullptr;
    if (!menu)
        return;
    // With BTYPE_8_BIT all five commands handled here are grey, with BTYPE_16_BIT all five are
    // enabled.
    for (UINT command : {CMD_GEN_RUNTIME, CMD_GEN_CPPCLASS, CMD_GEN_VBCLASS, CMD_GEN_VBACLASS})
        EnableGenerator(menu, command, baseType != BTYPE_8_BIT);
    EnableGenerator(menu, CMD_GEN_COBOL, baseType == BTYPE_16_BIT);
}

}  // namespace qv
