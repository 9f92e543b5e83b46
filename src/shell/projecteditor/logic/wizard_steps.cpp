/*
 * Finds the neighbours of a wizard step by listing the steps that the plan calls for right now and
 * searching that list by comparison, so a step the plan has since dropped still has a way on and
 * back.
 */
#include "shell/projecteditor/logic/wizard_steps.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

// In ascending order.
std::vector<WizStep> AllSteps(const GenPlan& plan) {
    std::vector<WizStep> steps{{WizPage::Start}, {WizPage::Counts}};
    for (int index = 0; index < plan.counts.variables(); ++index)
        steps.push_back({WizPage::Variable, index});
    for (int index = 0; index < plan.counts.variables(); ++index) {
        if (plan.KindOf(index) == ITFC_KIND_OUTPUT && !plan.at(index).fuzzyValued())
            steps.push_back({WizPage::Output, index});
    }
    steps.push_back({WizPage::Rules});
    return steps;
}

}  // namespace

std::optional<WizStep> WizNextStep(const GenPlan& plan, WizStep step) {
    const std::vector<WizStep> steps = AllSteps(plan);
    // With the plan cut to three variables, a step for variable 5 leads on to the first output
    // page, or to Rules.
    const auto next = std::ranges::upper_bound(steps, step);
    return next == steps.end() ? std::nullopt : std::optional(*next);
}

std::optional<WizStep> WizPreviousStep(const GenPlan& plan, WizStep step) {
    const std::vector<WizStep> steps = AllSteps(plan);
    const auto here = std::ranges::lower_bound(steps, step);
    return here == steps.begin() ? std::nullopt : std::optional(*(here - 1));
}

}  // namespace qv
