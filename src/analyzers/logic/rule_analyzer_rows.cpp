/*
 * Builds the text rows of a rule analyzer by walking a variable's terms. For each term it collects
 * the fired rules, sorts them if asked, and appends their conditions and values below the term's
 * degree. Rule values are fetched while collecting, so the rows show what the fetch has just
 * stored in the rules.
 */
#include "analyzers/logic/rule_analyzer_rows.h"

#include "base/shell_sort.h"
#include "base/text.h"
#include "model/records/interface.h"
#include "model/records/ling_var.h"
#include "model/records/rule_block.h"
#include "model/records/term.h"

namespace qv {
namespace {

constexpr const char* kContinued = "   &";

// The key is copied when the rule is collected, so sorting needs no further fetch.
struct FiredRule {
    RuleBlock* block;
    int rule;
    double key;
};

std::string TermName(const LingVar& variable, int t) {
    // Rules number terms from 1; a number outside the list yields an empty name.
    return t >= 1 && t <= std::ssize(variable.terms) ? variable.terms[static_cast<size_t>(t - 1)]->name : "";
}

// The first rule of a term goes on the term's own row, every further one on a row of its own; each condition but the
// first starts another row.
void ListRule(std::vector<RuleAnalyzerRow>& rows, bool first, const RuleBlock& block, int index) {
    const Rule& rule = block.rules[static_cast<size_t>(index)];
    if (!first)
        rows.push_back({" "});
    // Writing to the last row relies on RuleAnaRows having added the term's row before the first
    // rule.
    rows.back()[1] = block.name;
    bool anyCondition = false;
    for (size_t i = 0; i < block.inputs.size() && i < rule.ifPart.size(); ++i) {
        // Term 0 means that the rule does not use this input.
        if (rule.ifPart[i] == 0)
            continue;
        if (anyCondition) {
            rows.back()[2] += kContinued;
            rows.push_back({" "});
        }
        rows.back()[2] = block.inputs[i]->name + " = " + TermName(*block.inputs[i], rule.ifPart[i]);
        anyCondition = true;
    }
    // The values go on whichever row is last by now, so a rule with three conditions shows them
    // beside the third.
    rows.back()[3] = Format("%.3lf", rule.aggrValue);
    rows.back()[4] = Format("%.3lf", rule.dos);
    rows.back()[5] = Format("%.3lf", rule.compValue);
}

// The rules of every block that conclude to term t (from 1) of the variable, in rule order, that fired.
std::vector<FiredRule> FiredRules(const LingVar& variable, int t, std::span<RuleBlock* const> blocks, RuleOrder order,
                                  const FetchRuleValues& fetch) {
    std::vector<FiredRule> fired;
    for (RuleBlock* block : blocks) {
        for (size_t k = 0; k < block->outputs.size(); ++k) {
            if (block->outputs[k] != &variable)
                continue;
            for (int index = 0; index < std::ssize(block->rules); ++index) {
                const Rule& rule = block->rules[static_cast<size_t>(index)];
                // A rule concludes to one output, given by its position in the block, so that
                // position is compared as well as the term.
                if (rule.output != static_cast<int>(k) || rule.outputTerm != t)
                    continue;
                // The fetch has to precede the test: rule is a reference, and aggrValue is up to
                // date only afterwards.
                fetch(*block, index);
                if (rule.aggrValue > 0)
                    fired.push_back(
                        {block, index, order == RuleOrder::ByComposition ? rule.compValue : rule.aggrValue});
            }
        }
    }
    if (order != RuleOrder::AsWritten)
        ShellSort(fired, [](const FiredRule& rule) { return -rule.key; });
    return fired;
}

}  // namespace

std::vector<RuleAnalyzerRow> RuleAnaRows(const LingVar& variable, std::span<RuleBlock* const> blocks, RuleOrder order,
                                         const FetchRuleValues& fetch) {
    std::vector<RuleAnalyzerRow> rows;
    for (int t = 1; t <= std::ssize(variable.terms); ++t) {
        const Term& term = *variable.terms[static_cast<size_t>(t - 1)];
        rows.push_back({Format("%s = %.4lf", term.name.c_str(), TermGetFuzzyValue(term))});
        // Only the first fired rule may share the term's row; a term without one keeps a row with
        // its degree alone.
        bool first = true;
        for (const FiredRule& rule : FiredRules(variable, t, blocks, order, fetch)) {
            ListRule(rows, first, *rule.block, rule.rule);
            first = false;
        }
    }
    return rows;
}

std::string RuleAnaValueLine(const LingVar& variable) {
    std::string line = variable.name + " = ";
    // An input lists its degrees too; only an output with a method other than NO shows its crisp
    // value and unit.
    if (variable.kind != ITFC_KIND_OUTPUT || variable.method == ITFC_OUT_NO) {
        std::vector<std::string> degrees;
        for (const auto& term : variable.terms)
            degrees.push_back(Format("%.4lf", TermGetFuzzyValue(*term)));
        return line + "(" + Join(degrees, ", ") + ") ";
    }
    return line + Format("%lg", variable.value) + " " + variable.baseVar;
}

RuleOrder RuleAnaToggle(RuleOrder current, RuleOrder chosen) {
    return current == chosen ? RuleOrder::AsWritten : chosen;
}

}  // namespace qv
