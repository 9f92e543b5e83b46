/*
 * Keeps the on/off preferences of the View menu, the menu's marks and the windows in step.
 * PrefViewCommand finds a command in kSettings and leaves it to Switch to store the value, mark
 * the menu and pass the change on, while PrefUpdateMenu sets the marks again from the stored
 * values. Zoom and the project tree are not in the table and have functions of their own.
 */
#include "shell/app/view_commands.h"

#include "editors/variables/variable_editor.h"
#include "platform/kestil/frame.h"
#include "platform/win/window.h"
#include "resources/ids/commands.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/app.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"
#include "shell/tree/project_tree.h"

namespace qv {
namespace {

// A preference that is on or off. It has one command that flips it, or a pair of radio items for on and for off.
struct ViewSetting {
    Pref preference;
    int command;
    // 0 if one command flips the setting.
    int offCommand;
    // Sent to the frame's children after a change, or 0 for no message.
    UINT broadcast;
};

constexpr ViewSetting kSettings[] = {
    {PREF_TBMAIN, IDM_TBMAIN, 0, 0},
    {PREF_TBVAREDIT, IDM_TBVAREDIT, 0, WMU_TBVAREDIT},
    {PREF_TBSPSHEET, IDM_TBSPSHEET, 0, WMU_TBSPSHEET},
    {PREF_TBMATRIX, IDM_TBMATRIX, 0, WMU_TBMATRIX},
    {PREF_TBWATCH, IDM_TBWATCH, 0, WMU_TBWATCH},
    {PREF_TBTRPLOT, IDM_TBTRPLOT, 0, WMU_TBTRPLOT},
    {PREF_TBPLOT3D, IDM_TBPLOT3D, 0, WMU_TBPLOT3D},
    {PREF_TBTIMEPLOT, IDM_TBTIMEPLOT, 0, WMU_TBTIMEPLOT},
    {PREF_TBRULEANA, IDM_TBRULEANA, 0, WMU_TBRULEANA},
    {PREF_STATUSBAR, IDM_STATUSBAR, 0, 0},
    {PREF_OBJCOMMENTS, IDM_OBJCOMMENTS, 0, 0},
    {PREF_GRIDLINES, IDM_GRIDLINES, 0, WMU_GRIDCHANGED},
    {PREF_PLOTBACKGROUND, IDM_PLOTBLACK, IDM_PLOTWHITE, WMU_PLOTBKCHANGED},
    {PREF_THICKLINES, IDM_THICKLINES, IDM_THINLINES, WMU_THICKLINESCHANGED},
    {PREF_TERMLISTBOX, IDM_TERMLISTON, IDM_TERMLISTOFF, 0},
};

bool IsToolBar(const ViewSetting& setting) {
    // Membership follows from the key the preference is stored under, not from its command. Each
    // preference in the table must have an entry, since the result is used directly.
    return PrefFindEntry(setting.preference)->key == PrefKey::Toolbars;
}

void Mark(const ViewSetting& setting) {
    const bool on = PrefGet(setting.preference);
    if (setting.offCommand)
        MenuCheckRadioItem(MENUIDX_VIEW, setting.command, setting.offCommand,
                           on ? setting.command : setting.offCommand);
    else
        MenuCheckItem(MENUIDX_VIEW, setting.command, on);
}

void Switch(const ViewSetting& setting, bool on) {
    // The value is set first because Mark reads it back. The broadcast carries no value either, so
    // a window that receives it has to look the new one up.
    PrefEdit().values.Set(setting.preference, on);
    PrefSaveValue(setting.preference);
    Mark(setting);
    switch (setting.preference) {
    case PREF_TBMAIN: ShowToolBar(on); break;
    case PREF_STATUSBAR: SLShow(on); break;
    case PREF_TERMLISTBOX: LvListSetTermListHidden(!on); break;
    default:
        if (setting.broadcast)
            UtSendToChildren(AppFrame(), setting.broadcast, 0, 0);
    }
}

}  // namespace

void PrefViewCommand(int command) {
    for (const ViewSetting& setting : kSettings) {
        if ((command == IDM_TBALL || command == IDM_TBNONE) && IsToolBar(setting))
            Switch(setting, command == IDM_TBALL);
        else if (command == setting.command)
            Switch(setting, setting.offCommand || !PrefGet(setting.preference));
        else if (command == setting.offCommand)
            Switch(setting, false);
    }
}

void PrefUpdateMenu() {
    for (const ViewSetting& setting : kSettings)
        Mark(setting);
    // The preference holds the command of the chosen zoom, so it can be passed on as the item to
    // mark.
    MenuCheckRadioItem(MENUIDX_VIEW, IDM_ZOOM100, IDM_ZOOM50, PrefGet(PREF_ZOOM));
    MenuCheckRadioItem(MENUIDX_OPTIONS, IDM_ENGLISH, IDM_GERMAN,
                       PrefGetLanguage() == Language::German ? IDM_GERMAN : IDM_ENGLISH);
}

void FocusProjectTree() {
    ShowTreeView(true);
    SetFocus(TreeGetWindow());
}

void ToggleProjectTree() {
    if (!GetTreeViewInfo().shown)
        return FocusProjectTree();
    // Asked before hiding, while the tree can still have the focus. If the focus is elsewhere, it
    // stays there.
    const bool hadFocus = TreeHasFocus();
    ShowTreeView(false);
    if (hadFocus)
        SetFocus(AppMdiClient());
}

void ZoomProjectEditor(int command) {
    if (PrefSetZoom(command))
        WsApplyZoom();
}

}  // namespace qv
