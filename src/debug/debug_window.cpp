/*
 * Runs the debug window. Creating it asks the kernel to load the project, and the answering
 * DBGM_KBLOADED gives it its value dialog and starts the requested mode. Kernel messages then
 * bring values, which are stored in the variable records, shown in the dialog and, once the last
 * output has come, passed on to the DDE clients. Commands that change the project or its inputs
 * lead to a new request for results. Destruction ends a run that is still going and undoes the
 * logon and the subscription.
 */
#include "debug/debug_window.h"

#include <algorithm>
#include <utility>

#include "debug/dde_links.h"
#include "debug/dde_server.h"
#include "debug/debug_state.h"
#include "debug/editor_calls.h"
#include "debug/online_session.h"
#include "debug/value_traffic.h"
#include "debug/watch_dialog.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "platform/win/dialog_host.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/debug.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/engine.h"
#include "shell/services/layout.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

// IDM_CONTEXTMENU brings no mouse position, so the menu opens at this fixed point.
constexpr POINT kKeyboardMenuPoint = {30, 30};

// Values from an earlier run are kept as long as they still lie within their ranges.
void InitialiseValues() {
    for (LingVar* variable : AppProject().inputsAndOutputs()) {
        variable->valueValid = true;
        // Crisp inputs and forced outputs are the values checked here. With a range of 0 to 10 a
        // value of 12 is replaced by defaultOutput, while exactly 10 stays.
        const bool setByUser = ItfcIsCrispInput(*variable) || variable->method == ITFC_OUT_FORCE;
        if (setByUser && (variable->value < variable->min || variable->value > variable->max))
            LvSetValue(*variable, variable->defaultOutput);
    }
}

class DebugWindow : public DialogHost, private ProjectObserver {
public:
    // Copied into the window object, so the caller's instance need not outlive the creation.
    struct Params {
        DbgMode mode;
        bool placed;  // by the window layout
    };
    explicit DebugWindow(const Params& params) : params_(params) {}

    // Null until the kernel has taken the project.
    WatchDialog* dialog() { return dialog_.window() ? &dialog_ : nullptr; }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnRunMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnCommand(int command);
    void OnVariableChanged(LingVar& variable, unsigned changes) override;

    void OnCreate();
    void OnKernelLoaded();
    bool MayClose();
    void OnDestroy();
    void ApplyPreferences();

    void OnCrispValue(const CrispValueRecord& record);
    void OnFuzzyValues(const TermValuesRecord& record);
    void OnValueArrived(const LingVar& variable, bool changed);
    void OnSetCrisp(const SetCrispCommand& command);
    void OutputsArrived();

    Params params_;
    WatchDialog dialog_;
    bool passUnderWay_ = false;  // values have arrived that the DDE clients have not been offered yet
};

// WM_DESTROY goes on to the default handling after the clean-up, while the other cases of this
// switch are settled at once.
LRESULT DebugWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: OnCreate(); return 0;
    case DBGM_KBLOADED: OnKernelLoaded(); return 0;
    case WM_CLOSE: return MayClose() ? Default(message, wParam, lParam) : 0;
    case WM_DESTROY: OnDestroy(); break;
    }
    // Without a dialog there is nothing to show values in, so messages that come during the load
    // get the default handling.
    if (dialog() && (OnRunMessage(message, wParam, lParam) || OnBusMessage(message, wParam, lParam)))
        return 0;

    const LRESULT result = Default(message, wParam, lParam);
    // The default handling has filled the structure by now; the minimum size alone is replaced,
    // with the dialog's least size converted to that of the whole window.
    if (message == WM_GETMINMAXINFO && dialog()) {
        const SIZE size = WindowSizeFor(dialog_.MinSize());
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {size.cx, size.cy};
    }
    return result;
}

