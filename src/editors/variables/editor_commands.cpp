/*
 * Decides which variable commands are available and carries them out, for the tool bar, the popup
 * menu and the editor window alike. The enabled test only greys out buttons and menu items. A
 * command can still arrive by another route, so the handlers check the debug mode or policy again
 * where it matters. Handlers change the variable first and, while debugging runs, then send the
 * new term points to the kernel.
 */
#include "editors/variables/editor_commands.h"

#include "debug/addon_bridge.h"
#include "debug/policy.h"
#include "editors/variables/term_dialog.h"
#include "editors/variables/variable_editor.h"
#include "editors/variables/variable_sheet.h"
#include "editors/variables/variable_wizard.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/term_layout.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/variable_editor.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr int kLearnTermPosition = 1;
// This position counts the item already inserted at position 1, so the order of the two insertions
// matters.
constexpr int kLearnAllPosition = 10;

// Gives null both when nothing is selected and when the selected term is an inverse one, so
// callers need a single test.
Term* SelectedOrdinaryTerm(const LingVar& variable) {
    return variable.selectedTerm && !TermIsInverse(*variable.selectedTerm) ? variable.selectedTerm : nullptr;
}

// Also reached by double-click and Enter, which bypass the greyed menu item, hence the enabled
// test here.
void LvEdEditTerm(HWND editor, LingVar& variable) {
    Term* const term = SelectedOrdinaryTerm(variable);
    if (!term || IsIconic(editor) || !LvEdIsCommandEnabled(variable, IDM_PROPERTIES, false))
        return;

    // Copied before the dialog, because applying the properties overwrites the shape it is
    // compared with.
    const TermShape shapeBefore = term->shape;
    const std::optional<TermProperties> properties = TermPropShowDialog(editor, *term);
    if (!properties)
        return;
    TermPropApply(*term, *properties);
    // The kernel needs new points only if the shape differs; a change to other properties sends
    // nothing.
    if (DbgIsRunning() && term->shape != shapeBefore)
        LvEdSendTermPoints(variable, *term);
}

// The term joins the variable only after the dialog is confirmed. While debugging runs none is
// created, and the null pointer ends the command.
void NewTerm(HWND editor, LingVar& variable) {
    const std::shared_ptr<Term> term = DbgIsRunning() ? nullptr : LvEdNewTerm(variable);
    if (!term)
        return;
    if (const std::optional<TermProperties> properties = TermPropShowDialog(editor, *term))
        LvEdInsertTerm(term, *properties);
}

void EditRange(HWND editor, LingVar& variable, LvSheetMode mode) {
    // The crisp test comes first, so a variable without a crisp interface is passed over without
    // any explanation to the user.
    if (!ItfcIsNonCrisp(variable) && DbgIsAllowedOrExplained(DBGOP_EDITRANGE))
        LvListEditProperties(variable, editor, mode);
}

void Distribute(HWND editor, LingVar& variable) {
    if (!DbgIsAllowedOrExplained(DBGOP_EDITTERM))
        return;
    // With the confirmation preference off, the message box is skipped and the terms are
    // distributed at once.
    if (PrefGet(PREF_CONFIRM) && UtMessageBoxId(editor, MB_OKCANCEL | MB_ICONINFORMATION, MBCAP_INFORMATION,
                                                IDS_LVED_CONFIRM_DISTRIBUTE, {variable.name}) != IDOK)
        return;
    LvDistributeTerms(variable, true);
    if (DbgIsRunning())
        LvEdSendAllTermPoints(variable);
}

void RunWizard(HWND editor, LingVar& variable) {
    if (!DbgIsAllowedOrExplained(DBGOP_EDITTERM))
        return;
    if (LvGetOrdinaryTermCount(variable) < 2)
        return ShowWarning(editor, IDS_LVED_WIZARD_NEEDS_TERMS);
    LvWizRun(editor, variable, LvWizMode::Terms, variable.kind);
}

// A null term stands for all terms of the variable. The list is refreshed whatever the user did in
// the add-on's dialog.
void EditLearning(HWND editor, LingVar& variable, Term* term) {
    if (!Addon() || variable.terms.empty())
        return;
    AddonEditLearnRange(editor, variable, term);
    LvEdRefreshTermList(variable);
}

