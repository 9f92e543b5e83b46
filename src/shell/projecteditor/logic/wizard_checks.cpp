/*
 * Holds what is entered in the project wizards against the limits of the project. The Check
 * members warn and return false, the Fit members bring a number into range silently, and the
 * Correct members warn and then return a usable value. Two settings run through them: adding_
 * brings in what the project already has, and a sampleVariables_ other than 0 fixes the sum of
 * inputs and outputs. Counts are corrected in a copy that is returned, so the caller has to store
 * it.
 */
#include "shell/projecteditor/logic/wizard_checks.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/grid.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "resources/ids/data_files.h"
#include "resources/ids/project_wizards.h"
#include "resources/ids/records.h"
#include "resources/ids/variable_sheet.h"

namespace qv {
namespace {

constexpr int kFewestTerms = 2;
constexpr int kFewestInterfaces = 2;  // one input and one output

ItfcKind Opposite(ItfcKind kind) {
    return kind == ITFC_KIND_INPUT ? ITFC_KIND_OUTPUT : ITFC_KIND_INPUT;
}

// False for NaN too.
bool IsWithinRangeLimits(double value) {
    return std::abs(value) <= kLargestRangeValue;
}

FormatArguments RangeLimits() {
    return {Format("%lg", -kLargestRangeValue), Format("%lg", kLargestRangeValue)};
}

}  // namespace

int WizardChecks::Limit(unsigned restriction) const {
    return project_.limits().Restriction(restriction);
}

int WizardChecks::InterfaceLimit(ItfcKind kind) const {
    return project_.limits().InterfaceLimit(kind);
}

// Gives 0 unless variables are being added to the project, so that callers can add it in either
// case.
int WizardChecks::Existing(ItfcKind kind) const {
    return adding_ ? ItfcGetCount(project_, kind) : 0;
}

// Hands the condition back, so that checks can be chained with && and stop at the first warning.
bool WizardChecks::Require(bool condition, int textId, int number) const {
    if (!condition)
        project_.prompter().Warn(textId, {number});
    return condition;
}

bool WizardChecks::CheckSampleVariables(int count) const {
    const int limit = project_.limits().TotalInterfaceLimit();
    if (count >= kFewestInterfaces && count <= limit)
        return true;
    project_.prompter().Warn(IDS_WIZ_SAMPLE_VARIABLES, {count, limit});
    return false;
}

bool WizardChecks::CheckSampleRanges(const GenPlan& plan) const {
    for (const GenVariable& variable : plan.variables) {
        // Fuzzy-valued variables are passed over, because the survey takes no range for them from
        // the samples.
        if (variable.fuzzyValued() || (IsWithinRangeLimits(variable.min) && IsWithinRangeLimits(variable.max)))
            continue;
        FormatArguments arguments = RangeLimits();
        // The text gets the name first and then the two limits.
        arguments.insert(arguments.begin(), variable.name);
        project_.prompter().Warn(IDS_WIZ_SAMPLE_RANGE, arguments);
        return false;
    }
    return true;
}

// With samples, what one side gains the other loses. For six sample variables and a limit of 4 on
// each side, 3 gives 3 and 3, while 1 would leave 5 for the other side, so the counts come back
// unchanged.
GenCounts WizardChecks::FitInterfaceCount(GenCounts counts, ItfcKind kind, int value) const {
    value = std::clamp(value, 1, InterfaceLimit(kind));
    if (sampleVariables_ != 0) {
        // Leaves at least one sample variable for the other side.
        value = std::min(value, sampleVariables_ - 1);
        if (sampleVariables_ - value > InterfaceLimit(Opposite(kind)))
            return counts;
        counts.CountOf(Opposite(kind)) = sampleVariables_ - value;
    }
    counts.CountOf(kind) = value;
    return counts;
}

int WizardChecks::FitTermCount(int value) const {
    return std::clamp(value, 1, Limit(RESTR_TERMS));
}

int WizardChecks::FitRuleBlockCount(int value) const {
    // A negative number becomes 1, but 0 stays 0.
    return value < 0 ? 1 : std::min(value, Limit(RESTR_RBS));
}

bool WizardChecks::CheckTotals(const GenCounts& counts) const {
    return CheckVariableTotal(counts) && CheckTermTotal(counts);
}

bool WizardChecks::CheckVariableTotal(const GenCounts& counts) const {
    const int existing = adding_ ? static_cast<int>(project_.variables().size()) : 0;
    return Require(existing + counts.variables() <= Limit(RESTR_LVS), IDS_WIZ_TOO_MANY_LVS, Limit(RESTR_LVS));
}

bool WizardChecks::CheckTermTotal(const GenCounts& counts) const {
    // Reckons with the numbers per kind; a variable's own termCount does not enter. Two inputs
    // with 3 terms and one output with 5 make 11.
    const int terms = counts.inputs * counts.inputTerms + counts.outputs * counts.outputTerms +
                      counts.intermediates * counts.intermediateTerms;
    return Require(terms <= Limit(RESTR_TOTALTERMS), IDS_WIZ_TOO_MANY_TERMS, Limit(RESTR_TOTALTERMS));
}

bool WizardChecks::CheckInterfaceCount(ItfcKind kind, int count) const {
    // Only the total has to reach 1, so adding no interface of a kind is fine if the project
    // already has one.
    const int total = Existing(kind) + count;
    return Require(count >= 0 && total >= 1 && total <= InterfaceLimit(kind),
                   kind == ITFC_KIND_INPUT ? IDS_WIZ_INPUT_COUNT : IDS_WIZ_OUTPUT_COUNT, InterfaceLimit(kind));
}

bool WizardChecks::CheckIntermediateCount(int count) const {
    // Leaves room for the two interfaces: a limit of 50 variables would allow 48 intermediates.
    const int limit = Limit(RESTR_LVS) - kFewestInterfaces;
    return Require(count >= 0 && count <= limit, IDS_WIZ_INTER_COUNT, limit);
}

bool WizardChecks::CheckSampleSplit(const GenCounts& counts) const {
    return sampleVariables_ == 0 ||
           Require(counts.inputs + counts.outputs == sampleVariables_, IDS_WIZ_SAMPLE_SPLIT, sampleVariables_);
}

bool WizardChecks::CheckTermCount(int value) const {
    return Require(value >= kFewestTerms && value <= Limit(RESTR_TERMS), IDS_WIZ_TERM_COUNT, Limit(RESTR_TERMS));
}

GenCounts WizardChecks::CorrectVariableCount(GenCounts counts, ItfcKind kind) const {
    // Refers into the local copy, so the checks below that take the counts see each correction at
    // once.
    int& count = counts.CountOf(kind);
    if (kind == ITFC_KIND_NONE) {
        // The total is checked only if the number passes by itself, so there is one warning at
        // most. With a limit of 20, 4 inputs, 2 outputs and 5 variables already there, 9
        // intermediates remain.
        if (!CheckIntermediateCount(count))
            count = std::clamp(count, 0, Limit(RESTR_LVS) - kFewestInterfaces);
        else if (!CheckVariableTotal(counts))
            count = std::max(0, Limit(RESTR_LVS) - counts.inputs - counts.outputs -
                                    (adding_ ? static_cast<int>(project_.variables().size()) : 0));
        return counts;
    }
    // When existing interfaces use up the limit, the upper bound is 0 and lies below the lower
    // one. std::clamp does not allow that; here the bound wins and the number becomes 0.
    if (!CheckInterfaceCount(kind, count))
        count = std::min(std::max(count, 1), InterfaceLimit(kind) - Existing(kind));
    // Keeps the number of this kind where it can and gives the rest to the other: of seven sample
    // variables, 3 inputs leave 4 outputs.
    if (!CheckSampleSplit(counts)) {
        count = std::min(count, sampleVariables_ - 1);
        counts.CountOf(Opposite(kind)) = sampleVariables_ - count;
    }
    return counts;
}

int WizardChecks::CorrectRuleBlockCount(int value) const {
    // The result is ignored because the value is fitted either way. A negative one becomes 1
    // without a warning.
    Require(value <= Limit(RESTR_RBS), IDS_RULE_BLOCK_LIMIT, Limit(RESTR_RBS));
    return FitRuleBlockCount(value);
}

bool WizardChecks::CheckCounts(const GenCounts& counts) const {
    // The first check that fails gives the only warning. The number of terms for intermediates
    // counts only if there are some.
    return CheckSampleSplit(counts) && CheckVariableTotal(counts) &&
           CheckInterfaceCount(ITFC_KIND_INPUT, counts.inputs) &&
           CheckInterfaceCount(ITFC_KIND_OUTPUT, counts.outputs) && CheckIntermediateCount(counts.intermediates) &&
           CheckTermCount(counts.inputTerms) && CheckTermCount(counts.outputTerms) &&
           (counts.intermediates == 0 || CheckTermCount(counts.intermediateTerms)) && CheckTermTotal(counts);
}

bool WizardChecks::IsNameTaken(const GenPlan& plan, int index, std::string_view name) const {
    for (int other = 0; other < plan.counts.variables(); ++other) {
        // Skips the entry itself, so that a variable can keep its name.
        if (other != index && plan.at(other).name == name)
            return true;
    }
    return adding_ && LvListFindByName(project_, name);
}

bool WizardChecks::CheckName(const GenPlan& plan, int index, std::string_view name) const {
    // Goes from a missing name to its form and then to clashes, so later tests can rely on earlier
    // ones. CheckIdentifier is handed the prompter, and its branch adds no warning here.
    Prompter& prompter = project_.prompter();
    if (name.empty())
        prompter.Warn(IDS_WIZ_NAME_MISSING);
    else if (!CheckIdentifier(name, &prompter))  // pasted text gets past the field's filter
        return false;
    else if (IsNameTaken(plan, index, name))
        prompter.Warn(IDS_WIZ_NAME_TAKEN, {name});
    else
        return true;
    return false;
}

bool WizardChecks::CheckRange(double min, double max) const {
    // Comes first because it also turns away NaN, which the comparisons below would not sort out
    // properly. After it, a range that is empty or reversed is told apart from one that is merely
    // too narrow.
    if (!IsWithinRangeLimits(min) || !IsWithinRangeLimits(max))
        project_.prompter().Warn(IDS_LVPROP_RANGE_LIMITS, RangeLimits());
    else if (!(min < max))
        project_.prompter().Warn(IDS_WIZ_EMPTY_RANGE);
    else if (max - min < kSmallestRangeSpan)
        project_.prompter().Warn(IDS_LVPROP_RANGE_ORDER);
    else
        return true;
    return false;
}

bool WizardChecks::CheckAllNames(const GenPlan& plan) const {
    // Looks for clashes only, not at the form of the names. For a, b, a it stops at index 0,
    // because IsNameTaken compares with later entries too.
    for (int index = 0; index < plan.counts.variables(); ++index) {
        if (IsNameTaken(plan, index, plan.at(index).name)) {
            project_.prompter().Warn(IDS_DATA_VARIABLE_TWICE, {plan.at(index).name});
            return false;
        }
    }
    return true;
}

}  // namespace qv
