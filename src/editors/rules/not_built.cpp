// The rule editors are not written yet: no editor opens, and no dialog changes a block.
#include "editors/rules/matrix.h"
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

void SpsheetSetOpenRange(RuleBlock&, double, double) {}

HWND RbGetSpreadsheetWindow(const RuleBlock&) {
    return nullptr;
}

bool SpsheetOpen(RuleBlock&, int, int) {
    return false;
}

void SpsheetClose(RuleBlock&) {}
void SpsheetRebuild(RuleBlock&, bool, bool) {}
void SpsheetUpdateForLv(const LingVar&, RuleBlock&, bool, bool, int) {}
void SpsheetRefreshAllValues() {}
void SpsheetResetMenuState() {}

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
