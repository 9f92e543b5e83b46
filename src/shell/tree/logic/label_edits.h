// What a label typed into the project tree does to the project. Every refusal is explained through the prompter.
#pragma once

#include <string_view>

#include "shell/tree/logic/tree_items.h"

namespace qv {

// Gives the project, a variable, a term, a rule block or a remark the text as its title, name or text.
bool TreeRename(Project& project, const TreeItemData& item, std::string_view text);

// Whether that side of the block has room for one more variable.
bool TreeCheckBlockHasRoom(const RuleBlock& block, RbSide side);

// The variable of that name, if it may stand at an entry of a rule block, in place of the one that is there now.
LingVar* TreeFindBlockVariable(const TreeItemData& entry, std::string_view name);

}  // namespace qv
