/*
 * Hosts the editor dialog in an MDI child window and connects it to the project, the preferences
 * and the debug bus. Messages go through OnBusMessage first, then through the window's own
 * handling, and the rest to the default procedure. Model changes arrive through the project
 * subscription and end in a refresh, or in closing the window. Open and Close are counterparts:
 * whatever one registers with the project and the engine, the other has to release.
 */
#include "editors/variables/editor_window.h"

#include <algorithm>

#include "debug/policy.h"
#include "editors/variables/editor_commands.h"
#include "editors/variables/variable_editor.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "resources/ids/commands.h"
#include "resources/ids/variable_editor.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kMinimumWidth = 170;
constexpr int kMinimumListWidth = 44;
constexpr int kMinimumLines = 12;
constexpr POINT kKeyboardPopup{30, 30};

}  // namespace

LRESULT CALLBACK LvEdWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<VariableEditor>(window, message, wParam, lParam);
}

// Shares ownership of the variable, so the dialog's reference stays valid while the window exists.
// This needs variable_ to be initialised before dialog_.
VariableEditor::VariableEditor(const Params& params)
    : variable_(params.variable->shared_from_this()), dialog_(*variable_) {}

VariableEditor* VariableEditor::Of(const LingVar& variable) {
    // Other kinds of MDI children give a null editor and are passed over. The variable is compared
    // by address, not by name or id.
    for (HWND child = GetWindow(AppMdiClient(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (VariableEditor* editor = From<VariableEditor>(child); editor && editor->variable_.get() == &variable)
            return editor;
    return nullptr;
}

SIZE VariableEditor::MinimumSize(const LingVar& variable) {
    // The minimum width is 170 with the list hidden and 214 with it shown. The height follows the
    // font: 16-pixel text gives 192.
    return {kMinimumWidth + (variable.termListHidden ? 0 : kMinimumListWidth), kMinimumLines * LvEdTextHeight()};
}

LRESULT VariableEditor::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (OnBusMessage(message, wParam, lParam))
        return 0;

    switch (message) {
    case WM_CREATE: Open(); break;
    case WM_DESTROY: Close(); break;
    case WM_ERASEBKGND: return 1;
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_GETMINMAXINFO: {
        // The default procedure fills in the whole structure, so it runs first and only the
        // minimum is replaced afterwards.
        const LRESULT result = Default(message, wParam, lParam);
        const SIZE minimum = MinimumSize(*variable_);
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {minimum.cx, minimum.cy};
        return result;
    }
    case WM_MDIACTIVATE:
        FrameHideComment();
        // For this message lParam is the window being activated, so the comparison is false when
        // this one loses activation.
        dialog_.SetActive(reinterpret_cast<HWND>(lParam) == window());
        break;
    case WMU_GRIDCHANGED:
        // The grid preference is copied into the variable, which marks the project as modified;
        // the other preference changes below only need the refresh.
        variable_->showGrid = PrefGet(PREF_GRIDLINES);
        variable_->project.SetModified();
        [[fallthrough]];
    case WMU_TBVAREDIT:
    case WMU_THICKLINESCHANGED:
    case WMU_EDITDDECHANGED:
    case WMU_DIGITSCHANGED: dialog_.LvEdRefresh(); return 0;
    }
    return Default(message, wParam, lParam);
}

// The list can be hidden by the user and the button along with the tool bar, so the dialog itself
// is the last resort.
HWND VariableEditor::FirstControl() const {
    for (const int id : {IDC_LVED_TERMLIST, IDC_LVED_NEXTTERM})
        if (IsWindowVisible(dialog_.Item(id)))
            return dialog_.Item(id);
    return dialog_.window();
}

void VariableEditor::Open() {
    variable_->showGrid = PrefGet(PREF_GRIDLINES);
    // Set before the dialog is hosted, so its controls start out with a selected term.
    variable_->selectedTerm = LvGetTerm(*variable_, 0);
    Host(dialog_);
    variable_->project.Subscribe(*this);
    Engine().DBGControlLogonWindow(window(), 0);

    if (!DbgIsRunning())
        return;
    // An editor opened in the middle of a run has no results yet, so it asks for them instead of
    // waiting for the next change.
    LvEdRequestFuzzyValues(*variable_, window());
    RequestTermCentres();
}

void VariableEditor::Close() {
    FrameHideComment();
    Engine().DBGControlLogoffWindow(window());
    variable_->project.Unsubscribe(*this);
}

void VariableEditor::OnVariableChanged(LingVar& variable, unsigned changes) {
    // Position and label do not show in the editor. A change of just these two masks to 0 and is
    // ignored, while position together with name passes.
    if (&variable != variable_.get() || !(changes & ~(kLvPosition | kLvLabel)))
        return;
    // A variable that has become a display or force variable is not edited here. The return
    // matters, as the window is gone after this call.
    if (ItfcIsDisplayOrForce(variable))
        return DestroyMdiChild(window());

    if (changes & kLvName)
        SetWindowTextA(window(), variable.name.c_str());
    dialog_.LvEdRefresh();
    if (changes & kLvInterface)
        RequestTermCentres();
}

void VariableEditor::OnVariableRemoved(LingVar& variable) {
    if (&variable == variable_.get())
        DestroyMdiChild(window());
}

// Commands that concern the window or the dialog's focus are taken here first. False sends an
// unknown command on to the default procedure.
bool VariableEditor::OnCommand(int command) {
    FrameHideComment();
    switch (command) {
    case IDM_DELETE: dialog_.LvEdDelete(); return true;
    case IDM_CONTEXTMENU: dialog_.ShowPopup(kKeyboardPopup); return true;
    case IDM_TERMLIST: ToggleTermList(); return true;
    default: return LvEdRunCommand(window(), *variable_, command);
    }
}

void VariableEditor::ToggleTermList() {
    variable_->termListHidden = !variable_->termListHidden;
    const RECT rect = WindowRect(window());
    // Showing the list raises the minimum: a window 180 wide is widened to 214. Hiding it never
    // shrinks the window, and a minimised one keeps its size.
    if (const int least = MinimumSize(*variable_).cx; Width(rect) < least && !IsIconic(window()))
        UtResizeWindow(window(), least, Height(rect));
    dialog_.LvEdRefresh();
}

// The debug window is ahead on the bus: the values that a message announces are in the variable already.
bool VariableEditor::OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A listed message counts as handled even if it concerns another variable. Commands carry
    // their record in wParam, results in lParam.
    const LvId id = variable_->id;
    switch (message) {
    case DBGM_CRISPVALUE:
        // A new crisp value is not displayed at once; the term values are requested, and their
        // message triggers the display.
        if (BusRecord<const CrispValueRecord>(lParam).lvId == id)
            LvEdRequestFuzzyValues(*variable_, window());
        break;
    case DBGM_FUZZYVALUES:
        if (BusRecord<const TermValuesRecord>(lParam).lvId == id)
            dialog_.ShowValues();
        break;
    case DBGM_XCOMVALUES: TakeTermCentres(BusRecord<const TermValuesRecord>(lParam)); break;
    case DBGM_SETCRISP:
        // One command can set several variables, so its entries are searched for this id.
        if (std::ranges::count(BusRecord<const SetCrispCommand>(wParam).values, id, &SetCrispCommand::Entry::lvId))
            dialog_.ShowValues();
        break;
    case DBGM_SETFUZZY:
        if (BusRecord<const SetFuzzyCommand>(wParam).lvId == id)
            dialog_.ShowValues();
        break;
    case DBGM_SETDEFUZZ:
        if (BusRecord<const SetDefuzzCommand>(wParam).lvId == id)
            dialog_.ShowValues();
        break;
    case DBGM_SETTERMS:
        // New terms make the earlier centres out of date, so they are requested again.
        if (wParam && BusRecord<const TermUpdateRecord>(lParam).lvId == id)
            RequestTermCentres();
        break;
    case DBGM_REFRESH:
        if (!wParam)
            break;
        [[fallthrough]];
    case DBGM_KBLOADED:
        dialog_.LvEdRefresh();
        RequestTermCentres();
        break;
    case DBGM_MODECHANGED:
    case DBGM_ENDRUN: dialog_.LvEdRefresh(); break;
    default: return false;
    }
    return true;
}

void VariableEditor::RequestTermCentres() const {
    // The conditions are tested here so that callers can ask after any change. Centres are wanted
    // only with a maximum method and during debugging.
    if (DbgIsRunning() && ItfcIsMaximumMethod(*variable_))
        LvEdRequestTermCentres(*variable_, window());
}

void VariableEditor::TakeTermCentres(const TermValuesRecord& centres) {
    if (centres.lvId != variable_->id)
        return;
    // The record and the variable may differ in their number of terms, so the smaller count limits
    // the loop: five values for four terms fill four bars.
    for (int i = 0; i < std::min<int>(centres.count, LvGetTermCount(*variable_)); ++i)
        variable_->terms[i]->barPos = centres.values[i];
    dialog_.ShowValues();
}

}  // namespace qv
