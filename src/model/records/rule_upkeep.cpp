// Rules refer to variables by their position in the block and to terms by number. Whatever moves those moves the rules.
#include <algorithm>
#include <set>
#include <tuple>

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "model/records/upkeep.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

size_t CapacityOf(const RuleBlock& block, RbSide side) {
    const EngineLimits& limits = block.project.limits();
    return side == RbSide::Inputs ? std::min<size_t>(limits.Restriction(RESTR_RBINPUTS), kRuleColumns)
                                  : limits.Restriction(RESTR_RBOUTPUTS);
}

bool SetLvs(RuleBlock& block, RbSide side, std::vector<LingVar*> variables) {
    if (variables.size() > CapacityOf(block, side))
        return false;
    RbGetLvs(block, side) = std::move(variables);
    RbNotify(block, kRbVariables);
    return true;
}

template <typename List>
void MoveElement(List& list, int from, int to) {
    const auto first = list.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

// Moves a variable within its list, and its column or its output index in every rule.
void RuleTabMoveLv(RuleBlock& block, RbSide side, int from, int to) {
    MoveElement(RbGetLvs(block, side), from, to);
    for (Rule& rule : block.rules) {
        if (side == RbSide::Inputs)
            MoveElement(rule.ifPart, from, to);
        else if (rule.output == from)
            rule.output = to;
        else if (rule.output >= std::min(from, to) && rule.output <= std::max(from, to))
            rule.output += from < to ? -1 : 1;
    }
}

// Where the variable at `index` belongs: before the first of the others whose name is greater.
int PlaceByName(const std::vector<LingVar*>& variables, int index) {
    int place = 0;
    for (const LingVar* other : variables) {
        if (other == variables[index])
            continue;
        if (CompareNoCase(other->name, variables[index]->name) > 0)
            break;
        ++place;
    }
    return place;
}

// Leaves only rules without a condition in `column`: those that had none, and, with `keepRules`, the others with that
// condition struck out, unless they then say nothing or repeat another rule.
void DropConditions(std::vector<Rule>& rules, int column, bool keepRules) {
    std::set<std::tuple<IfPart, int, uint8_t>> known;
    for (const Rule& rule : rules) {
        if (rule.ifPart[column] == 0)
            known.emplace(rule.ifPart, rule.output, rule.outputTerm);
    }
    std::vector<Rule> kept;
    for (Rule rule : rules) {
        const bool usedInput = std::exchange(rule.ifPart[column], 0) != 0;
        if (!usedInput ||
            (keepRules && rule.ifPart != IfPart{} && known.emplace(rule.ifPart, rule.output, rule.outputTerm).second))
            kept.push_back(rule);
    }
    rules = std::move(kept);
}

// Renumbers the variable's terms in one rule. False when the rule uses a term that is gone.
bool Renumber(Rule& rule, const RuleBlock& block, const LingVar& variable, const std::vector<uint8_t>& newNumbers) {
    const auto renumber = [&](uint8_t& number) {
        if (number == 0)
            return true;
        number = number < newNumbers.size() ? newNumbers[number] : 0;
        return number != 0;
    };
    for (size_t column = 0; column < block.inputs.size(); ++column) {
        if (block.inputs[column] == &variable && !renumber(rule.ifPart[column]))
            return false;
    }
    const bool concludes = rule.output < std::ssize(block.outputs) && block.outputs[rule.output] == &variable;
    return !concludes || renumber(rule.outputTerm);
}

void RenumberRules(RuleBlock& block, const LingVar& variable, const std::vector<uint8_t>& newNumbers) {
    std::vector<Rule> kept;
    for (Rule rule : block.rules) {
        if (Renumber(rule, block, variable, newNumbers))
            kept.push_back(rule);
    }
    block.rules = std::move(kept);
}

}  // namespace

std::vector<LingVar*>& RbGetLvs(RuleBlock& block, RbSide side) {
    return side == RbSide::Inputs ? block.inputs : block.outputs;
}

const std::vector<LingVar*>& RbGetLvs(const RuleBlock& block, RbSide side) {
    return side == RbSide::Inputs ? block.inputs : block.outputs;
}

std::optional<RbSlot> RuleTabFindLv(const RuleBlock& block, const LingVar& variable) {
    for (RbSide side : {RbSide::Inputs, RbSide::Outputs}) {
        const std::vector<LingVar*>& variables = RbGetLvs(block, side);
        const auto found = std::find(variables.begin(), variables.end(), &variable);
        if (found != variables.end())
            return RbSlot{side, static_cast<int>(found - variables.begin())};
    }
    return std::nullopt;
}

