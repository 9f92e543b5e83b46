// The list of a variable's terms: finding, adding, ordering, renaming and deleting them, and their undo steps.
#include <algorithm>
#include <tuple>

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "model/records/term_layout.h"
#include "model/records/upkeep.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

using TermList = std::vector<std::shared_ptr<Term>>;

// Compares addresses, not contents; -1 when the term is not in the list.
int IndexIn(const TermList& terms, const Term* term) {
    const auto found = std::find_if(terms.begin(), terms.end(), [=](const auto& entry) { return entry.get() == term; });
    return found == terms.end() ? -1 : static_cast<int>(found - terms.begin());
}

bool HasSign(const Term& term, TermSign sign) {
    return TermIsNegative(term) == (sign == TermSign::Negative);
}

// Keeps the ordinary terms in front of the inverse ones by pulling the index into the term's own
// group. With three ordinary and two inverse terms, an ordinary term can go to 0..3 and an inverse
// one to 3..5, so a request for 5 puts an ordinary term at 3.
void InsertInOwnGroup(TermList& terms, std::shared_ptr<Term> term, int index) {
    const int count = static_cast<int>(terms.size());
    const int ordinary = static_cast<int>(
        std::count_if(terms.begin(), terms.end(), [](const auto& entry) { return !TermIsInverse(*entry); }));
    index = TermIsInverse(*term) ? std::clamp(index, ordinary, count) : std::clamp(index, 0, ordinary);
    terms.insert(terms.begin() + index, std::move(term));
}

// The message that says why the term must stay; 0 when it may go.
int FindReasonToKeep(const LingVar& variable, const Term& term) {
    if (variable.project.limits().IsDebugging())
        return IDS_NO_DELETE_WHILE_DEBUGGING;
    // The first reason found is the one reported, so a sole term gets this message rather than one
    // about its sign or kind.
    if (variable.terms.size() == 1)
        return IDS_LAST_TERM_STAYS;
    // The term is itself non-negative, so a count of 1 means that it is the one counted.
    if (!TermIsNegative(term) && LvCountTermsBySign(variable, TermSign::NonNegative) == 1)
        return IDS_LAST_POSITIVE_TERM_STAYS;
    if (!TermIsInverse(term) && LvGetOrdinaryTermCount(variable) == 1)
        return IDS_LAST_BASE_TERM_STAYS;
    return 0;
}

}  // namespace

int LvGetTermCount(const LingVar& variable) {
    return static_cast<int>(variable.terms.size());
}

int LvGetInverseTermCount(const LingVar& variable) {
    return static_cast<int>(std::count_if(variable.terms.begin(), variable.terms.end(),
                                          [](const auto& term) { return TermIsInverse(*term); }));
}

int LvGetOrdinaryTermCount(const LingVar& variable) {
    return LvGetTermCount(variable) - LvGetInverseTermCount(variable);
}

// An index outside the list, including the -1 of a failed search, gives null.
Term* LvGetTerm(const LingVar& variable, int index) {
    return index >= 0 && index < LvGetTermCount(variable) ? variable.terms[index].get() : nullptr;
}

int LvGetTermIndex(const LingVar& variable, const Term* term) {
    return IndexIn(variable.terms, term);
}

// Searches from the back, so the last of several terms with one name is found.
Term* LvFindTermByName(const LingVar& variable, std::string_view name) {
    const auto found = std::find_if(variable.terms.rbegin(), variable.terms.rend(),
                                    [=](const auto& term) { return term->name == name; });
    return found == variable.terms.rend() ? nullptr : found->get();
}

Term* LvFindInverseTerm(const LingVar& variable, const Term& base) {
    return LvFindTermByName(variable, kInverseMarker + base.name);
}

// Strips the first character without checking that it is the marker, so callers test TermIsInverse
// first.
Term* LvFindBaseTerm(const LingVar& variable, const Term& inverse) {
    return inverse.name.empty() ? nullptr : LvFindTermByName(variable, std::string_view(inverse.name).substr(1));
}

std::string LvFreeTermName(const LingVar& variable, int firstNumber) {
    return FreeNumberedName("term", firstNumber,
                            [&](const std::string& name) { return LvFindTermByName(variable, name); });
}

std::string LvGetTermFullName(const LingVar& variable, const Term& term) {
    return variable.name + "." + term.name;
}

// The position of the last term counts the whole list, which makes it the total.
int LvCountTermsBySign(const LingVar& variable, TermSign sign) {
    return variable.terms.empty() ? 0 : LvGetTermPosBySign(variable, *variable.terms.back(), sign);
}

// Counts the terms with the sign up to and including `term`, so positions start at 1. For the
// signs +, -, + the third term gives 2 for NonNegative and 1 for Negative. A term that is not in
// the list gives the total.
int LvGetTermPosBySign(const LingVar& variable, const Term& term, TermSign sign) {
    int count = 0;
    for (const auto& entry : variable.terms) {
        count += HasSign(*entry, sign);
        if (entry.get() == &term)
            break;
    }
    return count;
}

