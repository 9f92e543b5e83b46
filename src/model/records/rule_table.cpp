#include "model/records/rule_table.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "model/records/project.h"

namespace qv {
namespace {

bool HasRule(const RuleBlock& block, int index) {
    return index >= 0 && index < std::ssize(block.rules);
}

// Callers may leave anything in the columns beyond the block's inputs; stored rules hold 0 there.
IfPart Trimmed(const RuleBlock& block, IfPart ifPart) {
    std::fill(ifPart.begin() + std::ssize(block.inputs), ifPart.end(), 0);
    return ifPart;
}

void NotifyShift(RuleBlock& block, int index, RuleShift shift) {
    if (block.inProject)
        block.project.Notify(&ProjectObserver::OnRulesShifted, block, index, shift);
    RbNotify(block, kRbRules);
}

void Insert(RuleBlock& block, int position, const IfPart& ifPart, int output, uint8_t term, double dos) {
    position = std::clamp(position, 0, static_cast<int>(block.rules.size()));
    block.rules.insert(block.rules.begin() + position, Rule{Trimmed(block, ifPart), output, term, dos});
}

// Rules are sorted by this, ascending.
double SortKey(const Rule& rule, RuleSort mode, int key) {
    constexpr double kNoTerm = 256;
    constexpr double kOtherOutput = 257;
    if (mode == RULESORT_BY_INPUT)
        return rule.ifPart[key] == 0 ? kNoTerm : rule.ifPart[key];
    if (rule.output != key)
        return kOtherOutput;
    if (mode == RULESORT_BY_DOS)
        return -rule.dos;
    return rule.outputTerm == 0 ? kNoTerm : rule.outputTerm;
}

}  // namespace

std::optional<int> RuleTabFindRule(const RuleBlock& block, const IfPart& ifPart, int output, uint8_t term) {
    const IfPart wanted = Trimmed(block, ifPart);
    for (int index = 0; HasRule(block, index); ++index) {
        const Rule& rule = block.rules[index];
        if (rule.ifPart == wanted && rule.output == output && rule.outputTerm == term)
            return index;
    }
    return std::nullopt;
}

bool RuleTabIsOpen(const Rule& rule) {
    return rule.openHigh != 0.0;
}

int RuleTabAddRule(RuleBlock& block, const IfPart& ifPart, int output, uint8_t term, double dos) {
    if (const std::optional<int> existing = RuleTabFindRule(block, ifPart, output, term)) {
        RuleTabSetDoS(block, *existing, dos);
        return *existing;
    }
    const int index = static_cast<int>(block.rules.size());
    Insert(block, index, ifPart, output, term, dos);
    RbNotify(block, kRbRules);
    return index;
}

void RuleTabInsertRuleAt(RuleBlock& block, const IfPart& ifPart, int output, uint8_t term, double dos, int index) {
    Insert(block, index, ifPart, output, term, dos);
    NotifyShift(block, index, RuleShift::InsertedAt);
}

void RuleTabInsertRuleAfter(RuleBlock& block, const IfPart& ifPart, int output, uint8_t term, double dos, int index) {
    Insert(block, index + 1, ifPart, output, term, dos);
    NotifyShift(block, index, RuleShift::InsertedAfter);
}

void RuleTabSetRule(RuleBlock& block, int index, const IfPart& ifPart, int output, uint8_t term) {
    if (!HasRule(block, index))
        return;
    Rule& rule = block.rules[index];
    rule.ifPart = Trimmed(block, ifPart);
    rule.output = output;
    rule.outputTerm = term;
    RbNotify(block, kRbRules);
}

void RuleTabSetDoS(RuleBlock& block, int index, double dos) {
    if (!HasRule(block, index))
        return;
    block.rules[index].dos = dos;
    RbNotify(block, kRbDos);
}

void RuleTabDeleteRule(RuleBlock& block, int index) {
    if (!HasRule(block, index))
        return;
    block.rules.erase(block.rules.begin() + index);
    NotifyShift(block, index, RuleShift::DeletedAt);
}

void RuleTabClear(RuleBlock& block) {
    block.rules.clear();
    RbNotify(block, kRbRules);
}

void RuleTabSort(RuleBlock& block, RuleSort mode, int key) {
    const std::vector<Rule> former = block.rules;
    std::vector<int> order(former.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return SortKey(former[a], mode, key) < SortKey(former[b], mode, key); });

    std::vector<int> newIndexByOld(former.size());
    for (int index = 0; HasRule(block, index); ++index) {
        block.rules[index] = former[order[index]];
        newIndexByOld[order[index]] = index;
    }
    if (block.inProject)
        block.project.Notify(&ProjectObserver::OnRulesSorted, block, newIndexByOld);
    RbNotify(block, kRbRules);
}

std::vector<std::vector<int>> RuleTabGroupByIfPart(const RuleBlock& block) {
    std::vector<std::vector<int>> groups;
    std::map<IfPart, size_t> groupOf;
    for (int index = 0; HasRule(block, index); ++index) {
        const auto [entry, isNew] = groupOf.emplace(block.rules[index].ifPart, groups.size());
        if (isNew)
            groups.emplace_back();
        groups[entry->second].push_back(index);
    }
    return groups;
}

}  // namespace qv
