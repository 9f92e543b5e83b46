// Hands what is open for learning to the add-on library. Without the library nothing is sent.
#pragma once

namespace qv {

struct RuleBlock;

struct AddonHandover {
    bool completed = true;  // false: the user cancelled, or a learning range lies outside its variable's range
    bool sent = false;      // at least one term went to the add-on
};

// Variables with an open term are laid out as standard partitions first.
AddonHandover LvListSendToAddon();

// Returns whether the block has an open rule.
bool RbSendRulesToAddon(const RuleBlock& block);

}  // namespace qv
