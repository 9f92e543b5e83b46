// The matrix rule editor. Open it through rule_editors.h.
#pragma once

#include <windows.h>

#include "editors/rules/logic/matrix_layout.h"

namespace qv {

struct RuleBlock;

// Window procedure of "Quorvel_editrulehwnd".
LRESULT CALLBACK MatrixWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The block's editor (an MDI child), or null. The editor also keeps RuleBlock::openEditor.
HWND RbGetMatrixWindow(const RuleBlock& block);
int MatrixGetOpenCount();

// False, after a message, for a block without inputs or outputs, or with a variable without terms.
bool MatrixOpen(RuleBlock& block);
void MatrixClose(RuleBlock& block);
// Rebuilds the open editor after the block's variables or rules changed.
void MatrixRefresh(RuleBlock& block);

MatrixLayout MatrixGetLayout(const RuleBlock& block);
// Values that do not fit the block's variables and terms are ignored.
void MatrixSetLayout(RuleBlock& block, const MatrixLayout& layout);

}  // namespace qv
