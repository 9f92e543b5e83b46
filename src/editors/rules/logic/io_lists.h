// Carrying edited input and output lists into a rule block.
#pragma once

#include <span>

#include "model/records/rule_block.h"

namespace qv {

// Variables that left the block take their rules with them (an input asks whether its rules stay without that
// condition), new ones come with no rule that uses them, and the lists take the given order. Every rule that stays
// keeps its meaning: its conditions and its output follow their variables.
void RbDlgApplyIo(RuleBlock& block, std::span<LingVar* const> inputs, std::span<LingVar* const> outputs);

// Takes a variable out of the block. The user is asked about the rules of an input only when some rule asks about it.
void RbDlgRemoveLv(RuleBlock& block, RbSlot slot);

}  // namespace qv
