/*
 * Turns the parser's calls for rule blocks into records. Begin picks the block, the List calls
 * gather variables that SetLists hands over, and only then can conditions and conclusions find
 * their columns. Rules go into collected_, one entry for each new conclusion, and replace the
 * block's own list at RuleTabParserCommit. EndRead closes a list that reading stopped in, undoing
 * a rule whose end was not reached.
 */
#include "model/qvl/rule_block_actions.h"

#include <algorithm>

#include "model/records/variable_list.h"
#include "resources/ids/project_file.h"

namespace qv {
namespace {

constexpr size_t kMaxListedOutputs = 4;

// The degree of support is left out, so two rules that differ in it alone share a key.
std::string KeyOf(const Rule& rule) {
    std::string key(rule.ifPart.begin(), rule.ifPart.end());
    key += static_cast<char>(rule.output);
    key += static_cast<char>(rule.outputTerm);
    return key;
}

std::optional<size_t> PositionOf(const std::vector<LingVar*>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &LingVar::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

std::vector<LingVar*> QvlSortLvList(std::vector<LingVar*> list) {
    std::ranges::stable_sort(list,
                             [](const LingVar* a, const LingVar* b) { return CompareNames(a->name, b->name) < 0; });
    return list;
}

}  // namespace

void RuleBlockActions::Begin() {
    state_.context.onProgress(IDS_PROGRESS_RULE_BLOCK, ++count_);
    inputs_.clear();
    outputs_.clear();
    // A null block is replaced by a spare, so the other actions can write through block_ without a
    // check.
    block_ = RbCreate(state_.project);
    if (!block_)
        block_ = &surplusBlock_;
}

void RuleBlockActions::SetName(std::string_view name) {
    const std::string cut = state_.NewName(name, kMaxRuleBlockNameLength);
    if (RbIsNameUnique(*block_, cut))
        RbSetName(*block_, cut);
}

void RuleBlockActions::ListInput(std::string_view name) {
    List(inputs_, kRuleColumns, name);
}

void RuleBlockActions::ListOutput(std::string_view name) {
    List(outputs_, kMaxListedOutputs, name);
}

void RuleBlockActions::List(std::vector<LingVar*>& list, size_t limit, std::string_view name) {
    if (!block_->inProject)
        return;
    // Recovery from an error can lead back here from behind the rules, whose columns must then stay as they are.
    LingVar* variable = block_->rules.empty() ? LvListFindByName(state_.project, state_.Name(name)) : nullptr;
    // A variable counts once in the whole block, so one listed as an input is refused as an output
    // too.
    if (!variable || list.size() >= limit || std::ranges::count(inputs_, variable) ||
        std::ranges::count(outputs_, variable))
        return state_.Report(IDS_QVL_BAD_RULE_BLOCK);
    list.push_back(variable);
}

bool RuleBlockActions::SetLists() {
    // Columns follow the sorted names, not the order in the file; AddCondition and SetConclusion
    // therefore look them up in the block's lists.
    if (RbSetInputs(*block_, QvlSortLvList(inputs_)) && RbSetOutputs(*block_, QvlSortLvList(outputs_)))
        return true;
    state_.Report(IDS_QVL_BAD_RULE_BLOCK);
    return false;
}

void RuleBlockActions::SetAggregation(int op, double par) {
    RbSetAggregation(*block_, {static_cast<AggrOperator>(op), par});
}

void RuleBlockActions::SetResultAggr(ResultAggregation resultAggr) {
    RbSetResultAggr(*block_, resultAggr);
}

void RuleBlockActions::SetPosition(Placement position) {
    RbSetPos(*block_, position.x, position.y);
}

void RuleBlockActions::End() {
    RbNotify(*block_, kRbComment);
}

void RuleBlockActions::BeginRules() {
    rulesOpen_ = true;
    // A further list for the same block adds to the rules it has. Of repeated rules, known_ keeps
    // the first index, as try_emplace leaves an existing key alone.
    collected_ = block_->rules;
    known_ = {};
    for (size_t index = 0; index < collected_.size(); ++index)
        known_.try_emplace(KeyOf(collected_[index]), index);
}

void RuleBlockActions::BeginRule() {
    rule_ = {};
    ruleValid_ = block_->inProject;
    ruleOpen_ = true;
    ruleStart_ = collected_.size();
    changed_.clear();
}

// Only the first change to an earlier entry is kept, so undoing gives its state from before the
// whole rule. Entries from ruleStart_ on need no copy, since DropUnfinishedRule cuts them off.
void RuleBlockActions::Remember(size_t index) {
    if (index < ruleStart_ && !std::ranges::count(changed_, index, &std::pair<size_t, Rule>::first))
        changed_.emplace_back(index, collected_[index]);
}

// A rule that the end of the text cut short may hold a degree of support cut short too, so none of it is kept.
void RuleBlockActions::DropUnfinishedRule() {
    for (const auto& [index, before] : changed_)
        collected_[index] = before;
    collected_.resize(std::min(ruleStart_, collected_.size()));
    ruleOpen_ = false;
}

uint8_t RuleBlockActions::TermNumber(const LingVar& variable, std::string_view term) {
    const int index = LvGetTermIndex(variable, LvFindTermByName(variable, state_.Name(term)));
    if (index < 0) {
        state_.Report(IDS_QVL_UNKNOWN_TERM);
        ruleValid_ = false;
    }
    // Terms count from 1 in a rule: index 0 gives 1, and an index of -1 gives 0.
    return static_cast<uint8_t>(index + 1);
}

void RuleBlockActions::AddCondition(std::string_view variable, std::string_view term) {
    if (const auto column = PositionOf(block_->inputs, state_.Name(variable))) {
        rule_.ifPart[*column] = TermNumber(*block_->inputs[*column], term);
        return;
    }
    ruleValid_ = false;
    if (state_.importMode && block_->inProject)
        state_.Report(IDS_QVL_NOT_AN_INPUT);
}

bool RuleBlockActions::SetConclusion(std::string_view variable, std::string_view term) {
    if (const auto output = PositionOf(block_->outputs, state_.Name(variable))) {
        rule_.output = static_cast<int>(*output);
        rule_.outputTerm = TermNumber(*block_->outputs[*output], term);
        return true;
    }
    ruleValid_ = false;
    // For this shell's own file, or a block outside the project, the rule is dropped without a
    // message and reading goes on.
    if (!state_.importMode || !block_->inProject)
        return true;
    state_.Report(IDS_QVL_NOT_AN_OUTPUT);
    return false;
}

void RuleBlockActions::RuleTabParserAddRule(double dos) {
    if (dos < 0 || dos > 1) {
        state_.Report(IDS_QVL_BAD_DOS);
        // Stays false until the next BeginRule, so later conclusions of this rule are dropped too;
        // those already added remain.
        ruleValid_ = false;
    }
    if (!ruleValid_)
        return;

    rule_.dos = state_.project.limits().QuantiseDos(dos);
    const std::string key = KeyOf(rule_);
    // A repeat changes the entry in place: in an imported file, a support of 0.5 followed by 1 for
    // the same terms leaves one entry, holding 1.
    if (const auto found = known_.find(key); found != known_.end()) {
        lastAdded_ = found->second;
        Remember(lastAdded_);
        collected_[lastAdded_].dos = rule_.dos;
        return;
    }
    lastAdded_ = collected_.size();
    collected_.push_back(rule_);
    // This shell's own files are taken as they are, repeated rules included.
    if (state_.importMode)
        known_.emplace(key, lastAdded_);
}

void RuleBlockActions::RuleTabParserSetOpen(double low, double high) {
    if (!ruleValid_)
        return;
    // Applies to the conclusion just added, so it must follow RuleTabParserAddRule.
    Remember(lastAdded_);
    collected_[lastAdded_].openLow = low;
    collected_[lastAdded_].openHigh = high;
}

void RuleBlockActions::RuleTabParserCommit() {
    rulesOpen_ = false;
    block_->rules = std::move(collected_);
    // A moved-from vector has no defined contents, so it is emptied explicitly.
    collected_.clear();
    RbNotify(*block_, kRbRules);
}

void RuleBlockActions::EndRead() {
    if (!rulesOpen_)
        return;
    if (ruleOpen_)
        DropUnfinishedRule();
    RuleTabParserCommit();
}

}  // namespace qv