bool DebugWindow::OnRunMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_COMMAND: return OnCommand(LOWORD(wParam));
    case WM_TIMER: DbgRefreshOnline(); return true;
    // False lets the default handling still set the cursor.
    case WM_SETCURSOR: dialog_.ArmLinkTip(); return false;
    case CTLM_SERIALCYCLE: Engine().TSSerialLink(SERIAL_CYCLE, window()); return true;
    case WMU_EDITDDECHANGED: DbgUpdateValueEntry(); return true;
    case WMU_TBWATCH:
    case WMU_DIGITSCHANGED:
    case WMU_WATCHINTERCHANGED: ApplyPreferences(); return true;
    default: return false;
    }
}

// A kernel command arrives before it runs, so a request made here is answered with the change in effect.
bool DebugWindow::OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Value messages carry their record in lParam, the two set commands carry theirs in wParam. A
    // message listed here counts as handled even when its case finds nothing to do.
    switch (message) {
    case DBGM_CRISPVALUE: OnCrispValue(BusRecord<CrispValueRecord>(lParam)); break;
    case DBGM_FUZZYVALUES: OnFuzzyValues(BusRecord<TermValuesRecord>(lParam)); break;
    case DBGM_CHANGEDONE:
        // A remote-control client fetches the outputs in an order of its own.
        if (DbgGetMode() == DBGMODE_RCU)
            OutputsArrived();
        break;
    case DBGM_CHANGEFAILED: DbgFallBackToInteractive(wParam); break;
    case DBGM_COMPUTED: DbgRequestShownDegrees(); break;
    case DBGM_REFRESH: DbgRequestResults(); break;
    case DBGM_SETCRISP: OnSetCrisp(BusRecord<SetCrispCommand>(wParam)); break;
    case DBGM_SETFUZZY:
        if (const LingVar* variable = LvListFindById(AppProject(), BusRecord<SetFuzzyCommand>(wParam).lvId))
            dialog_.ShowChange(*variable);
        break;
    // A changed range also goes through ApplyPreferences, which widens the window if the columns
    // have outgrown it, and then shares the request for results below.
    case DBGM_SETRANGE: ApplyPreferences(); [[fallthrough]];
    case DBGM_SETTERMPOINTS:
    case DBGM_SETDEFUZZ:
    case DBGM_SETINFERENCE:
    case DBGM_EDITRULE:
    case DBGM_RELOADRB:
        if (DbgIsOperationAllowed(DBGOP_PCVALUES))
            DbgRequestResults();
        break;
    default: return false;
    }
    return true;
}

bool DebugWindow::OnCommand(int command) {
    switch (command) {
    case IDM_HELPWINDOW: AppHelp(window(), HELP_DEBUG_WINDOW); break;
    case IDM_CONTEXTMENU: dialog_.ShowMenu(kKeyboardMenuPoint); break;
    case IDM_WATCHPREFS:
        PrefShowSheet(AppFrame(), PREFPAGE_WATCH);
        ApplyPreferences();
        break;
    case IDM_WATCHCOLORED:
    case IDM_WATCHINTER:
        PrefToggle(command == IDM_WATCHCOLORED ? PREF_WATCHCOLORED : PREF_WATCHINTER);
        ApplyPreferences();
        break;
    // The links are dropped before they are made again, and the value entry is updated last
    // because it depends on which links exist.
    case IDM_WATCHRECONNECT:
        DdeDisconnectLinks(true, true);
        DdeConnectLinks(true, true);
        DbgUpdateValueEntry();
        break;
    default: return false;
    }
    return true;
}

void DebugWindow::OnVariableChanged(LingVar& variable, unsigned changes) {
    if (!dialog())
        return;
    // These changes can alter what the lists contain, so they are filled again before the variable
    // is shown.
    if (changes & (kLvName | kLvInterface | kLvTermList))
        dialog_.FillLists();
    dialog_.ShowChange(variable);
}

// ---- Coming and going

// The load runs within this call, and on success brings DBGM_KBLOADED.
void DebugWindow::OnCreate() {
    // Published before the load request, because DBGM_KBLOADED arrives inside this function and
    // whatever it starts may look for the window through DbgGetWindow.
    Dbg().window = window();
    Dbg().traceOpen = false;
    AppProject().Subscribe(*this);
    Engine().DBGControlLogonWindow(window(), LOGON_FIRST);
    const WaitCursor wait;
    Engine().DBGControlSendMessage(DBGM_LOADKB, window(), 0, 0);
}

