// Reads from the running kernel how strongly rules fire, into Rule::aggrValue and Rule::compValue.
#pragma once

namespace qv {

struct RuleBlock;

// Both return false when there is no such rule or the kernel does not answer.
bool RuleTabFetchRuleValues(RuleBlock& block, int index);
bool RuleTabFetchAllValues(RuleBlock& block);

}  // namespace qv
