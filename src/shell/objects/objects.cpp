/*
 * Runs the dialogs that create or edit whole objects and turns a confirmed result into an undo
 * step. New objects are prepared as drafts outside the undo history and inserted only after the
 * user agrees, so a cancelled dialog leaves no step behind. Editing an existing remark works the
 * other way: the dialog changes the remark itself, and the old state is put back before the step
 * is recorded.
 */
#include "shell/objects/objects.h"

#include <algorithm>
#include <utility>

#include "debug/policy.h"
#include "editors/variables/variable_wizard.h"
#include "model/records/interface.h"
#include "model/records/variable_list.h"
#include "platform/win/controls.h"
#include "resources/ids/commands.h"
#include "shell/objects/remark_dialog.h"
#include "shell/services/app.h"

namespace qv {

LingVar* LvListNew(ItfcKind proposedKind, const LingVar* source) {
    Project& project = AppProject();
    if (!LvListCheckLimit(project) || DbgIsRunning())
        return nullptr;
    const std::shared_ptr<LingVar> variable = source ? LvCopy(*source) : LvCreate(project);
    if (!LvWizRun(AppFrame(), *variable, source ? LvWizMode::Copy : LvWizMode::New, proposedKind))
        return nullptr;

    // Insertion comes before the message below, which hands the worksheet a plain pointer to the
    // variable. SendMessageA returns only when the worksheet has dealt with it.
    LvListInsertWithUndo(variable);
    if (variable->kind != ITFC_KIND_NONE) {
        // The worksheet lets the user place the new interface.
        SendMessageA(AppProjectEditor(), WM_COMMAND, IDM_NEWINTERFACE, reinterpret_cast<LPARAM>(variable.get()));
    }
    return variable.get();
}

RuleBlock* RbCreateInteractive(HWND owner, const RuleBlock* source) {
    const std::shared_ptr<RuleBlock> block = RbPrepare(AppProject(), true, source);
    if (!block)
        return nullptr;
    const bool confirmed =
        source ? RbDlgShowSheet(owner, *block, RbPage::Variables, RbOpener::Worksheet) : RbDlgRunWizard(owner, *block);
    return confirmed ? &RbInsertWithUndo(block) : nullptr;
}

Remark* RemarkCreateInteractive(HWND owner, const Remark* source) {
    if (!DbgIsOperationAllowed(DBGOP_EDITPROJECT))
        return nullptr;
    Remark draft(AppProject());
    // Copies the definition part alone; the rest of the draft stays as its constructor made it.
    if (source)
        static_cast<RemarkDefinition&>(draft) = *source;
    return RemarkRunDialog(owner, draft) ? &RemarkCreateWithUndo(draft.project, draft) : nullptr;
}

bool RemarkShowOptions(HWND owner, Remark& remark) {
    const RemarkDefinition before = remark;
    const bool confirmed = RemarkRunDialog(owner, remark);
    // The worksheet has shown every change as it was made; the undo step starts from the remark as it was.
    const RemarkDefinition after = std::exchange(static_cast<RemarkDefinition&>(remark), before);
    // If the text went from "a" to "b", the remark holds "a" again here and RemarkChange leads it
    // to "b". After Cancel the notification lets the views drop the "b" they have shown.
    if (confirmed)
        RemarkChange(remark, after);
    else
        RemarkNotify(remark);
    return confirmed;
}

}  // namespace qv