// The menu is loaded anew when the language changes, so it is asked whether it has them.
void InsertAddonItems(HMENU popup) {
    // GetMenuState returns -1 for an absent item. Testing one of the two is enough, since they are
    // inserted together; without the test each popup would add another pair.
    if (!Addon() || GetMenuState(popup, IDM_LEARNTERM, MF_BYCOMMAND) != static_cast<UINT>(-1))
        return;
    InsertMenuA(popup, kLearnTermPosition, MF_BYPOSITION, IDM_LEARNTERM,
                UtLoadString(IDS_LVED_MENU_LEARN_TERM).c_str());
    InsertMenuA(popup, kLearnAllPosition, MF_BYPOSITION, IDM_LEARNALLTERMS,
                UtLoadString(IDS_LVED_MENU_LEARN_ALL).c_str());
}

}  // namespace

// Commands not listed, such as help and the term list toggle, count as enabled.
bool LvEdIsCommandEnabled(const LingVar& variable, int command, bool termListFocused) {
    const bool crisp = !ItfcIsNonCrisp(variable);
    const bool idle = !DbgIsRunning();
    switch (command) {
    case IDM_LEARNTERM:
    case IDM_LEARNALLTERMS: return crisp;
    case IDM_NEWTERM: return idle;
    case IDM_SORTTERMS: return crisp && idle;
    case IDM_NEWINVERSETERM: return ItfcIsCrispInput(variable) && idle;
    // While debugging runs, terms cannot be deleted but definition points of a crisp variable can.
    // The focus tells which of the two the command would hit.
    case IDM_DELETE: return idle || (crisp && !termListFocused);
    case IDM_LVGRID: return crisp && DbgIsOperationAllowed(DBGOP_PCVALUES);
    case IDM_LVRANGE: return crisp && (Engine().TSGetSysCapability(CAP_OFFLINERANGE) & CAPBIT_AVAILABLE);
    case IDM_DISTRIBUTETERMS:
    case IDM_LVWIZARD: return crisp && DbgIsOperationAllowed(DBGOP_EDITTERM);
    case IDM_PROPERTIES: return (crisp || idle) && DbgIsOperationAllowed(DBGOP_EDITTERM);
    default: return true;
    }
}

// True means that the command belongs here, even if its handler refused to act or the user
// cancelled.
bool LvEdRunCommand(HWND editor, LingVar& variable, int command) {
    switch (command) {
    case IDM_HELPWINDOW: AppHelp(editor, HELP_VARIABLE_EDITOR); break;
    case IDM_PROPERTIES: LvEdEditTerm(editor, variable); break;
    case IDM_NEWTERM: NewTerm(editor, variable); break;
    case IDM_LVGRID: EditRange(editor, variable, LvSheetMode::Grid); break;
    case IDM_LVRANGE: EditRange(editor, variable, LvSheetMode::Range); break;
    case IDM_DISTRIBUTETERMS: Distribute(editor, variable); break;
    case IDM_LVWIZARD: RunWizard(editor, variable); break;
    case IDM_LEARNALLTERMS: EditLearning(editor, variable, nullptr); break;
    case IDM_LEARNTERM:
        if (Term* term = SelectedOrdinaryTerm(variable))
            EditLearning(editor, variable, term);
        break;
    case IDM_NEWINVERSETERM:
        if (!DbgIsRunning())
            LvEdInsertInverseTerm(variable);
        break;
    case IDM_SORTTERMS:
        if (!DbgIsRunning())
            LvEdSortTerms(variable);
        break;
    default: return false;
    }
    return true;
}

void LvEdShowPopup(HWND editor, const LingVar& variable, POINT point, bool termListFocused) {
    const HMENU popup = MenuGetPopup(POPUP_VARIABLEEDITOR);
    // Done before the loop, so that the add-on's items get their enabled state as well.
    InsertAddonItems(popup);
    // Separators and submenus have ids that match no case, so they fall to the default and stay
    // enabled.
    for (int position = 0; position < GetMenuItemCount(popup); ++position) {
        const bool enabled =
            LvEdIsCommandEnabled(variable, static_cast<int>(GetMenuItemID(popup, position)), termListFocused);
        EnableMenuItem(popup, position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    }
    CheckMenuItem(popup, IDM_TERMLIST, variable.termListHidden ? MF_UNCHECKED : MF_CHECKED);
    MenuTrackPopup(editor, popup, point);
}

}  // namespace qv
