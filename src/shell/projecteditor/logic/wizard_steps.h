// The way through the project wizard. Two of its pages repeat: one for each variable, one for each crisp output.
#pragma once

#include <compare>
#include <optional>

#include "shell/projecteditor/logic/generation_plan.h"

namespace qv {

enum class WizPage { Start, Counts, Variable, Output, Rules };

struct WizStep {
    WizPage page = WizPage::Start;
    int variable = 0;  // index into the plan on the two pages that repeat, else 0

    auto operator<=>(const WizStep&) const = default;  // NOLINT(modernize-use-nullptr)
};

// Nothing after the last step, or before the first.
std::optional<WizStep> WizNextStep(const GenPlan& plan, WizStep step);
std::optional<WizStep> WizPreviousStep(const GenPlan& plan, WizStep step);

}  // namespace qv