std::vector<RuleBlock*> RbFindUsers(const LingVar& variable) {
    std::vector<RuleBlock*> blocks = variable.project.ruleBlocks();
    std::erase_if(blocks, [&](const RuleBlock* block) { return !RuleTabFindLv(*block, variable); });
    return blocks;
}

bool RbSetInputs(RuleBlock& block, std::vector<LingVar*> inputs) {
    return SetLvs(block, RbSide::Inputs, std::move(inputs));
}

bool RbSetOutputs(RuleBlock& block, std::vector<LingVar*> outputs) {
    return SetLvs(block, RbSide::Outputs, std::move(outputs));
}

bool RbInsertLv(RuleBlock& block, RbSide side, LingVar& variable) {
    std::vector<LingVar*>& variables = RbGetLvs(block, side);
    if (variables.size() >= CapacityOf(block, side))
        return false;
    // No rule refers to the position behind the last.
    const int last = static_cast<int>(variables.size());
    variables.push_back(&variable);
    RuleTabMoveLv(block, side, last, PlaceByName(variables, last));
    RbNotify(block, kRbVariables | kRbRules);
    return true;
}

void RbRemoveLvAt(RuleBlock& block, RbSlot slot, bool ask) {
    std::vector<LingVar*>& variables = RbGetLvs(block, slot.side);
    if (slot.side == RbSide::Inputs) {
        const bool keepRules =
            !ask || block.project.prompter().Ask(IDS_KEEP_RULES_OF_INPUT, {variables[slot.index]->name, block.name});
        DropConditions(block.rules, slot.index, keepRules);
    } else {
        std::erase_if(block.rules, [=](const Rule& rule) { return rule.output == slot.index; });
    }
    RuleTabMoveLv(block, slot.side, slot.index, static_cast<int>(variables.size()) - 1);
    variables.pop_back();
    RbNotify(block, kRbVariables | kRbRules);
}

void RbRemoveLv(RuleBlock& block, const LingVar& variable, bool ask) {
    while (const std::optional<RbSlot> slot = RuleTabFindLv(block, variable))
        RbRemoveLvAt(block, *slot, ask);
}

bool RbReplaceLv(RuleBlock& block, RbSide side, const LingVar& from, LingVar& to) {
    std::vector<LingVar*>& variables = RbGetLvs(block, side);
    const int index = static_cast<int>(std::find(variables.begin(), variables.end(), &from) - variables.begin());
    if (index == std::ssize(variables))
        return false;
    variables[index] = &to;

    // Rules about terms that the new variable lacks cannot stay.
    std::vector<uint8_t> sameNumbers;
    for (int number = 0; number <= LvGetTermCount(to); ++number)
        sameNumbers.push_back(static_cast<uint8_t>(number));
    RenumberRules(block, to, sameNumbers);

    RuleTabMoveLv(block, side, index, PlaceByName(variables, index));
    RbNotify(block, kRbVariables | kRbRules);
    return true;
}

bool RbResortLv(RuleBlock& block, RbSlot slot) {
    const int place = PlaceByName(RbGetLvs(block, slot.side), slot.index);
    if (place == slot.index)
        return false;
    RuleTabMoveLv(block, slot.side, slot.index, place);
    RbNotify(block, kRbVariables | kRbRules);
    return true;
}

bool RbArrangeLvs(RuleBlock& block, RbSide side, std::span<LingVar* const> order) {
    std::vector<LingVar*>& variables = RbGetLvs(block, side);
    if (!std::is_permutation(variables.begin(), variables.end(), order.begin(), order.end()))
        return false;
    bool moved = false;
    for (int place = 0; place < std::ssize(order); ++place) {
        const int from =
            static_cast<int>(std::find(variables.begin() + place, variables.end(), order[place]) - variables.begin());
        if (from != place) {
            RuleTabMoveLv(block, side, from, place);
            moved = true;
        }
    }
    if (moved)
        RbNotify(block, kRbVariables | kRbRules);
    return true;
}

void RuleTabRemapTerms(const LingVar& variable, const std::vector<uint8_t>& newNumbers) {
    const std::vector<RuleBlock*> users = RbFindUsers(variable);
    for (RuleBlock* block : users)
        RenumberRules(*block, variable, newNumbers);
    for (RuleBlock* block : users)
        RbNotify(*block, kRbRules);
}

}  // namespace qv
