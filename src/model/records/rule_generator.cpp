// Generated rule bases: complete ones, and those whose conclusions follow from the positions of the input terms.
#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "resources/ids/common.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

// More than anyone could review by hand, whatever the engine would take.
constexpr int kMaxGeneratedRules = 1000;

// The combinations of conditions over some of a block's inputs. The first column counts slowest; an input that is left
// out, or has no terms, has no condition.
class Combinations {
public:
    // Without `influences`, all inputs take part.
    explicit Combinations(const RuleBlock& block, std::span<const RuleInfluence> influences = {}) {
        for (size_t column = 0; column < block.inputs.size(); ++column) {
            if (influences.empty() || influences[column].selected)
                last_[column] = static_cast<uint8_t>(LvGetTermCount(*block.inputs[column]));
            current_[column] = last_[column] == 0 ? 0 : 1;
        }
    }

    double Count() const {
        double count = 1;
        for (uint8_t terms : last_)
            count *= std::max<int>(terms, 1);
        return count;
    }

    const IfPart& current() const { return current_; }

    // False after the last one.
    bool Advance() {
        for (size_t column = kRuleColumns; column-- > 0;) {
            if (current_[column] < last_[column]) {
                ++current_[column];
                return true;
            }
            current_[column] = last_[column] == 0 ? 0 : 1;
        }
        return false;
    }

private:
    IfPart last_{};
    IfPart current_{};
};

int CountOutputTerms(const RuleBlock& block) {
    int count = 0;
    for (const LingVar* output : block.outputs)
        count += LvGetTermCount(*output);
    return count;
}

double RandomDos() {
    constexpr int kLargest = 0x7FFF;  // the least RAND_MAX there is
    return static_cast<double>(std::rand() & kLargest) / kLargest;
}

std::span<const RuleInfluence> InfluencesOn(const RuleBlock& block, std::span<const RuleInfluence> all, size_t output) {
    return all.subspan(output * block.inputs.size(), block.inputs.size());
}

uint8_t MapToTerm(const IfPart& ifPart, std::span<const RuleInfluence> influences,
                  std::span<const std::vector<double>> termPositions, int termCount) {
    double sum = 0.0;
    for (size_t column = 0; column < influences.size(); ++column) {
        if (ifPart[column] != 0)
            sum += influences[column].weight * termPositions[column][ifPart[column] - 1] * 0.01;
    }
    const double mean = sum / static_cast<double>(influences.size());
    int term = 1;
    while (term < termCount && mean > 2.0 * term / termCount - 1.0)
        ++term;
    return static_cast<uint8_t>(term);
}

}  // namespace

bool RuleTabCheckSize(const Project& project, double& plannedCount) {
    const int engineLimit = project.limits().Restriction(RESTR_RULES);
    if (plannedCount <= std::min(engineLimit, kMaxGeneratedRules))
        return true;
    if (engineLimit > kMaxGeneratedRules) {
        project.prompter().Show(
            {MBCAP_WARNING, IDS_TOO_MANY_RULES, PromptIcon::Error, PromptButtons::Ok, {Format("%.0f", plannedCount)}});
        return false;
    }
    plannedCount = engineLimit;
    return project.prompter().Show(
        {MBCAP_WARNING, IDS_RULES_CUT_TO_LIMIT, PromptIcon::Error, PromptButtons::YesNo, {engineLimit}});
}

double RbCountCompleteRules(const RuleBlock& block) {
    double count = block.inputs.empty() ? 0 : CountOutputTerms(block);
    for (const LingVar* input : block.inputs)
        count *= LvGetTermCount(*input);
    return count;
}

bool RuleTabGenerateComplete(RuleBlock& block, double dos) {
    Combinations conditions(block);
    double planned = conditions.Count() * CountOutputTerms(block);
    if (!RuleTabCheckSize(block.project, planned))
        return false;

    const size_t wanted = static_cast<size_t>(planned);
    std::vector<Rule> rules;
    do {
        for (int output = 0; output < std::ssize(block.outputs); ++output) {
            for (int term = 1; term <= LvGetTermCount(*block.outputs[output]) && rules.size() < wanted; ++term) {
                const double support = block.project.limits().QuantiseDos(dos < 0 ? RandomDos() : dos);
                rules.push_back({conditions.current(), output, static_cast<uint8_t>(term), support});
            }
        }
    } while (rules.size() < wanted && conditions.Advance());
    block.rules = std::move(rules);
    RbNotify(block, kRbRules);
    return true;
}

std::optional<RulePlan> RuleTabCountForInputs(const RuleBlock& block, std::span<const RuleInfluence> influences) {
    RulePlan plan;
    for (size_t output = 0; output < block.outputs.size(); ++output) {
        const auto own = InfluencesOn(block, influences, output);
        plan.count += Combinations(block, own).Count();
        plan.partial |= std::any_of(own.begin(), own.end(), [](RuleInfluence input) { return !input.selected; });
    }
    return RuleTabCheckSize(block.project, plan.count) ? std::optional(plan) : std::nullopt;
}

void RuleTabGenerateMapped(RuleBlock& block, std::span<const RuleInfluence> influences,
                           std::span<const std::vector<double>> termPositions, RulePlan plan) {
    const size_t wanted = static_cast<size_t>(plan.count);
    std::vector<Rule> rules;
    for (int output = 0; output < std::ssize(block.outputs) && rules.size() < wanted; ++output) {
        const auto own = InfluencesOn(block, influences, output);
        const int termCount = LvGetTermCount(*block.outputs[output]);
        if (termCount == 0 || std::none_of(own.begin(), own.end(), [](RuleInfluence input) { return input.selected; }))
            continue;
        Combinations conditions(block, own);
        do {
            const IfPart& ifPart = conditions.current();
            rules.push_back({ifPart, output, MapToTerm(ifPart, own, termPositions, termCount), 1.0});
        } while (rules.size() < wanted && conditions.Advance());
    }
    if (rules.empty())
        return;
    block.rules = std::move(rules);
    RbNotify(block, kRbRules);

    // Brings the rules of all outputs for one IF part together.
    if (!plan.partial && block.outputs.size() >= 2) {
        for (int column = 0; column < std::ssize(block.inputs); ++column)
            RuleTabSort(block, RULESORT_BY_INPUT, column);
    }
}

}  // namespace qv
