/*
 * Keeps the variables and the counts of a wizard's plan in step. The variables form one flat list
 * in which each kind takes an unbroken stretch, so the kind, the number within it and the default
 * number of terms follow from an index and the counts. PrjGenSetCounts rebuilds that list for new
 * counts, and PrjGenWidenOutputs adjusts the ranges in place.
 */
#include "shell/projecteditor/logic/generation_plan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/records/grid.h"

namespace qv {
namespace {

// The order of the stretches in the plan's list; FirstOf and KindOf rely on the same one.
constexpr std::pair<ItfcKind, const char*> kNameStems[] = {
    {ITFC_KIND_INPUT, "in"}, {ITFC_KIND_OUTPUT, "out"}, {ITFC_KIND_NONE, "inter"}};

template <typename Value>
Value& ByKind(ItfcKind kind, Value& input, Value& output, Value& intermediate) {
    return kind == ITFC_KIND_INPUT ? input : kind == ITFC_KIND_OUTPUT ? output : intermediate;
}

// One unit, unless the value is so large that it would not notice.
double WidthFor(double constant) {
    // Adding 1 to 1e17 leaves a double unchanged, so the width there is 5e16.
    return constant + 1 > constant ? 1 : std::abs(constant) / 2;
}

// Reads the kept entries at the offsets of the old counts, so it has to run before those are
// overwritten. Going from 2 inputs and 1 output to 3 and 1 keeps two inputs, adds "in3" and
// fetches the output from old index 2.
std::vector<GenVariable> VariablesFor(const GenCounts& counts, const GenPlan& before) {
    std::vector<GenVariable> variables;
    for (const auto& [kind, stem] : kNameStems) {
        for (int i = 0; i < counts.CountOf(kind); ++i) {
            if (i < before.counts.CountOf(kind))
                variables.push_back(before.at(before.counts.FirstOf(kind) + i));
            else
                variables.emplace_back().name = stem + std::to_string(i + 1);
        }
    }
    return variables;
}

}  // namespace

int& GenCounts::CountOf(ItfcKind kind) {
    return ByKind(kind, inputs, outputs, intermediates);
}

int GenCounts::CountOf(ItfcKind kind) const {
    return ByKind(kind, inputs, outputs, intermediates);
}

int GenCounts::TermsOf(ItfcKind kind) const {
    return ByKind(kind, inputTerms, outputTerms, intermediateTerms);
}

int GenCounts::FirstOf(ItfcKind kind) const {
    return kind == ITFC_KIND_INPUT ? 0 : kind == ITFC_KIND_OUTPUT ? inputs : inputs + outputs;
}

ItfcKind GenPlan::KindOf(int index) const {
    if (index < counts.inputs)
        return ITFC_KIND_INPUT;
    return index < counts.inputs + counts.outputs ? ITFC_KIND_OUTPUT : ITFC_KIND_NONE;
}

int GenPlan::NumberOf(int index) const {
    return index - counts.FirstOf(KindOf(index)) + 1;
}

int GenPlan::TermCountOf(int index) const {
    const GenVariable& variable = at(index);
    if (variable.fuzzyValued())
        return static_cast<int>(variable.sampleTerms.size());
    // A variable's own number of terms goes before that of its kind.
    return variable.termCount != 0 ? variable.termCount : counts.TermsOf(KindOf(index));
}

void PrjGenSetCounts(GenPlan& plan, const GenCounts& counts) {
    if (!plan.fromSamples)
        plan.variables = VariablesFor(counts, plan);
    plan.counts = counts;
}

void PrjGenWidenOutputs(GenPlan& plan) {
    if (std::exchange(plan.widened, true))
        return;
    const int gaps = plan.counts.outputTerms - 1;
    for (int i = 0; i < plan.counts.variables(); ++i) {
        GenVariable& variable = plan.at(i);
        // Mended before the margin is taken from the span, and for inputs too. A constant 3
        // becomes 3 to 4, or 2 to 3 if 4 would exceed the limit.
        if (!(variable.max - variable.min >= kSmallestRangeSpan)) {
            const double width = WidthFor(variable.min);
            if (variable.min + width <= kLargestRangeValue)
                variable.max = variable.min + width;
            else
                variable.min = variable.max - width;
        }
        // Five terms have four gaps, so an output from 0 to 8 gets a margin of 2 and ends as -2 to
        // 10. A single term has no gap to divide by.
        if (plan.KindOf(i) == ITFC_KIND_OUTPUT && gaps > 0) {
            const double margin = (variable.max - variable.min) / gaps;
            variable.min = std::max(variable.min - margin, -kLargestRangeValue);
            variable.max = std::min(variable.max + margin, kLargestRangeValue);
        }
    }
}

}  // namespace qv
