// The matrix editor is not written yet: it never opens.
#include "editors/rules/matrix.h"
#include "editors/rules/spreadsheet.h"

namespace qv {

LRESULT CALLBACK MatrixWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcA(window, message, wParam, lParam);
}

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