// The list changes of this file end here, which keeps selection, rules and observers in step with
// it. Callers build a complete new list and leave variable.terms untouched, because the old order
// is needed to work out the renumbering.
void LvSetTerms(LingVar& variable, TermList terms) {
    const int selectedIndex = LvGetTermIndex(variable, variable.selectedTerm);
    // `former` shares ownership of the old terms, so a removed one still exists when the observers
    // hear of it below.
    const TermList former = std::exchange(variable.terms, std::move(terms));
    // A selection that vanished moves to the term now at its place, or to the last one. An empty
    // list makes the index -1 and the selection null.
    if (selectedIndex >= 0 && LvGetTermIndex(variable, variable.selectedTerm) < 0)
        variable.selectedTerm = LvGetTerm(variable, std::min(selectedIndex, LvGetTermCount(variable) - 1));
    if (variable.id == 0)
        return;

    // Rules number terms from 1, and 0 stands for no term. A removed term has index -1 and so maps
    // to 0: going from A, B, C to C, A gives {0, 2, 0, 1}.
    std::vector<uint8_t> newNumbers{0};
    for (const auto& term : former)
        newNumbers.push_back(static_cast<uint8_t>(LvGetTermIndex(variable, term.get()) + 1));
    RuleTabRemapTerms(variable, newNumbers);

    for (const auto& term : former) {
        if (LvGetTermIndex(variable, term.get()) < 0)
            variable.project.Notify(&ProjectObserver::OnTermRemoved, variable, *term);
    }
    LvNotify(variable, kLvTermList | kLvTermShapes);
}

bool LvCheckTermLimit(const LingVar& variable) {
    const int limit = variable.project.limits().Restriction(RESTR_TERMS);
    // The user has been told when this fails, so callers just stop.
    if (LvGetTermCount(variable) < limit)
        return true;
    variable.project.prompter().Warn(IDS_TERM_LIMIT, {limit});
    return false;
}

Term* LvAddTerm(LingVar& variable) {
    if (!LvCheckTermLimit(variable))
        return nullptr;
    // The new term has an empty name and colour 0, which are left for the caller to set. The index
    // is the list's end, but the term lands behind the last ordinary one.
    return &LvInsertTerm(variable, TermCreate(variable, "", 0, {SHAPE_S, kEvenSParameter}), LvGetTermCount(variable));
}

Term* LvAddInverseTerm(LingVar& variable, const Term& base) {
    if (!LvCheckTermLimit(variable))
        return nullptr;
    return &LvInsertTerm(variable, TermCreateInverse(variable, base), LvGetTermCount(variable));
}

Term& LvInsertTerm(LingVar& variable, std::shared_ptr<Term> term, int index) {
    TermList terms = variable.terms;
    // `term` is passed as a copy, because the return below still needs it.
    InsertInOwnGroup(terms, term, index);
    LvSetTerms(variable, std::move(terms));
    return *term;
}

void LvMoveTerm(LingVar& variable, Term& term, int index) {
    const int from = LvGetTermIndex(variable, &term);
    if (from < 0 || from == index)
        return;
    TermList terms = variable.terms;
    // The index counts in the list without the moved term: moving A to 2 in A, B, C, D gives B, C,
    // A, D. The term itself is fetched from the variable's list, which is still complete.
    terms.erase(terms.begin() + from);
    InsertInOwnGroup(terms, variable.terms[from], index);
    LvSetTerms(variable, std::move(terms));
}

// `order` must name each term exactly once: an index left out would remove its term, and indexes
// are not range-checked. Nothing regroups the terms here, so the order must also put inverse terms
// last.
bool LvReorderTerms(LingVar& variable, const std::vector<int>& order) {
    TermList terms;
    for (int index : order)
        terms.push_back(variable.terms[index]);
    if (terms == variable.terms)
        return false;
    LvSetTerms(variable, std::move(terms));
    return true;
}

// The list gives up its share of the term, so `term` lives on afterwards only if something else,
// such as an undo snapshot, holds it.
void LvRemoveTerm(LingVar& variable, Term& term) {
    TermList terms = variable.terms;
    std::erase_if(terms, [&](const auto& entry) { return entry.get() == &term; });
    LvSetTerms(variable, std::move(terms));
}

bool LvDeleteTerm(LingVar& variable, Term& term) {
    Prompter& prompter = variable.project.prompter();
    if (const int reason = FindReasonToKeep(variable, term)) {
        prompter.Inform(reason);
        return false;
    }
    if (!prompter.Confirm(IDS_CONFIRM_DELETE_TERM, {term.name}))
        return false;

    // Taken before either removal, so that one undo brings back the term, its inverse and the
    // rules.
    LvPushUndoWithRules(variable);
    // The inverse is found through the name of its base, so it has to go while `term` is still at
    // hand.
    if (Term* inverse = LvFindInverseTerm(variable, term))
        LvRemoveTerm(variable, *inverse);
    LvRemoveTerm(variable, term);
    variable.project.SetModified();
    return true;
}

