/*
 * Opens, finds, arranges, captures and closes the editor windows of variables, and passes requests
 * from elsewhere on to an open one. VariableEditor::Of is the lookup behind it: null means that
 * the editor is closed, and the function then opens one or does nothing. LvListOpen shows a
 * property sheet for DISPLAY and FORCE variables and returns null, which its callers have to
 * expect.
 */
#include "editors/variables/variable_editor.h"

#include <vector>

#include "base/scope.h"
#include "debug/policy.h"
#include "editors/variables/editor_window.h"
#include "editors/variables/variable_sheet.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "platform/prenth/prenth.h"
#include "resources/ids/commands.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/layout.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kDefaultWidth = 384;
constexpr RECT kCapturePlace{10, 10, 510, 260};
constexpr int kCapturedToolBar = 28;

// None matches no group, so it opens nothing. A variable that is neither input nor output,
// ITFC_KIND_NONE included, counts as an intermediate. DISPLAY and FORCE ones are refused even
// under All, as LvListOpenEditor does not test for them.
bool IsWanted(EditorsToOpen open, const LingVar& variable) {
    const EditorsToOpen group = variable.kind == ITFC_KIND_INPUT    ? EditorsToOpen::Inputs
                                : variable.kind == ITFC_KIND_OUTPUT ? EditorsToOpen::Outputs
                                                                    : EditorsToOpen::Intermediates;
    return (open == EditorsToOpen::All || open == group) && !ItfcIsDisplayOrForce(variable);
}

// With an open editor the change goes through its IDM_TERMLIST command, which carries no wanted
// state, so the early return must keep it from being sent when the flag is right already. Without
// an editor the flag is set directly.
void SetTermListHidden(LingVar& variable, bool hidden) {
    if (variable.termListHidden == hidden)
        return;
    if (const HWND editor = LvGetEditorWindow(variable))
        SendMessageA(editor, WM_COMMAND, IDM_TERMLIST, 0);
    else
        variable.termListHidden = hidden;
}

}  // namespace

HWND LvGetEditorWindow(const LingVar& variable) {
    const VariableEditor* editor = VariableEditor::Of(variable);
    return editor ? editor->window() : nullptr;
}

HWND LvListOpen(LingVar& variable, HWND owner) {
    if (ItfcIsDisplayOrForce(variable)) {
        if (!DbgIsRunning())
            LvListEditProperties(variable, owner, LvSheetMode::Range);
        return nullptr;
    }
    const HWND editor = LvGetEditorWindow(variable);
    if (!editor)
        return LvListOpenEditor(variable);
    ActivateMdiChild(editor);
    if (!IsZoomed(editor))
        UtKeepInParent(AppMdiClient(), editor);
    return editor;
}

HWND LvListOpenEditor(LingVar& variable, int x, int y) {
    const VariableEditor::Params params{&variable};
    return LayoutCreateMdiChild(
        LAYOUT_LVEDIT, kVariableEditorClass, variable.name,
        {x, y, kDefaultWidth, static_cast<int>(VariableEditor::MinimumSize(variable).cy) * 3 / 2}, WS_CLIPCHILDREN,
        &params);
}

void LvListCloseEditors() {
    for (const LingVar* variable : AppProject().variables())
        if (const HWND editor = LvGetEditorWindow(*variable))
            DestroyMdiChild(editor);
}

// Editors that are open already are lined up too, whatever `open` says. A new one is created at
// the cursor before UtArrangeNext gives it its place in the row.
void LvListArrangeEditors(EditorsToOpen open, ArrangeCursor& cursor) {
    for (LingVar* variable : AppProject().variables()) {
        HWND editor = LvGetEditorWindow(*variable);
        if (!editor && IsWanted(open, *variable))
            editor = LvListOpenEditor(*variable, cursor.x, cursor.y);
        if (editor)
            UtArrangeNext(editor, ClientRect(AppMdiClient()).right, cursor);
    }
}

void LvListSetTermListHidden(bool hidden) {
    for (LingVar* variable : AppProject().variables())
        SetTermListHidden(*variable, hidden);
}

HGLOBAL LvListCaptureEditor(LingVar& variable) {
    // Tested first, because LvListOpen would bring up a property sheet in the middle of a capture.
    const HWND editor = ItfcIsDisplayOrForce(variable) ? nullptr : LvListOpen(variable, AppFrame());
    if (!editor)
        return nullptr;

    // Changes nothing yet: it remembers the flag, which the next line may change, and puts it back
    // on return, when the editor is already closed.
    const ScopedValue restoreList(variable.termListHidden, variable.termListHidden);
    SetTermListHidden(variable, true);
    ShowWindow(editor, SW_RESTORE);
    PlaceWindow(editor, kCapturePlace);
    SetForegroundWindow(AppFrame());
    // No message loop runs before the capture, so the new size and the hidden list have to be
    // painted now.
    RedrawWindow(editor, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

    RECT part = ClientRect(editor);
    if (PrefGet(PREF_TBVAREDIT))
        part.top += kCapturedToolBar;
    Dib picture = PrenthCaptureWindow(editor, part, AppPalette());
    DestroyMdiChild(editor);
    return picture.release();
}

void LvEdTermCommand(LingVar& variable, Term* term, HWND owner, int command) {
    const HWND editor = LvListOpen(variable, owner);
    if (!editor)
        return;
    // The command sent below names no term, so the selection has to come first. Deleting passes
    // its term directly and is skipped for null.
    VariableEditor::Of(variable)->dialog().SelectTerm(term);
    if (command != IDM_DELETE)
        SendMessageA(editor, WM_COMMAND, command, 0);
    else if (term)
        LvDeleteTerm(variable, *term);
}

// A closed editor is opened and gets the focus even when `activate` is false. An open one is then
// only restored from its icon, without being activated.
void LvEdActivate(LingVar& variable, bool activate) {
    if (ItfcIsDisplayOrForce(variable))
        return;
    const HWND editor = LvGetEditorWindow(variable);
    if (activate || !editor)
        SetFocus(LvListOpen(variable, AppFrame()));
    else if (IsIconic(editor))
        ShowWindow(editor, SW_SHOWNOACTIVATE);
}

void LvEdShowValue(const LingVar& variable) {
    if (VariableEditor* editor = VariableEditor::Of(variable))
        editor->dialog().LvEdShowValue();
}

void LvEdEnableValueCursor(const LingVar& variable) {
    if (VariableEditor* editor = VariableEditor::Of(variable))
        editor->dialog().LvEdEnableValueCursor();
}

void LvEdRefreshTermList(const LingVar& variable) {
    if (VariableEditor* editor = VariableEditor::Of(variable))
        editor->dialog().LvEdRefresh();
}

}  // namespace qv
