// The rules of a block: elementary edits, sorting and generation. All of them tell the observers; undo steps are the
// caller's business (RbPushUndo).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/records/rule_block.h"

namespace qv {

// The first rule with that IF part and conclusion.
std::optional<int> RuleTabFindRule(const RuleBlock& block, const IfPart& ifPart, int output, uint8_t term);
bool RuleTabIsOpen(const Rule& rule);

// Appends the rule, or sets the degree of support of an equal one. Returns its index.
int RuleTabAddRule(RuleBlock& block, const IfPart& ifPart, int output, uint8_t term, double dos);
void RuleTabInsertRuleAt(RuleBlock& block, const IfPart& ifPart, int output, uint8_t term, double dos, int index);
void RuleTabInsertRuleAfter(RuleBlock& block, const IfPart& ifPart, int output, uint8_t term, double dos, int index);
// These three ignore an index that is out of range.
void RuleTabSetRule(RuleBlock& block, int index, const IfPart& ifPart, int output, uint8_t term);
void RuleTabSetDoS(RuleBlock& block, int index, double dos);
void RuleTabDeleteRule(RuleBlock& block, int index);
void RuleTabClear(RuleBlock& block);

enum RuleSort {
    RULESORT_BY_INPUT = 1,        // by the term in input column `key`; no condition comes last
    RULESORT_BY_DOS = 2,          // the rules of output `key` first, highest degree of support first
    RULESORT_BY_OUTPUT_TERM = 3,  // the rules of output `key` first, by their term
};

// Rules that compare equal keep their order.
void RuleTabSort(RuleBlock& block, RuleSort mode, int key);

// The rule indexes, grouped by equal IF part; the groups come in the order of their first rules.
std::vector<std::vector<int>> RuleTabGroupByIfPart(const RuleBlock& block);

// ---- Generation ----

// Whether a rule base of that size may be generated; tells the user when it may not. The count is lowered to the limit
// when the user accepts a rule base that is cut short.
bool RuleTabCheckSize(const Project& project, double& plannedCount);
double RbCountCompleteRules(const RuleBlock& block);

constexpr double kRandomDos = -1.0;

// Replaces the rules by every combination of conditions with every output term. False when that would be too many.
bool RuleTabGenerateComplete(RuleBlock& block, double dos);

// How an input bears on an output in a mapped rule base.
struct RuleInfluence {
    bool selected = false;
    int weight = 0;  // percent
};

struct RulePlan {
    double count = 0.0;
    bool partial = false;  // some output leaves an input out
};

// `influences` holds one entry per input for each output: index = output * input count + input. Nothing when the rule
// base would be too large.
std::optional<RulePlan> RuleTabCountForInputs(const RuleBlock& block, std::span<const RuleInfluence> influences);
// One rule per combination of conditions, whose conclusion follows from the weighted positions (-1..1) of its terms:
// termPositions[input][term].
void RuleTabGenerateMapped(RuleBlock& block, std::span<const RuleInfluence> influences,
                           std::span<const std::vector<double>> termPositions, RulePlan plan);

}  // namespace qv
