/*
 * Opens, closes, lines up and titles the editors of rule blocks, and sees to it that a block does
 * not have a spreadsheet and a matrix at once. Each open function closes the other kind first,
 * then reuses the block's window or makes one, and brings it forward. No window is remembered
 * here: it is looked up afresh for each use.
 */
#include "editors/rules/rule_editors.h"

#include "editors/rules/matrix.h"
#include "editors/rules/spreadsheet.h"
#include "model/records/project.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/objects.h"
#include "shell/services/app.h"

namespace qv {
namespace {

void BringForward(HWND editor) {
    UtKeepInParent(AppMdiClient(), editor);
    ActivateMdiChild(editor);
}

}  // namespace

bool RbOpenMatrixEditor(RuleBlock& block) {
    if (RbGetSpreadsheetWindow(block))
        RbCloseEditors(block);
    if (!RbGetMatrixWindow(block) && !MatrixOpen(block))
        return false;
    BringForward(RbGetMatrixWindow(block));
    return true;
}

bool RbOpenSpreadsheetEditor(RuleBlock& block, int x, int y) {
    if (RbGetMatrixWindow(block))
        RbCloseEditors(block);
    // The position is used only when a new window is made.
    if (!RbGetSpreadsheetWindow(block) && !SpsheetOpen(block, x, y))
        return false;
    BringForward(RbGetSpreadsheetWindow(block));
    return true;
}

HWND RbGetEditorWindow(const RuleBlock& block) {
    const HWND spreadsheet = RbGetSpreadsheetWindow(block);
    return spreadsheet ? spreadsheet : RbGetMatrixWindow(block);
}

void RbCloseEditors(RuleBlock& block) {
    SpsheetClose(block);
    MatrixClose(block);
    SsCompClose(block);
}

void RbCloseAllEditors() {
    for (RuleBlock* block : AppProject().ruleBlocks()) {
        SpsheetClose(*block);
        MatrixClose(*block);
        SsCompClose(*block);
    }
}

void RbArrangeEditors(ArrangeCursor& cursor, bool spreadsheets) {
    for (RuleBlock* block : AppProject().ruleBlocks()) {
        // This also closes a matrix editor of the block. If the spreadsheet is then refused, the
        // block has no window, and the cursor does not move on for it.
        if (spreadsheets)
            RbOpenSpreadsheetEditor(*block, cursor.x, cursor.y);
        if (const HWND editor = RbGetEditorWindow(*block))
            UtArrangeNext(editor, Width(ClientRect(AppMdiClient())), cursor);
    }
}

void RbSetEditorTitle(const RuleBlock& block) {
    if (const HWND editor = RbGetEditorWindow(block)) {
        // A block has one kind open, so finding no spreadsheet means that the window is a matrix.
        const UINT kind = RbGetSpreadsheetWindow(block) ? IDS_SPREADSHEET_TITLE : IDS_MATRIX_TITLE;
        SetWindowTextA(editor, (UtLoadString(kind) + " - " + block.name).c_str());
    }
}

}  // namespace qv
