// What the project wizards accept. Whatever is refused or corrected is explained through the project's prompter, unless
// said otherwise.
#pragma once

#include <string_view>

#include "shell/projecteditor/logic/generation_plan.h"

namespace qv {

class Project;

class WizardChecks {
public:
    // `adding`: the new variables join those of the project instead of replacing them. `sampleVariables`: the number
    // of variables in the sample file, or 0 without one.
    WizardChecks(const Project& project, bool adding, int sampleVariables)
        : project_(project), adding_(adding), sampleVariables_(sampleVariables) {}

    int InterfaceLimit(ItfcKind kind) const;
    bool CheckSampleVariables(int count) const;
    // Each crisp variable of the samples must have a range that a variable can take.
    bool CheckSampleRanges(const GenPlan& plan) const;

    // ---- The generation dialog corrects its fields silently.

    // The counts after `value` was entered for the inputs or the outputs.
    GenCounts FitInterfaceCount(GenCounts counts, ItfcKind kind, int value) const;
    int FitTermCount(int value) const;
    int FitRuleBlockCount(int value) const;
    bool CheckTotals(const GenCounts& counts) const;

    // ---- The wizard says what it corrects.

    // The counts after the field of that kind was changed.
    GenCounts CorrectVariableCount(GenCounts counts, ItfcKind kind) const;
    bool CheckTermCount(int value) const;
    int CorrectRuleBlockCount(int value) const;
    bool CheckCounts(const GenCounts& counts) const;
    // `index` is the variable that is to bear the name.
    bool CheckName(const GenPlan& plan, int index, std::string_view name) const;
    // The range must lie within the limits of a variable and must not be empty.
    bool CheckRange(double min, double max) const;
    // Finish may come before the user has seen every variable, so generating begins with this.
    bool CheckAllNames(const GenPlan& plan) const;

private:
    int Limit(unsigned restriction) const;
    int Existing(ItfcKind kind) const;
    bool IsNameTaken(const GenPlan& plan, int index, std::string_view name) const;
    bool CheckInterfaceCount(ItfcKind kind, int count) const;
    bool CheckIntermediateCount(int count) const;
    bool CheckSampleSplit(const GenCounts& counts) const;
    bool CheckVariableTotal(const GenCounts& counts) const;
    bool CheckTermTotal(const GenCounts& counts) const;
    bool Require(bool condition, int textId, int number) const;

    const Project& project_;
    bool adding_;
    int sampleVariables_;
};

}  // namespace qv
