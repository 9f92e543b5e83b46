/*
 * Carries out the user's edits of a variable's terms. A new term starts detached in LvEdNewTerm,
 * is checked by TermPropValidate and joins the list in LvEdInsertTerm; a listed one goes through
 * the same check and then TermPropApply. An edit pushes its undo step ahead of the first change
 * and marks the project modified after the last. Terms of a variable with a crisp value are
 * sorted, while others go to the position asked for.
 */
#include "editors/variables/logic/term_edits.h"

#include <algorithm>
#include <utility>

#include "model/records/colour_table.h"
#include "model/records/grid.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/term_layout.h"
#include "resources/ids/objects.h"
#include "resources/ids/records.h"
#include "resources/ids/variable_editor.h"

namespace qv {
namespace {

// An inverse term's name is its base term's with one character in front.
constexpr int kLongestBaseName = kMaxNameLength - 1;

bool IsOrdinary(const std::shared_ptr<Term>& term) {
    return !TermIsInverse(*term);
}

// Writes only what the variable's kind uses and leaves the position to the callers, so it also
// serves a term that is not listed yet.
void Assign(Term& term, const TermProperties& properties) {
    TermSetName(term, properties.name);
    term.colour = properties.colour;
    if (!ItfcIsNonCrisp(*term.owner))
        TermSetShape(term, properties.shape);
    if (properties.paramStr)
        TermSetParamStr(term, *properties.paramStr);
}

// Comes last in an edit, so that those notified find the final order.
void FinishEdit(LingVar& variable) {
    variable.project.SetModified();
    LvNotify(variable, kLvTermList | kLvTermShapes);
}

}  // namespace

bool TermPropValidate(const Term& term, const TermProperties& properties) {
    const LingVar& variable = *term.owner;
    Prompter& prompter = variable.project.prompter();
    const bool crisp = !ItfcIsNonCrisp(variable);
    // A term that is not listed yet has no inverse to rename and cannot be the last non-negative
    // one, so those checks pass it over.
    const bool listed = LvGetTermIndex(variable, &term) >= 0;
    const TermShape shape = properties.shape;

    // The range test is negated so that a NaN parameter is refused too.
    if (crisp && shape.kind == SHAPE_S &&
        !(shape.parameter >= kLeastSParameter && shape.parameter <= kMostSParameter)) {
        prompter.Warn(IDS_LVED_S_PARAMETER);
        return false;
    }
    if (!LvCheckTermName(variable, &term, properties.name, true))
        return false;
    if (listed && LvFindInverseTerm(variable, term) && properties.name.size() > kLongestBaseName) {
        prompter.Inform(IDS_NAME_TOO_LONG_FOR_INVERSE, {kLongestBaseName});
        return false;
    }
    const bool turnsNegative = crisp && listed && shape.kind == SHAPE_LINEAR_NEGATIVE && !TermIsNegative(term);
    // The term itself is still non-negative here, so a count of 1 means that it is the last.
    if (turnsNegative && LvCountTermsBySign(variable, TermSign::NonNegative) == 1) {
        prompter.Inform(IDS_LAST_POSITIVE_TERM_STAYS);
        return false;
    }
    return true;
}

void TermPropApply(Term& term, const TermProperties& properties) {
    LingVar& variable = *term.owner;
    LvPushUndoWithRules(variable);

    // The two are tied by their names, so look before renaming.
    Term* inverse = LvFindInverseTerm(variable, term);
    Assign(term, properties);
    if (inverse) {
        // Built from the new name, so it has to follow Assign; it renews the tie by which
        // LvFindInverseTerm finds the pair.
        TermSetInverseName(*inverse, term);
        inverse->colour = term.colour;
    }

    if (ItfcIsNonCrisp(variable))
        LvMoveTerm(variable, term, properties.position);
    else
        LvSortTerms(variable);
    FinishEdit(variable);
}

std::shared_ptr<Term> LvEdNewTerm(LingVar& variable) {
    if (!LvCheckTermLimit(variable))
        return nullptr;
    // Inverse terms are left out of the count, as they share their base term's colour.
    const Colour colour = ColourGetByIndex(LvGetOrdinaryTermCount(variable));
    const auto term = TermCreate(variable, "", colour, {variable.defaultShape, kEvenSParameter});
    // Opening a project snaps all points, and would move a peak that was left between two grid lines.
    if (TermPoint& peak = term->points[term->currentPoint]; LvIsSnapActive(variable, kAxisX))
        peak = LvPointToCode(variable, LvSnapToGrid(variable, LvPointFromCode(variable, peak), kAxisX));
    return term;
}

void LvEdInsertTerm(std::shared_ptr<Term> term, const TermProperties& properties) {
    LingVar& variable = *term->owner;
    const bool crisp = !ItfcIsNonCrisp(variable);
    LvPushUndoWithRules(variable);
    Assign(*term, properties);
    // For a crisp variable this is only a provisional place, as sorting follows.
    const int position = crisp ? LvGetOrdinaryTermCount(variable) : properties.position;
    variable.selectedTerm = &LvInsertTerm(variable, std::move(term), position);
    if (crisp)
        LvSortTerms(variable);
    FinishEdit(variable);
}

void LvEdInsertInverseTerm(LingVar& variable) {
    const Term* base = variable.selectedTerm;
    if (!ItfcIsCrispInput(variable) || !LvCheckTermLimit(variable) || !base)
        return;

    Prompter& prompter = variable.project.prompter();
    if (TermIsInverse(*base))
        return prompter.Inform(IDS_LVED_INVERSE_OF_INVERSE);
    if (LvFindInverseTerm(variable, *base))
        return prompter.Inform(IDS_LVED_INVERSE_EXISTS);
    if (base->name.size() > kLongestBaseName)
        return prompter.Inform(IDS_LVED_INVERSE_NAME_LONG, {kLongestBaseName});

    // The refusals all lie above, so a refused request leaves no undo step.
    LvPushUndoWithRules(variable);
    variable.selectedTerm = LvAddInverseTerm(variable, *base);
    LvSortTerms(variable);
    FinishEdit(variable);
}

void LvEdSortTerms(LingVar& variable) {
    LvPushUndoWithRules(variable);
    LvSortTerms(variable);
    variable.project.SetModified();
}

bool LvEdAllTermsOpen(const LingVar& variable) {
    const auto isClosed = [](const auto& term) { return IsOrdinary(term) && !term->learnRange.open; };
    // The count comes first because none_of is true for an empty list.
    return LvGetOrdinaryTermCount(variable) > 0 && std::ranges::none_of(variable.terms, isClosed);
}

void LvEdToggleLearning(LingVar& variable) {
    // A mixed state opens: with two of three terms open, the first call opens the third and the
    // next closes all.
    const bool open = !LvEdAllTermsOpen(variable);
    if (open && variable.kind == ITFC_KIND_NONE)
        return variable.project.prompter().Inform(IDS_LEARNING_NEEDS_INTERFACE, {variable.name});

    LvPushUndo(variable);
    // The bounds are reset when closing too, so a narrower learning range does not outlive a
    // toggle.
    for (const auto& term : variable.terms)
        if (IsOrdinary(term))
            term->learnRange = {open, variable.min, variable.max};
    variable.project.SetModified();
    LvNotify(variable, kLvTermShapes);
}

// An open, non-negative term named warm reads "L: +warm" under ITFC_OUT_HYPERCOM and "L: warm"
// under other methods.
std::string LvEdTermListItem(const Term& term) {
    std::string text = term.learnRange.open ? "L: " : "";
    if (ItfcGetMethod(*term.owner) == ITFC_OUT_HYPERCOM)
        text += TermIsNegative(term) ? '-' : '+';
    return text + term.name;
}

}  // namespace qv
