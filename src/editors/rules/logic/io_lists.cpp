/*
 * Carries edited variable lists into a block in three passes: remove what is no longer wanted,
 * insert what is new, then arrange both sides.
 */
#include "editors/rules/logic/io_lists.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

bool Contains(std::span<LingVar* const> list, const LingVar* variable) {
    return std::find(list.begin(), list.end(), variable) != list.end();
}

void DropMissing(RuleBlock& block, RbSide side, std::span<LingVar* const> wanted) {
    // A copy, because the removals below change the block's own list.
    const std::vector<LingVar*> current = RbGetLvs(block, side);
    for (LingVar* variable : current) {
        if (Contains(wanted, variable))
            continue;
        // Earlier removals shift the positions, so the index is looked up again each time.
        const std::vector<LingVar*>& now = RbGetLvs(block, side);
        const auto index = static_cast<int>(std::find(now.begin(), now.end(), variable) - now.begin());
        RbDlgRemoveLv(block, {side, index});
    }
}

void AddNew(RuleBlock& block, RbSide side, std::span<LingVar* const> wanted) {
    for (LingVar* variable : wanted) {
        if (!Contains(RbGetLvs(block, side), variable))
            RbInsertLv(block, side, *variable);
    }
}

}  // namespace

void RbDlgRemoveLv(RuleBlock& block, RbSlot slot) {
    const bool asked = slot.side == RbSide::Inputs &&
                       std::any_of(block.rules.begin(), block.rules.end(),
                                   [&](const Rule& rule) { return rule.ifPart[static_cast<size_t>(slot.index)] != 0; });
    RbRemoveLvAt(block, slot, asked);
}

void RbDlgApplyIo(RuleBlock& block, std::span<LingVar* const> inputs, std::span<LingVar* const> outputs) {
    // Both sides are cleared before anything is added, so a variable that changes sides has left
    // the old one before it joins the new one.
    DropMissing(block, RbSide::Inputs, inputs);
    DropMissing(block, RbSide::Outputs, outputs);
    AddNew(block, RbSide::Inputs, inputs);
    AddNew(block, RbSide::Outputs, outputs);
    // Arranging comes last, when the wanted variables are all in the block.
    RbArrangeLvs(block, RbSide::Inputs, inputs);
    RbArrangeLvs(block, RbSide::Outputs, outputs);
}

}  // namespace qv
