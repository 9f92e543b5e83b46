#include "shell/app/frame_commands.h"

#include <algorithm>
#include <utility>

#include "analyzers/plot3d.h"
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/transfer_plot.h"
#include "base/scope.h"
#include "debug/addon_bridge.h"
#include "debug/controller.h"
#include "debug/dde_links.h"
#include "debug/online_channel.h"
#include "debug/pattern_dialog.h"
#include "docgen/documentation.h"
#include "docwriter/api/pendrel.h"
#include "editors/rules/rule_editors.h"
#include "editors/variables/variable_editor.h"
#include "model/records/project.h"
#include "platform/kestil/frame.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/commands.h"
#include "resources/ids/frame.h"
#include "shell/app/arrange_windows.h"
#include "shell/app/capture_dialogs.h"
#include "shell/app/file_commands.h"
#include "shell/app/help_commands.h"
#include "shell/app/language_switch.h"
#include "shell/app/quick_help.h"
#include "shell/app/view_commands.h"
#include "shell/objects/undo_command.h"
#include "shell/project/info_sheet.h"
#include "shell/project/options_sheet.h"
#include "shell/project/project_file.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/preferences.h"
#include "shell/tree/project_tree.h"

namespace qv {
namespace {

struct Command {
    WPARAM wParam;
    LPARAM lParam;

    int id() const { return LOWORD(wParam); }
    LRESULT SendTo(HWND window) const { return window ? SendMessageA(window, WM_COMMAND, wParam, lParam) : 0; }
};

struct Ids {
    constexpr Ids(int id) : first(id), last(id) {}
    constexpr Ids(int first, int last) : first(first), last(last) {}