// Asks nothing, records no undo step and ignores the reasons that protect a last term. Returns how
// many terms were removed.
int LvDeleteAllTerms(LingVar& variable) {
    const int count = LvGetTermCount(variable);
    if (count > 0)
        LvSetTerms(variable, {});
    return count;
}

bool LvCheckTermName(const LingVar& variable, const Term* term, std::string_view name, bool showMessages) {
    Prompter& prompter = variable.project.prompter();
    if (!CheckIdentifier(name, showMessages ? &prompter : nullptr))
        return false;
    // The term's own entry is skipped, so keeping its present name is allowed. With null for
    // `term`, the name is checked against the whole list.
    const bool taken = std::any_of(variable.terms.begin(), variable.terms.end(),
                                   [=](const auto& other) { return other.get() != term && other->name == name; });
    if (taken && showMessages)
        prompter.Warn(IDS_TERM_NAME_TAKEN, {name});
    return !taken;
}

bool LvRenameTerm(LingVar& variable, Term& term, std::string_view name) {
    if (!LvCheckTermName(variable, &term, name, true))
        return false;
    // Must be looked up before the renaming, because the search uses the old name. The marker
    // takes one character, so a base name of full length would leave no room for it.
    Term* inverse = LvFindInverseTerm(variable, term);
    if (inverse && name.size() == kMaxNameLength) {
        variable.project.prompter().Inform(IDS_NAME_TOO_LONG_FOR_INVERSE, {kMaxNameLength - 1});
        return false;
    }

    LvPushUndoWithRules(variable);
    TermSetName(term, name);
    // The two are tied by name alone; without this the inverse would lose its base.
    if (inverse)
        TermSetInverseName(*inverse, term);
    variable.project.SetModified();
    LvNotify(variable, kLvTermList);
    return true;
}

bool LvClearNegativeShapes(LingVar& variable, bool all) {
    bool changed = false;
    for (const auto& term : variable.terms) {
        // Without `all`, `changed` stops the work after the first negative term.
        if (TermIsNegative(*term) && (all || !changed)) {
            term->shape.kind = SHAPE_LINEAR;
            changed = true;
        }
    }
    if (changed)
        LvNotify(variable, kLvTermList | kLvTermShapes);
    return changed;
}

TermsSnapshot::TermsSnapshot(const LingVar& variable)
    : selected_(variable.selectedTerm),
      minDef_(variable.minDef),
      maxDef_(variable.maxDef),
      minFuzzy_(variable.minFuzzy),
      maxFuzzy_(variable.maxFuzzy) {
    // Holds on to the term objects besides their saved definitions, so Restore can put the same
    // objects back, even ones removed since.
    for (const auto& term : variable.terms)
        terms_.emplace_back(term, *term);
}

void TermsSnapshot::Restore(LingVar& variable) const {
    // A change of the base type is no undo step, but it changes the codes that the points are held in, and the grid.
    const bool otherCodes = std::tie(minDef_, maxDef_, minFuzzy_, maxFuzzy_) !=
                            std::tie(variable.minDef, variable.maxDef, variable.minFuzzy, variable.maxFuzzy);
    TermList terms;
    for (const auto& [term, saved] : terms_) {
        // Overwrites the definition part alone; owner, DDE link, backup points and debug values
        // stay as they are.
        static_cast<TermDefinition&>(*term) = saved;
        if (otherCodes) {
            TermStretchX(*term, variable.minDef, variable.maxDef);
            TermMapY(*term, minFuzzy_, maxFuzzy_, variable.minFuzzy, variable.maxFuzzy);
        }
        terms.push_back(term);
    }
    // Selected before the list is replaced, since LvSetTerms keeps a selection that it finds in
    // the new list. If the snapshot had none, the present selection stands.
    if (IndexIn(terms, selected_) >= 0)
        variable.selectedTerm = selected_;
    LvSetTerms(variable, std::move(terms));
    // Has to follow LvSetTerms, as it works on the terms that are in the variable's list.
    if (otherCodes)
        LvSnapTermsToGrid(variable);
}

// Call this before the change, because the snapshot is taken at once. The step shares ownership of
// the variable, so it can still be restored after leaving the project.
void LvPushUndo(LingVar& variable) {
    if (variable.id == 0)
        return;
    UndoPush(variable.project, UndoClient::VariableEditor, "Linguistic Variable",
             [record = variable.shared_from_this(), snapshot = TermsSnapshot(variable)](bool inGroup) {
                 snapshot.Restore(*record);
                 return UndoResult{inGroup ? UndoKind::TermsInGroup : UndoKind::Terms, record.get()};
             });
}

// For changes that touch the rules too. Once LvSetTerms has mapped a removed term to 0, the rules
// no longer tell which term they named, so restoring the terms alone would not be enough. The
// group makes it one step for the user.
void LvPushUndoWithRules(LingVar& variable) {
    UndoBeginGroup(variable.project);
    for (RuleBlock* block : RbFindUsers(variable))
        RbPushUndo(*block);
    LvPushUndo(variable);
    UndoEndGroup(variable.project);
}

}  // namespace qv
