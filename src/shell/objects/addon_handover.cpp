/*
 * Hands the terms and rules of the project to the add-on for learning. LvListSendToAddon goes
 * through the variables and sends the terms of those that take part, and RbSendRulesToAddon sends
 * the open rules of one block. Without an add-on neither sends anything. If the user declines the
 * new layout of the terms, the hand-over stops there and is reported as not completed.
 */
#include "shell/objects/addon_handover.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/records/grid.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "platform/kestil/frame.h"
#include "platform/win/module.h"
#include "resources/ids/objects.h"
#include "shell/objects/logic/learning.h"
#include "shell/services/addon.h"
#include "shell/services/app.h"
#include "shell/services/kernel_updates.h"

namespace qv {
namespace {

// The first time the user is asked even with confirmations off.
bool everAsked = false;

void PutTerm(const LingVar& variable, int index, StandardShape shape) {
    const Term& term = *variable.terms[index];
    std::vector<double> coordinates;
    // Flattens the points to x, y pairs: (0, 0) and (5, 1) become 0, 0, 5, 1, while the count
    // passed below is that of the points, 2.
    for (TermPoint point : term.points)
        coordinates.insert(coordinates.end(), {point.x, point.y});
    Addon()->AddonPutTerm(variable.id, std::abs(variable.maxDef - variable.minDef), index, 0, static_cast<int>(shape),
                          static_cast<int>(term.points.size()), coordinates.data(), term.learnRange.open,
                          LvBaseToCode(variable, term.learnRange.low), LvBaseToCode(variable, term.learnRange.high));
}

// Returns whether to go on with the next variable.
bool LvSendTermsToAddon(LingVar& variable, bool& ask, bool& sent) {
    if (!LvTakesPartInLearning(variable))
        return true;
    const Project& project = variable.project;
    const UserStatusField status;
    status.SetText(UtLoadString(IDS_SENDING_TERMS) + " " + variable.name);
    // The first variable that takes part clears ask, so there is at most one question per
    // hand-over.
    if (std::exchange(ask, false) && (!std::exchange(everAsked, true) || project.prompter().WantsConfirmations())) {
        if (!ConfirmLayoutForLearning(project))
            return false;
    }

    const LearningTerms chosen = LvLayOutForLearning(variable);
    // Comes after the layout, so that a running debugger gets the points as they are now.
    if (project.limits().IsDebugging())
        LvEdSendAllTermPoints(variable);
    for (const auto [index, shape] : chosen.terms) {
        PutTerm(variable, index, shape);
        sent = true;
    }
    // The chosen terms have gone out even if this is false, so a hand-over can have sent something
    // and still be incomplete.
    return chosen.complete;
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
    // An empty block also ends here, because none_of is true for it.
    if (!Addon() || std::none_of(block.rules.begin(), block.rules.end(), RuleTabIsOpen))
        return false;
    const UserStatusField status;
    status.SetText(UtLoadString(IDS_SENDING_RULES) + " " + block.name);
    for (int index = 0; index < std::ssize(block.rules); ++index) {
        const Rule& rule = block.rules[index];
        // The index is the rule's place in the whole block. With rules 0 and 2 open, the add-on
        // gets 0 and 2, not 0 and 1.
        if (RuleTabIsOpen(rule))
            Addon()->AddonPutRule(block.number, index, rule.dos, rule.openLow, rule.openHigh, 0);
    }
    return true;
}

}  // namespace qv
