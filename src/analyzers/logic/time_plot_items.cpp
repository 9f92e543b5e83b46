/*
 * Classifies, names and scales the curves of a time plot. The functions keep no state: texts and
 * ranges are read from the records at each call, so a renamed variable or a changed range shows up
 * the next time they are asked.
 */
#include "analyzers/logic/time_plot_items.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "model/records/ling_var.h"
#include "model/records/rule_block.h"
#include "model/records/term.h"

namespace qv {
namespace {

// The t-th (1-based) term of a variable, as rules number them.
const Term* NthTerm(const LingVar& variable, int t) {
    return t >= 1 && t <= std::ssize(variable.terms) ? variable.terms[static_cast<size_t>(t - 1)].get() : nullptr;
}

std::string Condition(const LingVar& variable, int t) {
    const Term* term = NthTerm(variable, t);
    return variable.name.substr(0, 1) + "." + (term ? term->name : std::string());
}

}  // namespace

ItemCategory TplotCategoryOf(const TimePlotItem& item) {
    if (item.IsRule())
        return ItemCategory::Rule;
    const bool input = item.variable->kind == ITFC_KIND_INPUT;
    // The degree of a term of an input that is not FUZZY counts as Computed, since it is derived
    // from the input's value; a FUZZY input's degrees are set directly and count as Input.
    return input && (item.IsValue() || item.variable->method == ITFC_IN_FUZZY) ? ItemCategory::Input
                                                                               : ItemCategory::Computed;
}

std::string TplotItemText(const TimePlotItem& item) {
    if (item.IsRule())
        return item.block ? Format("%s.%d.%d", item.block->name.c_str(), item.row, item.column) : std::string();
    return item.term ? item.variable->name + "." + item.term->name : item.variable->name;
}

std::string TplotRuleText(const RuleBlock& block, int rule) {
    if (rule < 0 || rule >= std::ssize(block.rules))
        return {};
    const Rule& r = block.rules[static_cast<size_t>(rule)];
    std::string text;
    for (size_t i = 0; i < block.inputs.size() && i < r.ifPart.size(); ++i) {
        if (r.ifPart[i] == 0)
            continue;
        // The text is still empty before the first condition, so the plus sign appears only
        // between conditions.
        if (!text.empty())
            text += " + ";
        text += Condition(*block.inputs[i], r.ifPart[i]);
    }
    if (r.outputTerm != 0 && r.output >= 0 && r.output < std::ssize(block.outputs))
        text += " = " + Condition(*block.outputs[static_cast<size_t>(r.output)], r.outputTerm);
    return text;
}

int TplotShiftedRule(int rule, int index, RuleShift how) {
    switch (how) {
    case RuleShift::InsertedAt: return rule >= index ? rule + 1 : rule;
    case RuleShift::InsertedAfter: return rule > index ? rule + 1 : rule;
    // After rule 3 is deleted, 4 becomes 3 and 2 stays. Index 3 is also left as it is, and from
    // then on means the rule that moved up.
    case RuleShift::DeletedAt: return rule > index ? rule - 1 : rule;
    }
    return rule;
}

int TplotValueToY(double value, double minimum, double maximum, int top, int bottom) {
    // Screen y grows downwards, so the interpolated position is mirrored: between top 10 and
    // bottom 110, a value of 0.25 on 0..1 goes from 35 to 85.
    return top + bottom - static_cast<int>(UtInterpolate(minimum, maximum, top, bottom, value));
}

ValueRange TplotRangeOf(const TimePlotItem& item) {
    if (item.IsValue())
        return {item.variable->min, item.variable->max};
    // Degrees of terms and rules take the default range of 0..1.
    return {};
}

}  // namespace qv
