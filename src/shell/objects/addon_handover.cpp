#include "shell/objects/addon_handover.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "editors/variables/kernel_updates.h"
#include "engine/api/profile_codes.h"
#include "model/records/grid.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "model/records/term_layout.h"
#include "platform/kestil/frame.h"
#include "platform/win/module.h"
#include "resources/ids/common.h"
#include "resources/ids/objects.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"

namespace qv {
namespace {

// Moving a term moves the feet of its neighbours, whose shapes in turn reach to theirs.
constexpr size_t kNeighbourhood = 2;

// The first time the user is asked even with confirmations off.
bool everAsked = false;

bool HasSingleDegreeStep(const EngineLimits& limits) {
    return limits.Restriction(RESTR_DEFYGRID) == limits.Restriction(RESTR_MAXFUZZY);
}

bool HasOpenTerm(const LingVar& variable) {
    return std::any_of(variable.terms.begin(), variable.terms.end(),
                       [](const auto& term) { return term->learnRange.open && !TermIsInverse(*term); });
}

bool ConfirmStandardPartition(const Project& project) {
    if (std::exchange(everAsked, true) && !project.prompter().WantsConfirmations())
        return true;
    const int text = HasSingleDegreeStep(project.limits()) ? IDS_LEARNING_REFINES_GRID : IDS_LEARNING_ENDS_SNAPPING;
    return project.prompter().Show({MBCAP_INFORMATION, text, PromptIcon::Information, PromptButtons::OkCancel});
}

// Learning moves points by less than a grid step.
void LoosenGrid(LingVar& variable) {
    if (HasSingleDegreeStep(variable.project.limits()))
        variable.xGrid = LvGetGridWork(variable).minXStep;
    else
        variable.snapToGrid = false;
    LvNotify(variable, kLvRange);
}

bool CheckLearnRange(const LingVar& variable, const Term& term) {
    const auto [open, low, high] = term.learnRange;
    if (!open || (std::min(low, high) >= variable.min && std::max(low, high) <= variable.max))
        return true;
    variable.project.prompter().Warn(IDS_LEARN_RANGE_OUTSIDE, {Format("%g", low), Format("%g", high), term.name});
    return false;
}

bool IsNearOpenTerm(const LingVar& variable, const std::vector<int>& order, size_t position) {
    const size_t end = std::min(position + kNeighbourhood + 1, order.size());
    for (size_t other = position - std::min(position, kNeighbourhood); other < end; ++other) {
        if (variable.terms[order[other]]->learnRange.open)
            return true;
    }
    return false;
}

void PutTerm(const LingVar& variable, int index, StandardShape shape) {
    const Term& term = *variable.terms[index];
    std::vector<double> coordinates;
    for (TermPoint point : term.points)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    Addon()->AddonPutTerm(variable.id, std::abs(variable.maxDef - variable.minDef), index, 0, static_cast<int>(shape),
                          static_cast<int>(term.points.size()), coordinates.data(), term.learnRange.open,
                          LvBaseToCode(variable, term.learnRange.low), LvBaseToCode(variable, term.learnRange.high));
}

// Returns whether to go on with the next variable.
bool LvSendTermsToAddon(LingVar& variable, bool& ask, bool& sent) {
    if (!HasOpenTerm(variable))
        return true;
    if (variable.kind == ITFC_KIND_NONE) {
        variable.project.prompter().Inform(IDS_LEARNING_NEEDS_INTERFACE, {variable.name});
        return true;
    }
    const UserStatusField status;
    status.SetText(UtLoadString(IDS_SENDING_TERMS) + " " + variable.name);
    if (std::exchange(ask, false) && !ConfirmStandardPartition(variable.project))
        return false;

    LoosenGrid(variable);
    const std::vector<int> order = LvDistributeTerms(variable, true);
    if (variable.project.limits().IsDebugging())
        LvEdSendAllTermPoints(variable);
    for (size_t position = 0; position < order.size(); ++position) {
        if (!CheckLearnRange(variable, *variable.terms[order[position]]))
            return false;
        if (IsNearOpenTerm(variable, order, position)) {
            PutTerm(variable, order[position], StandardShapeAt(position, order.size()));
            sent = true;
        }
    }
    return true;
}

}  // namespace

AddonHandover LvListSendToAddon() {
    AddonHandover handover;
    bool ask = true;
    for (LingVar* variable : AppProject().variables()) {
        if (Addon() && handover.completed)
            handover.completed = LvSendTermsToAddon(*variable, ask, handover.sent);
    }
    return handover;
}

bool RbSendRulesToAddon(const RuleBlock& block) {
    if (!Addon() || std::none_of(block.rules.begin(), block.rules.end(), RuleTabIsOpen))
        return false;
    const UserStatusField status;
    status.SetText(UtLoadString(IDS_SENDING_RULES) + " " + block.name);
    for (int index = 0; index < std::ssize(block.rules); ++index) {
        const Rule& rule = block.rules[index];
        if (RuleTabIsOpen(rule))
            Addon()->AddonPutRule(block.number, index, rule.dos, rule.openLow, rule.openHigh, 0);
    }
    return true;
}

}  // namespace qv
