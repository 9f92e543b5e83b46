/*
 * Translates what the debug run and the project allow into enabled, checked and pressed menu items
 * and tool bar buttons. The update functions read the current mode and project and set each
 * control outright, so they can be called again at any time. The two toggles at the end instead
 * flip a flag in the shared debug record and then show it.
 */
#include "debug/mode_commands.h"

#include <algorithm>

#include "debug/debug_state.h"
#include "debug/trace_dialog.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "platform/kestil/frame.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/debug.h"
#include "resources/ids/project_tree.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

constexpr std::size_t kMaxCaptionLength = 50;

void EnableButton(int command, bool enable) {
    SetToolBarInfo(command, enable ? ToolState::Enabled : ToolState::Disabled);
}

void PressButton(int command, bool pressed) {
    SetToolBarInfo(command, pressed ? ToolState::Active : ToolState::Inactive);
}

void EnableModeCommand(int command, bool enable) {
    MenuEnableItem(MENUIDX_DEBUG, command, enable);
    EnableButton(command, enable);
}

// The part that the change names is taken as present, whatever the project holds. With inputs and
// outputs but no rule block yet, RuleBlocks gives true and any other change false.
bool CanDebug(DbgProjectChange change) {
    const Project& project = AppProject();
    const bool hasInterfaces = !project.inputs().empty() && !project.outputs().empty();
    const bool hasRules = !project.ruleBlocks().empty();
    return (change == DbgProjectChange::Interfaces || hasInterfaces) &&
           (change == DbgProjectChange::RuleBlocks || hasRules);
}

// A menu item's text without its mnemonic, its shortcut and the dots that announce a dialog.
std::string PlainMenuText(std::string_view item) {
    item = item.substr(0, item.find('\t'));
    if (item.ends_with("..."))
        item.remove_suffix(3);

    std::string text;
    for (std::size_t i = 0; i < item.size(); ++i) {
        // Drops the marker and copies the character after it untested, so "&File" gives "File" and
        // "&&" gives a single "&". One before a blank or at the end is ordinary text and stays.
        if (item[i] == '&' && i + 1 < item.size() && item[i + 1] != ' ')
            ++i;
        text += item[i];
    }
    return text;
}

}  // namespace

void DbgMarkMode(DbgMode mode, bool active) {
    // These two modes are kept away from DbgCommandOf; the caption below names RCU by itself for
    // the same reason.
    if (mode == DBGMODE_NONE || mode == DBGMODE_RCU)
        return;
    MenuCheckItem(MENUIDX_DEBUG, DbgCommandOf(mode), active);
    if (mode == DBGMODE_INTERACTIVE || DbgIsOnline(mode))
        PressButton(DbgCommandOf(mode), active);
}

void DbgEnableRunCommands(bool running) {
    // Copying has menu items but no buttons here, while the wizard sits in another menu, hence the
    // separate lists.
    for (const int command : {IDM_NEWRULEBLOCK, IDM_COPYRULEBLOCK, IDM_NEWLV, IDM_COPYLV})
        MenuEnableItem(MENUIDX_EDIT, command, !running);
    MenuEnableItem(MENUIDX_FILE, IDM_WIZARD, !running);
    for (const int command : {IDM_NEWRULEBLOCK, IDM_NEWLV, IDM_WIZARD})
        EnableButton(command, !running);
    UndoEnable(AppProject(), !running);

    MenuEnableTop(MENUIDX_ANALYZER, running);
    for (const int command : {IDM_TRPLOT, IDM_PLOT3D, IDM_TIMEPLOT, IDM_RULEANALYZER, IDM_RULESTATISTICS})
        EnableButton(command, running);
}

void DbgUpdateEditCommands() {
    const bool editable = DbgIsOperationAllowed(DBGOP_EDITPROJECT);
    EnableButton(IDM_NEWREMARK, editable);
    MenuEnableTop(MENUIDX_EDIT, editable);
}

void DbgUpdateModeCommands(DbgProjectChange change, bool enable) {
    // From here on the parameter means the final verdict, which the add-on and the buttons below
    // get as well.
    enable = enable && DbgGetMode() != DBGMODE_RCU && CanDebug(change);
    for (const int command : {IDM_DEBUGINTERACTIVE, IDM_DEBUGFILE, IDM_DEBUGBATCH})
        EnableModeCommand(command, enable);

    // The serial link carries crisp values only.
    const auto isFuzzy = [](const LingVar* variable) { return ItfcIsFuzzy(*variable); };
    EnableModeCommand(IDM_DEBUGSERIAL, enable && std::ranges::none_of(AppProject().variables(), isFuzzy));

    if (Addon() && Addon()->AddonSetEnableState)
        Addon()->AddonSetEnableState(enable ? kAddonEnabled : kAddonDisabled);

    if (!enable) {
        // Comes after EnableModeCommand, which has just set the same button to Disabled; the later
        // state has to be Locked.
        SetToolBarInfo(IDM_DEBUGINTERACTIVE, ToolState::Locked);
        return;
    }
    // Presses the button of the current mode and releases the other two. With no mode running, all
    // three are released.
    for (const DbgMode mode : {DBGMODE_ONLINEEDIT, DBGMODE_ONLINEVIEW, DBGMODE_INTERACTIVE})
        PressButton(DbgCommandOf(mode), mode == DbgGetMode());
}

std::string DbgFormatModeCaption(DbgMode mode, bool longForm) {
    std::string caption = UtLoadString(longForm ? IDS_DEBUG_TITLE : IDS_TREE_ANALYZERS) + ": ";
    caption += mode == DBGMODE_RCU ? "RCU" : PlainMenuText(MenuGetItemText(MENUIDX_DEBUG, DbgCommandOf(mode)));
    // The limit applies before the suffix is added, so the long form can exceed 50 characters. The
    // status line gets the text without the suffix in either form.
    caption = caption.substr(0, kMaxCaptionLength);
    SLSetText(kStatusMode, caption);
    return longForm ? caption + ' ' + UtLoadString(IDS_DEBUG_TITLE_SUFFIX) : caption;
}

void DbgToggleRuleStatistics() {
    // The flag changes first, and the menu, the engine and the button are then all given the same
    // new value.
    const bool on = Dbg().ruleStatistics = !Dbg().ruleStatistics;
    MenuCheckItem(MENUIDX_ANALYZER, IDM_RULESTATISTICS, on);
    Engine().DBGControlSendMessage(DBGM_RULESTATISTICS, Dbg().window, on, 0);
    PressButton(IDM_RULESTATISTICS, on);
}

void DbgToggleTrace(const std::string& projectPath) {
    if (Dbg().traceOpen) {
        TraceCloseDialog();
        Dbg().traceOpen = false;
    } else if (DbgGetMode() != DBGMODE_NONE) {
        // A trace records the passes of a debug run, whose end closes the dialog: without one it has nothing to show.
        Dbg().traceOpen = TraceOpenDialog(projectPath) != nullptr;
    }
    // Reads the flag again, so a dialog that failed to open, or was not tried without a run,
    // leaves the item unchecked.
    MenuCheckItem(MENUIDX_ANALYZER, IDM_TRACE, Dbg().traceOpen);
}

}  // namespace qv
