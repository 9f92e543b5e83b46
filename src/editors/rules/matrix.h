// The matrix rule editor. Open it through shell/objects/rule_editors.h.
#pragma once

#include <windows.h>

#include <array>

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

// What the window layout file keeps of an editor. -1 stands for a selection that was not made.
struct MatrixLayout {
    int colourMode = 1;
    int firstAxis = -1;
    int secondAxis = -1;
    std::array<int, 8> selections{-1, -1, -1, -1, -1, -1, -1, -1};
};

MatrixLayout MatrixGetLayout(const RuleBlock& block);
// Values that do not fit the block's variables and terms are ignored.
void MatrixSetLayout(RuleBlock& block, const MatrixLayout& layout);

}  // namespace qv