    int first;
    int last;
};

template <typename Result>
struct Handler {
    Ids ids;
    Result (*run)(Command);
};

// Another dialog may ask for the open dialog, and then owns it.
HWND OwnerFor(Command command) {
    const auto caller = reinterpret_cast<HWND>(command.lParam);
    return IsWindow(caller) ? caller : AppFrame();
}

bool RunOnlineMode(Command command) {
    if (!DbgIsOperationAllowed(DBGOP_OFFLINE))
        return DbgRunModeCommand(command.id());
    TreeOnlineCommand(AppFrame(), command.id());
    return DbgGetMode() == DbgModeOf(command.id());
}

void ShowDdeLinks(Command) {
    if (!AppProject().inputsAndOutputs().empty())
        DdeShowLinkSheet(AppFrame(), kDdeInputsPage);
}

void SendToProjectEditor(Command command) {
    ActivateMdiChild(WsGetEditor());
    command.SendTo(WsGetEditor());
}

// A copy is made of what is selected where the user works, unless the command brings its original along.
void CopyObject(Command command) {
    if (TreeHasFocus() && !command.lParam)
        command.SendTo(TreeGetWindow());
    else
        SendToProjectEditor(command);
}

void SendToFocusedWindow(Command command) {
    if (TreeHasFocus()) {
        const bool editorMayAct = command.id() == IDM_DELETE || command.id() == IDM_PROPERTIES;
        if (command.SendTo(TreeGetWindow()) || !editorMayAct)
            return;
    }
    command.SendTo(AppActiveChild());
}

// Brings forward the window that shows what was taken back.
void Undo() {
    const UndoResult result = UndoRunCommand();
    switch (result.kind) {
    case UndoKind::RuleBlock:
    case UndoKind::Remark: WsRestoreEditor(true); break;
    case UndoKind::VariableInGroup: WsRestoreEditor(false); break;
    case UndoKind::Terms:
    case UndoKind::TermsInGroup: LvEdActivate(*result.variable, true); break;
    default: break;
    }
}

// The add-on needs a running kernel. Without one this starts it, and the debug window repeats the command when ready.
void RunAddon(Command command) {
    static bool startedDebugging = false;
    const AddonApi* addon = Addon();
    if (!addon)
        return;
    DbgSetAddonRun(true);
    const ScopeExit endRun([] { DbgSetAddonRun(false); });
    if (!DbgIsRunning()) {
        DbgSwitchMode(IDM_DEBUGINTERACTIVE);
        startedDebugging = DbgIsRunning();
        return;
    }
    if (WsSendKbToAddon() && (!addon->AddonSamplesBegin || AddonImportSamples()))
        addon->AddonEvaluateCommand(command.wParam, command.lParam);
    if (std::exchange(startedDebugging, false))
        DbgStopMode(nullptr, true);
}

// The commands whose sender wants to know whether they took place.
const Handler<bool> kRequests[] = {
    {IDM_NEW, [](Command) { return NewProject(); }},
    {IDM_NEWEMPTY, [](Command) { return NewEmptyProject(); }},
    {IDM_OPEN, [](Command c) { return SelectAndOpenFile(OwnerFor(c)); }},
    {IDM_SAVE, [](Command) { return SaveProject(); }},
    {IDM_SAVEAS, [](Command) { return SaveProjectAs(); }},
    {{IDM_DEBUGONLINEVIEW, IDM_DEBUGONLINEEDIT}, RunOnlineMode},
    {IDM_DEBUGINTERACTIVE, [](Command c) { return DbgRunModeCommand(c.id()); }},
    {IDM_DEBUGFILE, [](Command c) { return DbgRunModeCommand(c.id()); }},
    {IDM_DEBUGBATCH, [](Command c) { return DbgRunModeCommand(c.id()); }},
    {IDM_DEBUGSERIAL, [](Command c) { return DbgRunModeCommand(c.id()); }},
    {IDM_DEBUGRCU, [](Command c) { return DbgRunModeCommand(c.id()); }},
};

const Handler<void> kActions[] = {
    // File
    {IDM_WIZARD, [](Command) { RunProjectWizard(); }},
    {IDM_PROJECTINFO, [](Command) { PrjShowInfoSheet(AppFrame()); }},
    {IDM_DOCUMENTATION, [](Command) { DocShowDialog(AppFrame()); }},
    {IDM_VIEWPROJECT, [](Command) { ViewProjectFile(); }},
    {IDM_VIEWFILE, [](Command) { ViewAnyFile(); }},
    {IDM_PRINTWINDOW, [](Command) { RunPrintWindowDialog(); }},
    {IDM_CAPTUREWINDOW, [](Command) { RunCopyWindowDialog(); }},
    {{IDM_RECENTFIRST, IDM_RECENTLAST}, [](Command c) { OpenRecentFile(c.id() - IDM_RECENTFIRST + 1); }},
    {IDM_EXIT, [](Command) { SendMessageA(AppFrame(), WM_CLOSE, 0, 0); }},
    // Edit
    {IDM_UNDO, [](Command) { Undo(); }},
    {IDM_COPYWINDOW, [](Command) { RunCopyWindowDialog(); }},
    {IDM_DDELINKS, ShowDdeLinks},
    {{IDM_NEWINTERFACE, IDM_NEWREMARK}, SendToProjectEditor},
    {IDM_NEWLV, [](Command c) { c.SendTo(TreeGetWindow()); }},
    {IDM_COPYRULEBLOCK, CopyObject},
    {IDM_COPYREMARK, CopyObject},
    {IDM_COPYLV, CopyObject},
    // View
    {{IDM_TBALL, IDM_TERMLISTOFF}, [](Command c) { PrefViewCommand(c.id()); }},
    {{IDM_TBSPSHEET, IDM_TBRULEANA}, [](Command c) { PrefViewCommand(c.id()); }},
    {IDM_FOCUSTREE, [](Command) { FocusProjectTree(); }},
    {IDM_SHOWTREE, [](Command) { ToggleProjectTree(); }},
    {{IDM_ZOOM100, IDM_ZOOM50}, [](Command c) { ZoomProjectEditor(c.id()); }},
    // Debug and Analyzer
    {IDM_PATTERN, [](Command) { PatternShowDialog(AppFrame()); }},
    {{IDM_ONLINEWIZARD, IDM_ONLINEDISCONNECT}, [](Command c) { TreeOnlineUserCommand(AppFrame(), c.id()); }},
    {IDM_TRPLOT, [](Command) { TrplotOpen(true); }},
    {IDM_TIMEPLOT, [](Command) { TplotCreate(); }},
    {IDM_PLOT3D, [](Command) { Plot3dOpen(true); }},
    {IDM_RULEANALYZER, [](Command) { RuleAnaOpen(); }},
    {IDM_RULESTATISTICS, [](Command) { DbgToggleRuleStatistics(); }},
    {IDM_TRACE, [](Command) { DbgToggleTrace(PrjGetPathPart(PathPart::FullPath)); }},
    {IDM_ADDON, RunAddon},
    // Options
    {CMD_OPTIONS, [](Command) { ShellOptShowSheet(AppFrame()); }},
    {IDM_PREFERENCES, [](Command) { PrefShowSheet(AppFrame(), PREFPAGE_MISC); }},
    {IDM_UNDOHISTORY, [](Command) { UndoShowDialog(); }},
    {IDM_NOTHING, [](Command) {}},
    {{IDM_ENGLISH, IDM_GERMAN}, [](Command c) { PrefLanguageCommand(c.id()); }},
    // Window
    {IDM_TILE, [](Command) { SendMessageA(AppMdiClient(), WM_MDITILE, 0, 0); }},
    {IDM_CASCADE, [](Command) { SendMessageA(AppMdiClient(), WM_MDICASCADE, 0, 0); }},
    {IDM_ARRANGEICONS, [](Command) { SendMessageA(AppMdiClient(), WM_MDIICONARRANGE, 0, 0); }},
    {IDM_ARRANGEALL, [](Command) { FrameArrangeAll(); }},
    {IDM_ARRANGEINPUTS, [](Command) { OpenVariableEditors(EditorsToOpen::Inputs); }},
    {IDM_ARRANGEOUTPUTS, [](Command) { OpenVariableEditors(EditorsToOpen::Outputs); }},
    {IDM_ARRANGEINTERS, [](Command) { OpenVariableEditors(EditorsToOpen::Intermediates); }},
    {IDM_ARRANGELVS, [](Command) { OpenVariableEditors(EditorsToOpen::All); }},
    {IDM_ARRANGERULES, [](Command) { OpenRuleEditors(); }},
    {IDM_CLOSELVEDITORS, [](Command) { LvListCloseEditors(); }},
    {IDM_CLOSERBEDITORS, [](Command) { RbCloseAllEditors(); }},
    {IDM_LOADLAYOUT, [](Command) { LoadLayout(); }},
    {IDM_SAVELAYOUT, [](Command) { SaveLayout(); }},
    // Help
    {IDM_HELPCONTENTS, [](Command) { UtWinHelp(AppFrame(), AppHelpFile(), HELP_CONTENTS, 0); }},
    {IDM_HELPSTART, [](Command) { AppHelp(AppFrame(), HELP_FIRST_STEPS); }},
    {IDM_HELPKEYS, [](Command) { AppHelp(AppFrame(), HELP_KEYBOARD); }},
    {IDM_QUICKTOUR, [](Command) { QuickTour(AppFrame()); }},
    {IDM_LOCALSUPPORT, [](Command c) { ShowLocalPage(c.id()); }},
    {IDM_LOCALINDEX, [](Command c) { ShowLocalPage(c.id()); }},
    {{IDM_WEBHOME, IDM_WEBDEMOS}, [](Command c) { ShowWebPage(c.id()); }},
};

template <typename Result, std::size_t Count>
const Handler<Result>* Find(const Handler<Result> (&handlers)[Count], int id) {
    const auto* found = std::ranges::find_if(
        handlers, [id](const Handler<Result>& handler) { return handler.ids.first <= id && id <= handler.ids.last; });
    return found == std::end(handlers) ? nullptr : found;
}

// The engine would take lParam for the address of a text, which no sender of a WM_COMMAND can vouch for.
bool OfferToLibraries(Command command) {
    return Engine().TSEvaluateCommand(command.id(), nullptr) ||
           (Addon() && command.id() != IDM_ADDON && Addon()->AddonEvaluateCommand(command.wParam, command.lParam)) ||
           PendrelEvaluateCommand(command.wParam, command.lParam);
}

}  // namespace

std::optional<LRESULT> OnFrameCommand(WPARAM wParam, LPARAM lParam) {
    const Command command{wParam, lParam};
    if (PrjIsLoading())
        return 0;
    if (!OfferToLibraries(command)) {
        // The Window menu's list and the system menu of a maximised child.
        if (command.id() >= IDM_FIRSTCHILD)
            return std::nullopt;
        if (const auto* request = Find(kRequests, command.id()))
            return request->run(command);
        if (const auto* action = Find(kActions, command.id()))
            action->run(command);
        else
            SendToFocusedWindow(command);
    }
    SLSetDefText();
    return 0;
}

}  // namespace qv
