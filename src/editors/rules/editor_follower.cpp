/*
 * Keeps the open rule editors in step with the project. One observer receives the model's change
 * notices and turns them into a refresh, rebuild, close or reopen of the editor that a block has
 * open. A change to a variable is first spread over the blocks that use it, while a change to a
 * block goes straight to that block. The block's openEditor field decides which editor is touched;
 * the compressed view is refreshed apart from it.
 */
#include "editors/rules/editor_follower.h"

#include "editors/rules/matrix.h"
#include "editors/rules/rule_editors.h"
#include "editors/rules/spreadsheet.h"
#include "model/records/project.h"

namespace qv {
namespace {

// The two flags matter to the spreadsheet alone; the matrix reads its block afresh. A block with
// neither editor open is left alone.
void Rebuild(RuleBlock& block, bool grown, bool keepView) {
    if (block.openEditor == RuleEditor::Spreadsheet)
        SpsheetRebuild(block, grown, keepView);
    else if (block.openEditor == RuleEditor::Matrix)
        MatrixRefresh(block);
}

void RbRefreshEditorsForLv(const LingVar& variable, bool termsChanged) {
    for (RuleBlock* block : RbFindUsers(variable)) {
        // It shows the names of the variables and their terms.
        SsCompRefresh(*block);
        // The lookup is dereferenced unchecked: it relies on RbFindUsers giving just the blocks
        // that hold the variable.
        const RbSlot slot = *RuleTabFindLv(*block, variable);
        if (block->openEditor == RuleEditor::Spreadsheet)
            SpsheetUpdateForLv(variable, *block, termsChanged, slot.side == RbSide::Inputs, slot.index);
        else if (block->openEditor == RuleEditor::Matrix)
            MatrixRefresh(*block);
    }
}

void RbCloseEditorsForLv(const LingVar& variable) {
    for (RuleBlock* block : RbFindUsers(variable))
        RbCloseEditors(*block);
}

// Leaves the block with the editor that it had when the undone step was recorded.
void RbTransferEditors(RuleBlock& block, const RbRestore& restore) {
    if (block.openEditor == restore.editor) {
        if (restore.kind != RbUndoKind::KeepEditors)
            Rebuild(block, restore.grown, restore.sameCounts);
        return;
    }
    // The editor kinds differ here, so both are closed before the recorded one opens. If none was
    // recorded, the block ends up without an editor.
    SpsheetClose(block);
    MatrixClose(block);
    if (restore.editor == RuleEditor::Spreadsheet)
        RbOpenSpreadsheetEditor(block);
    else if (restore.editor == RuleEditor::Matrix)
        RbOpenMatrixEditor(block);
}

class Follower final : public ProjectObserver {
    void OnVariableChanged(LingVar& variable, unsigned changes) override {
        if (changes & (kLvName | kLvTermList))
            RbRefreshEditorsForLv(variable, changes & kLvTermList);
    }

    void OnRuleBlockChanged(RuleBlock& block, unsigned changes) override {
        if (changes & kRbName)
            RbSetEditorTitle(block);
        if (changes & (kRbRules | kRbDos))
            SsCompRefresh(block);
        // Columns came, went or moved. (An undo, which changes everything, has seen to the editor already.)
        if (changes == (kRbVariables | kRbRules)) {
            if (block.openEditor == RuleEditor::Spreadsheet)
                SpsheetFollowVariables(block);
            else
                Rebuild(block, false, false);
        }
    }

    void OnVariableLeaving(LingVar& variable) override { RbCloseEditorsForLv(variable); }
    void OnRuleBlockRemoved(RuleBlock& block) override { RbCloseEditors(block); }
    void OnRuleBlockRestored(RuleBlock& block, const RbRestore& restore) override { RbTransferEditors(block, restore); }

    void OnRulesSorted(RuleBlock& block, std::span<const int>) override {
        // Sorting changes the order of the rules, not their content. The matrix finds rules by
        // their terms, so the spreadsheet alone is rebuilt.
        if (block.openEditor == RuleEditor::Spreadsheet)
            SpsheetRebuild(block, false, true);
    }
};

}  // namespace

ProjectObserver& RuleEditorFollower() {
    static Follower follower;
    return follower;
}

}  // namespace qv
