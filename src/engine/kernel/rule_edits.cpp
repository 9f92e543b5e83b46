// Changes to the rules of a running kernel, and their way to a connected target.
#include "engine/kernel/code_values.h"
#include "engine/kernel/kernel.h"
#include "engine/kernel/loader.h"
#include "engine/kernel/rule_compiler.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

// The pointer leads into the block's groups and dies when they are replaced, as a reload does.
KtRule* FindRule(KtRuleBlock& block, int number) {
    for (KtRuleGroup& group : block.groups) {
        for (KtRule& rule : group.rules) {
            if (rule.number == number)
                return &rule;
        }
    }
    return nullptr;
}

bool WriteDegree(TargetLink& target, int block, const CompiledRules& compiled, int conclusionPosition) {
    // The compiler writes a rule's degree directly before its conclusion. The table must therefore
    // have degrees, and must already hold the new value, since the byte sent is read from it.
    const int position = conclusionPosition - 1;
    return target.TgtWriteRuleByte(block, position, compiled.table[position]);
}

}  // namespace

bool Kernel::ReloadRuleBlock(int block) {
    const TableEdit edit(*this);
    if (!Checks().RuleBlock(block))
        return false;
    // The old rules go first: if the new ones cannot be read, the results must not look as if nothing had changed.
    KtRuleBlock& old = tables_.ruleBlocks[block];
    old.groups.clear();
    old.compiled = CompileRules(old, true);

    // Loading goes through the source and the host, and the kernel may be unloaded or loaded anew
    // meanwhile. Then `block` no longer names the same rules, and the fresh ones are dropped.
    const unsigned load = loadCount_;
    std::optional<KtRuleBlock> fresh =
        LoadRuleBlock(source_, {RBQUERY_GIVEN, old.handle}, block, tables_, settings_, host_);
    if (!fresh || !loaded_ || load != loadCount_)
        return false;
    tables_.ruleBlocks[block] = std::move(*fresh);
    return true;
}

bool Kernel::EditRule(const EditRuleCommand& edit) {
    const TableEdit tableEdit(*this);
    if (!Checks().RuleBlock(edit.blockNumber))
        return false;
    switch (edit.kind) {
    case EDITRULE_DOS: return EditDoS(edit.blockNumber, edit.ruleNumber, edit.dos);
    case EDITRULE_CONCLUSION: return EditConclusion(edit.blockNumber, edit.ruleNumber, edit.conclusion);
    default: return ReloadAndSendDegrees(edit.blockNumber);
    }
}

bool Kernel::SetDoS(int block, int rule, double dos) {
    const TableEdit edit(*this);
    if (!Checks().RuleBlock(block))
        return false;
    KtRuleBlock& rules = tables_.ruleBlocks[block];
    KtRule* found = FindRule(rules, rule);
    if (!found)
        return false;
    found->dos = DegreeToK(dos);
    // Rule and table must agree, because a later compilation starts from the rules. A table
    // without degree bytes has no place for the new one, so it is compiled again and gains them
    // unless all degrees are still 1.0.
    if (rules.compiled.hasDegrees)
        rules.compiled.table[rules.compiled.conclusionPositions[rule] - 1] = found->dos;
    else
        rules.compiled = CompileRules(rules, false);
    return true;
}

bool Kernel::EditDoS(int block, int rule, double dos) {
    // Only a table with degree bytes can be patched at a known position. Otherwise the block is
    // read again from the source, the degree is set here, and no single byte is sent.
    const bool inPlace = tables_.ruleBlocks[block].compiled.hasDegrees && FindRule(tables_.ruleBlocks[block], rule);
    if (!inPlace)
        return ReloadRuleBlock(block) && SetDoS(block, rule, dos);

    SetDoS(block, rule, dos);
    const CompiledRules& compiled = tables_.ruleBlocks[block].compiled;
    WriteToTarget(
        [&](TargetLink& target) { return WriteDegree(target, block, compiled, compiled.conclusionPositions[rule]); });
    return TargetResult();
}

bool Kernel::EditConclusion(int block, int rule, TermRef conclusion) {
    CompiledRules& compiled = tables_.ruleBlocks[block].compiled;
    KtRule* found = FindRule(tables_.ruleBlocks[block], rule);
    // Without a new conclusion, a known rule or a table with degrees there is nothing to patch,
    // and the source decides.
    if (!compiled.hasDegrees || !found || conclusion == TermRef{})
        return ReloadRuleBlock(block);
    const std::optional<uint8_t> slot = Checks().Slot(conclusion);
    if (!slot)
        return false;

    const int position = compiled.conclusionPositions[rule];
    // The target still holds this slot when it is asked how it stores slots, so the old value must
    // outlive the change in the next line.
    const uint8_t oldSlot = found->conclusionSlot;
    compiled.table[position] = found->conclusionSlot = *slot;
    WriteToTarget([&](TargetLink& target) {
        // The form is learnt before the write, as the byte read must still be the old one. If it
        // can't be learnt, nothing is written.
        return LearnTargetSlotForm(target, block, position, oldSlot) &&
               target.TgtWriteRuleByte(block, position, *targetDoublesSlots_ ? *slot * 2 : *slot);
    });
    return TargetResult();
}

// Some targets store a slot as its byte offset. What they hold for a slot that is known here tells which.
bool Kernel::LearnTargetSlotForm(TargetLink& target, int block, int position, uint8_t slot) {
    if (targetDoublesSlots_)
        return true;
    const std::optional<uint8_t> stored = target.TgtReadRuleByte(block, position);
    if (!stored)
        return false;
    // For slot 5, a stored 5 means plain slots and 10 means doubled ones. A stored 7 fits neither,
    // so the target's rules are not the ones known here.
    if (*stored != slot && *stored / 2 != slot)
        return Checks().Refuse(IDS_KB_TARGET_RULES);
    targetDoublesSlots_ = *stored != slot;
    return true;
}

bool Kernel::ReloadAndSendDegrees(int block) {
    if (!ReloadRuleBlock(block))
        return false;
    // Each write may be the one under which the run ends, so the table is looked up anew for each.
    const unsigned load = loadCount_;
    for (size_t rule = 0; loaded_ && load == loadCount_ && changeApplied_; ++rule) {
        const CompiledRules& compiled = tables_.ruleBlocks[block].compiled;
        if (rule >= compiled.conclusionPositions.size() || !compiled.hasDegrees)
            break;
        const int position = compiled.conclusionPositions[rule];
        // Position 0 marks a number that no rule has: the table starts with the group count, so no
        // conclusion can lie there.
        if (position != 0)
            WriteToTarget([&](TargetLink& target) { return WriteDegree(target, block, compiled, position); });
    }
    return TargetResult();
}

}  // namespace qv
