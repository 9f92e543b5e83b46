/*
 * Picks the terms of one variable that go to learning and gives each its standard shape.
 * LvTakesPartInLearning and ConfirmLayoutForLearning only ask and tell, while LvLayOutForLearning
 * changes the variable: it loosens the grid, distributes the terms, then walks them from left to
 * right. The order returned by the distribution links the steps, since a position in it decides
 * both neighbourhood and shape.
 */
#include "shell/objects/logic/learning.h"

#include <algorithm>

#include "model/records/grid.h"
#include "model/records/project.h"
#include "model/records/term_layout.h"
#include "resources/ids/common.h"
#include "resources/ids/objects.h"

namespace qv {
namespace {

// Moving a term moves the feet of its neighbours, whose shapes in turn reach to theirs.
constexpr size_t kNeighbourhood = 2;

// An inverse term does not count here, even if its range is open.
bool HasOpenTerm(const LingVar& variable) {
    return std::any_of(variable.terms.begin(), variable.terms.end(),
                       [](const auto& term) { return term->learnRange.open && !TermIsInverse(*term); });
}

// Learning moves points by less than a grid step.
void LoosenGrid(LingVar& variable) {
    if (variable.project.limits().HasSingleDegreeStep())
        variable.xGrid = LvGetGridWork(variable).minXStep;
    else
        variable.snapToGrid = false;
    LvNotify(variable, kLvRange);
}

// The two ends may come in either order. With a variable from 0 to 100, a range of 120 to 20 has
// the maximum 120 and is refused. A term that is not open passes unchecked.
bool CheckLearnRange(const LingVar& variable, const Term& term) {
    const auto [open, low, high] = term.learnRange;
    if (!open || (std::min(low, high) >= variable.min && std::max(low, high) <= variable.max))
        return true;
    variable.project.prompter().Warn(IDS_LEARN_RANGE_OUTSIDE, {Format("%g", low), Format("%g", high), term.name});
    return false;
}

bool IsNearOpenTerm(const LingVar& variable, const std::vector<int>& order, size_t position) {
    const size_t end = std::min(position + kNeighbourhood + 1, order.size());
    // The inner min keeps the unsigned subtraction from wrapping near the left edge. For position
    // 1 of 7 the loop covers 0 to 3.
    for (size_t other = position - std::min(position, kNeighbourhood); other < end; ++other) {
        if (variable.terms[order[other]]->learnRange.open)
            return true;
    }
    return false;
}

}  // namespace

bool LvTakesPartInLearning(const LingVar& variable) {
    if (!HasOpenTerm(variable))
        return false;
    if (variable.kind == ITFC_KIND_NONE)
        variable.project.prompter().Inform(IDS_LEARNING_NEEDS_INTERFACE, {variable.name});
    return variable.kind != ITFC_KIND_NONE;
}

bool ConfirmLayoutForLearning(const Project& project) {
    const int text = project.limits().HasSingleDegreeStep() ? IDS_LEARNING_REFINES_GRID : IDS_LEARNING_ENDS_SNAPPING;
    return project.prompter().Show({MBCAP_INFORMATION, text, PromptIcon::Information, PromptButtons::OkCancel});
}

LearningTerms LvLayOutForLearning(LingVar& variable) {
    LoosenGrid(variable);
    const std::vector<int> order = LvDistributeTerms(variable, true);
    LearningTerms chosen;
    // The term that fails the check is not added, but those chosen before it stay in the list.
    for (size_t position = 0; position < order.size() && chosen.complete; ++position) {
        chosen.complete = CheckLearnRange(variable, *variable.terms[order[position]]);
        if (chosen.complete && IsNearOpenTerm(variable, order, position))
            chosen.terms.push_back({order[position], StandardShapeAt(position, order.size())});
    }
    return chosen;
}

}  // namespace qv
