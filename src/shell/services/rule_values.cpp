/*
 * Asks the kernel for the degrees of one group of rules at a time and stores them in the block's
 * rules. A single rule goes as a group of one. Fetching all stops at the first group that fails,
 * and the groups before it keep their new values.
 */
#include "shell/services/rule_values.h"

#include "model/records/project_source.h"
#include "model/records/rule_table.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

// One question serves all rules with the same IF part.
bool FetchGroup(RuleBlock& block, const std::vector<int>& ruleIndexes) {
    const RuleGroupData group = RuleTabGetGroup(block, ruleIndexes);
    std::vector<double> supports;
    for (const RuleGroupData::Conclusion& conclusion : group.conclusions)
        supports.push_back(conclusion.dos);

    const AggrCompQuery query{group.conditions.data(), supports.data()};
    // Slot 0 is shared by the group and the rest belong to one conclusion each: two rules need
    // three slots, and the second reads degrees[2].
    std::vector<double> degrees(1 + supports.size());
    if (!Engine().GetAggrComp(AGGRCOMP_RULE_VALUES, block.number, static_cast<int>(group.conditions.size()),
                              static_cast<int>(supports.size()), &query, degrees.data()))
        return false;
    for (size_t i = 0; i < ruleIndexes.size(); ++i) {
        Rule& rule = block.rules[ruleIndexes[i]];
        rule.aggrValue = degrees[0];
        rule.compValue = degrees[1 + i];
    }
    return true;
}

}  // namespace

bool RuleTabFetchRuleValues(RuleBlock& block, int index) {
    return index >= 0 && index < std::ssize(block.rules) && FetchGroup(block, {index});
}

bool RuleTabFetchAllValues(RuleBlock& block) {
    for (const std::vector<int>& group : RuleTabGroupByIfPart(block)) {
        if (!FetchGroup(block, group))
            return false;
    }
    // An empty block asks nothing and counts as a failure.
    return !block.rules.empty();
}

}  // namespace qv
