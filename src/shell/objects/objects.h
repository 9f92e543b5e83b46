// What the user does with whole variables, rule blocks and remarks of the open project, wherever the command comes
// from. Deleting needs no window and is the model's own: LvListDelete, RbDelete, RemarkDelete.
#pragma once

#include <windows.h>

#include "editors/rules/rule_block_dialogs.h"
#include "model/records/project.h"

namespace qv {

// Runs the variable wizard for a new variable, or for a copy of `source`, and lets the user place its interface.
// Null when it was refused or cancelled.
LingVar* LvListNew(ItfcKind proposedKind, const LingVar* source = nullptr);

// The wizard for a new block, or the property sheet for a copy of `source`. Null when refused or cancelled; the caller
// places the block.
RuleBlock* RbCreateInteractive(HWND owner, const RuleBlock* source = nullptr);

// The options dialog for a new remark, or for a copy of `source`. Null when refused or cancelled; the caller places
// the remark.
Remark* RemarkCreateInteractive(HWND owner, const Remark* source = nullptr);
// The options dialog as one undo step; false after Cancel.
bool RemarkShowOptions(HWND owner, Remark& remark);

}  // namespace qv
