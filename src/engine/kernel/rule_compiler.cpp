#include "engine/kernel/rule_compiler.h"

#include <algorithm>

namespace qv {
namespace {

// The operator that reads degrees of support; Min and Max have a second form that does not.
QvOperator OperatorWithDegrees(const KtRuleBlock& block) {
    const bool boundedSum = block.resultAggregation == RESULT_AGGR_BSUM;
    switch (block.aggregation) {
    case AGGR_GAMMA: return boundedSum ? QV_OP_GPBSUM : QV_OP_GAMMAPROD;
    case AGGR_MIN_AVG:
        if (boundedSum)
            return QV_OP_MAPBSUM;
        return block.parCode == 0 ? QV_OP_MINPROD : QV_OP_MINAVGPROD;
    default:
        if (boundedSum)
            return QV_OP_MMPBSUM;
        if (block.parCode == 0)
            return QV_OP_MINPROD;
        return block.parCode == QV_PARAMETER_ONE ? QV_OP_MAXPROD : QV_OP_MINMAXPROD;
    }
}

bool AllDegreesAreOne(const KtRuleBlock& block) {
    return std::ranges::all_of(block.groups, [](const KtRuleGroup& group) {
        return std::ranges::all_of(group.rules, [](const KtRule& rule) { return rule.dos == QV_PARAMETER_ONE; });
    });
}

uint16_t End(const CompiledRules& compiled) {
    return static_cast<uint16_t>(compiled.table.size());
}

void WriteGroup(CompiledRules& compiled, const KtRuleGroup& group, size_t droppedConditions) {
    std::vector<uint8_t>& table = compiled.table;
    const auto conditions = std::span(group.conditionSlots).subspan(droppedConditions);
    table.push_back(static_cast<uint8_t>(conditions.size()));
    table.push_back(static_cast<uint8_t>(group.rules.size()));
    table.insert(table.end(), conditions.begin(), conditions.end());
    for (const KtRule& rule : group.rules) {
        if (compiled.hasDegrees)
            table.push_back(rule.dos);
        if (rule.number >= compiled.conclusionPositions.size())
            compiled.conclusionPositions.resize(rule.number + 1);
        compiled.conclusionPositions[rule.number] = End(compiled);
        table.push_back(rule.conclusionSlot);
    }
    compiled.groupEnds.push_back(End(compiled));
}

// Under min, a condition of degree 0 silences every rule that has it. So the groups are sorted into passes by their
// first condition, and the routine skips a whole pass after one test. Every slot from the smallest first condition to
// the largest gets a pass, even an empty one.
void WritePasses(CompiledRules& compiled, const std::vector<KtRuleGroup>& groups) {
    compiled.passTable = {End(compiled)};
    if (groups.empty())
        return;

    const auto firstSlotOf = [](const KtRuleGroup* group) { return group->conditionSlots.front(); };
    std::vector<const KtRuleGroup*> order;
    for (const KtRuleGroup& group : groups)
        order.push_back(&group);
    std::ranges::stable_sort(order, {}, firstSlotOf);

    compiled.firstSlot = firstSlotOf(order.front());
    compiled.passTable.resize(firstSlotOf(order.back()) - compiled.firstSlot + 2);
    for (const KtRuleGroup* group : order) {
        const uint16_t start = End(compiled);
        WriteGroup(compiled, *group, 1);
        compiled.passTable[firstSlotOf(group) - compiled.firstSlot + 1] += End(compiled) - start;
    }
}

}  // namespace

CompiledRules CompileRules(const KtRuleBlock& block, bool keepDegrees) {
    CompiledRules compiled;
    compiled.methodState = OperatorWithDegrees(block);
    const bool isMin = compiled.methodState == QV_OP_MINPROD;
    const bool isMax = compiled.methodState == QV_OP_MAXPROD;
    if ((isMin || isMax) && !keepDegrees && AllDegreesAreOne(block)) {
        compiled.hasDegrees = false;
        compiled.methodState = isMin ? QV_OP_MIN : QV_OP_MAX;
    }

    const size_t groupCount = block.groups.size();
    compiled.table = {static_cast<uint8_t>(groupCount), static_cast<uint8_t>(groupCount >> 8)};
    if (isMin) {
        WritePasses(compiled, block.groups);
    } else {
        for (const KtRuleGroup& group : block.groups)
            WriteGroup(compiled, group, 0);
    }
    return compiled;
}

}  // namespace qv