void DebugWindow::OnKernelLoaded() {
    // A further DBGM_KBLOADED must neither host the dialog twice nor start the mode again.
    if (dialog())
        return;
    // The values are checked before the dialog is hosted, so it comes up over the corrected ones.
    InitialiseValues();
    Host(dialog_);
    // A window placed by the layout keeps its stored size; any other is fitted to the dialog.
    if (!params_.placed) {
        const SIZE size = WindowSizeFor(dialog_.FittingSize(templateSize()));
        UtResizeWindow(window(), size.cx, size.cy);
    }
    PlaceWindow(dialog_.window(), ClientRect(window()));
    // The mode starts last, when the dialog exists and OnMessage therefore takes the messages of
    // the run.
    DbgStartRequestedMode(params_.mode);
}

// Ending an online run destroys the window on the way.
bool DebugWindow::MayClose() {
    if (DbgGetMode() == DBGMODE_RCU) {
        ShowInformation(AppFrame(), IDS_DEBUG_REMOTE_CONTROLLED);
        return false;
    }
    if (PrefGet(PREF_CONFIRM) && !AskYesNo(AppFrame(), IDS_DEBUG_ASK_END))
        return false;
    // The handle is tested again after DbgStopMode, because that call may have destroyed the
    // window and WM_CLOSE must then not reach the default handling. The first test covers a window
    // that went away while the question was open.
    return window() && DbgStopMode(window(), false) && window();
}

// A run that is still going is ended first, while the window is logged on and its handle is in
// Dbg(). The handle is cleared last.
void DebugWindow::OnDestroy() {
    if (DbgIsRunning())
        DbgEndMode(window(), false);
    DbgDeleteTempProject();
    Engine().DBGControlLogoffWindow(window());
    AppProject().Unsubscribe(*this);
    Dbg().window = nullptr;
}

// Also widens the window when its columns no longer fit.
void DebugWindow::ApplyPreferences() {
    if (!dialog())
        return;
    dialog_.ApplyPreferences();
    const RECT rect = WindowRect(window());
    const LONG needed = WindowSizeFor(dialog_.MinSize()).cx;
    // The width grows but does not shrink: with 300 needed, a width of 250 becomes 300 and one of
    // 400 stays. A minimised or maximised window keeps its state and size.
    if (Width(rect) < needed && !IsIconic(window()) && !IsZoomed(window()))
        UtResizeWindow(window(), needed, Height(rect));
}

// ---- Values. This window hears them first and stores them, so the others find them in the records.

void DebugWindow::OnCrispValue(const CrispValueRecord& record) {
    LingVar* variable = LvListFindById(AppProject(), record.lvId);
    if (!variable)
        return;
    // Value and validity are stored in statements of their own. Joined by ||, the validity would
    // be left out whenever the value had changed.
    const bool valueChanged = LvSetValue(*variable, record.value);
    // The exchange stores the new validity and yields the old one, so going from valid to invalid
    // counts as a change even when the number stays the same.
    const bool validityChanged = std::exchange(variable->valueValid, record.valid != 0) != (record.valid != 0);
    // An input is shown whether or not it changed, and is selected unless the run is online. Other
    // variables are shown on a change and may end a pass.
    if (variable->kind == ITFC_KIND_INPUT)
        dialog_.ShowChange(*variable, /*select=*/!DbgIsOnline(DbgGetMode()));
    else
        OnValueArrived(*variable, valueChanged || validityChanged);
}

void DebugWindow::OnFuzzyValues(const TermValuesRecord& record) {
    LingVar* variable = LvListFindById(AppProject(), record.lvId);
    if (!variable)
        return;
    bool changed = false;
    // The smallest of the three limits keeps the loop within the record and the term list: a count
    // of 7 for a variable with 5 terms stores at most 5 degrees.
    const int count = std::min({int{record.count}, LvGetTermCount(*variable), TermValuesRecord::kCapacity});
    // The setter stands to the left of ||, so later terms are stored too once one has changed.
    for (int i = 0; i < count; ++i)
        changed = TermSetFuzzyValue(*LvGetTerm(*variable, i), record.values[i]) || changed;
    // For a variable with a crisp value the degrees are stored, but its arrival is counted in
    // OnCrispValue.
    if (ItfcIsNonCrisp(*variable))
        OnValueArrived(*variable, changed);
}

