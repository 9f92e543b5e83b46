// What a rule analyzer lists: the terms of one variable, and under each the rules that fired for it.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qv {

struct LingVar;
struct RuleBlock;

enum class RuleOrder { AsWritten = 0, ByAggregation = 1, ByComposition = 2 };

// Term, rule block, IF part, aggregation value, degree of support, composition value.
using RuleAnalyzerRow = std::array<std::string, 6>;

// Asks the kernel for the values of one rule, which it stores in the rule.
using FetchRuleValues = std::function<void(RuleBlock& block, int rule)>;

// The blocks in worksheet order. A rule that did not fire (aggregation value 0) is left out.
std::vector<RuleAnalyzerRow> RuleAnaRows(const LingVar& variable, std::span<RuleBlock* const> blocks, RuleOrder order,
                                         const FetchRuleValues& fetch);

// "name = 12.5 Units", or the degrees "name = (0.2500, 0.7500) " of a variable without a crisp value.
std::string RuleAnaValueLine(const LingVar& variable);

// A sort that is chosen again goes back to rule order.
RuleOrder RuleAnaToggle(RuleOrder current, RuleOrder chosen);

}  // namespace qv
