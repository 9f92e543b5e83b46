// The parser's actions for RULEBLOCK blocks and their rules.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/qvl/read_state.h"

namespace qv {

class RuleBlockActions {
public:
    explicit RuleBlockActions(ReadState& state) : state_(state), surplusBlock_(state.project) {}

    void Begin();
    void SetName(std::string_view name);
    void ListInput(std::string_view name);
    void ListOutput(std::string_view name);
    // Gives the block the variables listed so far. False when it refuses them; reading then stops.
    bool SetLists();
    void SetAggregation(int op, double par);
    void SetResultAggr(ResultAggregation resultAggr);
    void SetPosition(Placement position);
    void SetComment(const std::string& text) { block_->comment = text; }
    void End();

    // The rules are collected, and reach the block only when their list is closed.
    void BeginRules();
    void BeginRule();
    // Its ";" has been read: the rule is complete.
    void EndRule() { ruleOpen_ = false; }
    void AddCondition(std::string_view variable, std::string_view term);
    // False when an imported rule concludes something that is no output of the block; reading then stops.
    bool SetConclusion(std::string_view variable, std::string_view term);
    void RuleTabParserAddRule(double dos);
    void RuleTabParserSetOpen(double low, double high);
    void RuleTabParserCommit();
    // Reading stopped, or came to its end. The complete rules of a list that it stopped in stay with their block, as
    // every object read before the stop does.
    void EndRead();

private:
    void List(std::vector<LingVar*>& list, size_t limit, std::string_view name);
    // Keeps what an earlier rule was before the rule being read changes it.
    void Remember(size_t index);
    void DropUnfinishedRule();
    uint8_t TermNumber(const LingVar& variable, std::string_view term);

    ReadState& state_;
    int count_ = 0;
    RuleBlock* block_ = nullptr;
    RuleBlock surplusBlock_;  // Takes the items of the blocks that are over the limit.
    std::vector<LingVar*> inputs_;
    std::vector<LingVar*> outputs_;

    std::vector<Rule> collected_;
    std::unordered_map<std::string, size_t> known_;  // Rules that a second mention replaces, by their terms.
    Rule rule_;
    bool ruleValid_ = false;
    size_t lastAdded_ = 0;
    bool rulesOpen_ = false;
    // The rule being read: where its conclusions began to be added, and the earlier rules that they changed.
    bool ruleOpen_ = false;
    size_t ruleStart_ = 0;
    std::vector<std::pair<size_t, Rule>> changed_;
};

}  // namespace qv