// Editors ask for single values too, so a pass is not known by the number of values. It ends with the last output.
void DebugWindow::OnValueArrived(const LingVar& variable, bool changed) {
    if (changed)
        dialog_.ShowChange(variable);
    if (variable.kind != ITFC_KIND_OUTPUT)
        return;
    passUnderWay_ = true;
    // With the outputs A, B and C, the arrival of C ends the pass. A value of A alone sets the
    // mark, which then stays until C comes.
    if (&variable == AppProject().outputs().back())
        OutputsArrived();
}

void DebugWindow::OnSetCrisp(const SetCrispCommand& command) {
    // With several values the selection would jump from one variable to the next, so a single
    // value alone is selected.
    const bool select = command.values.size() == 1 && !DbgIsOnline(DbgGetMode());
    for (const SetCrispCommand::Entry& entry : command.values) {
        if (const LingVar* variable = LvListFindById(AppProject(), entry.lvId))
            dialog_.ShowChange(*variable, select);
    }
    // While a record is being sent, further commands may follow, and a request made now would
    // fetch results of half-set inputs.
    if (!Dbg().sendingRecord)
        DbgRequestResults();
}

void DebugWindow::OutputsArrived() {
    // The mark is cleared before the work, so one pass is reported once, even when DBGM_CHANGEDONE
    // follows the last output in DBGMODE_RCU.
    if (!std::exchange(passUnderWay_, false))
        return;
    dialog_.PaintResults();
    DdePostValueAdvises();
    DdePokeChanged();
}

// Empty when there is none.
LayoutRect StoredPlace() {
    if (!PrefGet(PREF_SAVEWINCONFIG))
        return {};
    return LayoutGetRect(LAYOUT_DEBUG).value_or(LayoutRect{});
}

// The order decides: batch hides the window whatever is stored, and a reason to minimise it
// outweighs a stored maximised state.
int FirstShowState(DbgMode mode, const LayoutRect& stored) {
    if (mode == DBGMODE_BATCH)
        return SW_HIDE;
    if (PrefGet(PREF_WATCHICONIZED) || Dbg().addonRun || stored.IsMinimised())
        return SW_MINIMIZE;
    return stored.IsMaximised() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

// Null both without a debug window and while the kernel has not taken the project.
WatchDialog* CurrentDialog() {
    DebugWindow* window = Window::From<DebugWindow>(DbgGetWindow());
    return window ? window->dialog() : nullptr;
}

}  // namespace

LRESULT CALLBACK DbgWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<DebugWindow>(window, message, wParam, lParam);
}

// The window is created in its normal state, so that it has a fitting size to be restored to.
bool DbgCreateWindow(DbgMode mode) {
    const LayoutRect stored = StoredPlace();
    // A stored maximised place is not used as the normal one. OnKernelLoaded then fits the window
    // to its dialog, and FirstShowState maximises it.
    const DebugWindow::Params params{mode, stored.width > 0 && !stored.IsMaximised()};
    const WindowPlace place =
        params.placed ? WindowPlace{stored.x, stored.y, stored.width, stored.height} : WindowPlace{};

    const HWND window =
        CreateMdiChild(AppMdiClient(), kDebugWindowClass, DbgFormatModeCaption(mode, true), place, 0, &params);
    ShowWindow(window, FirstShowState(mode, stored));
    // The load has run within the creation, so the dialog's existence tells whether the kernel
    // took the project.
    return CurrentDialog() != nullptr;
}

void DbgUpdateValueEntry() {
    WatchDialog* dialog = CurrentDialog();
    if (!dialog)
        return;
    dialog->UpdateValueEntry();
    dialog->Repaint();
    for (const LingVar* input : AppProject().inputs())
        DbgEditors().enableValueCursor(*input);
}

}  // namespace qv
