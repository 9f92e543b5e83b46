// The rule editors are not written yet: no editor opens, and no dialog changes a block.
#include "editors/rules/dos_dialog.h"
#include "editors/rules/matrix.h"
#include "editors/rules/rule_block_dialogs.h"
#include "editors/rules/spreadsheet.h"

namespace qv {

LRESULT CALLBACK SpsheetWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK MatrixWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SpsheetButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SpsheetStaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SsCompWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SsCompStaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK RbDlgOperatorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// A copy, which is not in the project yet, is taken as it is. For any other block there is nothing to confirm.
bool RbDlgShowSheet(HWND, RuleBlock& block, RbPage, RbOpener) {
    return !block.inProject;
}

bool RbDlgRunWizard(HWND, RuleBlock&) {
    return false;
}

bool RbDlgRunRuleWizard(HWND, RuleBlock&) {
    return false;
}

bool DosDlgShow(HWND, double&, const POINT*) {
    return false;
}

HWND SsCompOpen(RuleBlock&, int, int) {
    return nullptr;
}

bool RbDlgModifyIo(RuleBlock&, RbSide, LingVar*, LingVar*) {
    return false;
}

HWND RbGetSpreadsheetWindow(const RuleBlock&) {
    return nullptr;
}

bool SpsheetOpen(RuleBlock&, int, int) {
    return false;
}

std::optional<int> SpsheetCellToRule(const RuleBlock&, int&, int&) {
    return std::nullopt;
}

void SpsheetClose(RuleBlock&) {}
void SpsheetRebuild(RuleBlock&, bool, bool) {}
void SpsheetUpdateForLv(const LingVar&, RuleBlock&, bool, bool, int) {}
void SpsheetRefreshAllValues() {}
void SpsheetResetMenuState() {}
void SsCompRefresh(const RuleBlock&) {}
void SsCompClose(const RuleBlock&) {}

HWND RbGetMatrixWindow(const RuleBlock&) {
    return nullptr;
}

int MatrixGetOpenCount() {
    return 0;
}

bool MatrixOpen(RuleBlock&) {
    return false;
}

MatrixLayout MatrixGetLayout(const RuleBlock&) {
    return {};
}

void MatrixClose(RuleBlock&) {}
void MatrixRefresh(RuleBlock&) {}
void MatrixSetLayout(RuleBlock&, const MatrixLayout&) {}

}  // namespace qv
