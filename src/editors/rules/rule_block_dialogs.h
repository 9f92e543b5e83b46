// The property sheet and the wizard of a rule block. Only RbShowProperties and the two that say so record undo steps.
#pragma once

#include <windows.h>

#include "model/records/rule_block.h"

namespace qv {

enum class RbPage { Variables = 0, Operators = 1, Comment = 2 };

// Who opens the sheet. From an editor, and while debugging, the block's variables cannot be changed.
enum class RbOpener { Worksheet = 0, Spreadsheet = 2, Matrix = 4 };

// Writes what the user confirmed into the block; false after Cancel.
bool RbDlgShowSheet(HWND owner, RuleBlock& block, RbPage page, RbOpener opener);
// The same as one undo step; false after Cancel, which leaves the block as it was.
bool RbShowProperties(HWND owner, RuleBlock& block, RbPage page = RbPage::Variables,
                      RbOpener opener = RbOpener::Worksheet);

// Sets up the variables, operators and rules of a new block; false after Cancel.
bool RbDlgRunWizard(HWND owner, RuleBlock& block);
// Builds the rules of a block that has its variables anew from the influences of its inputs, as one undo step. Its
// operators stay. False after Cancel, which leaves the block as it was.
bool RbDlgRunRuleWizard(HWND owner, RuleBlock& block);

// Removes `from`, inserts `to`, or, given both, exchanges them on one side of the block, as one undo step. Returns
// whether the block changed.
bool RbDlgModifyIo(RuleBlock& block, RbSide side, LingVar* from, LingVar* to);

// Window procedure of the operator plot, class "Quorvel_operator".
LRESULT CALLBACK RbDlgOperatorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
