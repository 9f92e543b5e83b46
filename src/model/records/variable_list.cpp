/*
 * Adds, deletes, finds and checks the project's variables, and records the user's changes to them
 * as undo steps. An undo step holds shared ownership of its variable, so a deleted variable lives
 * on in the history and can be inserted again. Steps that bring back an older state also remember
 * the target options of their time, and adapt the variable if the project's options have changed
 * since. LvEdit saves a variable, its terms and the rule blocks that use it before an edit; Commit
 * hands that state to the history, Revert puts the variable and its terms back.
 */
#include "model/records/variable_list.h"

#include <algorithm>
#include <tuple>

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/interface.h"
#include "model/records/project.h"
#include "model/records/term_layout.h"
#include "model/records/upkeep.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

// The revert must be copyable, because UndoPush stores it in a std::function. It returns nothing
// itself; the wrapper adds the result, which depends on whether the step is undone as part of a
// group.
template <typename Revert>
void LvListPushUndo(Project& project, Revert revert) {
    UndoPush(project, UndoClient::VariableList, "And now to something completely differnt... SelectLV !",
             [revert = std::move(revert)](bool inGroup) {
                 revert();
                 return UndoResult{inGroup ? UndoKind::VariableInGroup : UndoKind::Variable};
             });
}

// The options that variables are adapted to. Changing them is no undo step, so undo may bring back a variable that was
// made for another target.
using Target = std::tuple<BaseType, bool, bool>;

Target TargetOf(const Project& project) {
    return {project.options.baseType, project.options.fastCmbf != 0, project.options.fastCoa != 0};
}

void CatchUpWithTarget(LingVar& variable, Target madeFor) {
    if (madeFor != TargetOf(variable.project))
        LvAdaptToTarget(variable);
}

void Restore(LingVar& variable, const LvDefinition& definition, const TermsSnapshot& terms, Target target) {
    // Must come before the assignment, which replaces the minimum it compares with. A value below
    // the range stays below it: with a restored minimum of 0 it becomes -1.
    if (variable.value < variable.min)
        variable.value = definition.min - 1.0;
    static_cast<LvDefinition&>(variable) = definition;
    variable.project.Refile(variable);
    terms.Restore(variable);
    // Comes after the definition and the terms are back, since both were saved for the old target
    // and would overwrite an earlier adaptation.
    CatchUpWithTarget(variable, target);
    LvNotify(variable, kLvEverything);
}

// Returns whether there were any.
bool DeleteMisplacedInverseTerms(LingVar& variable) {
    if (ItfcIsCrispInput(variable) || LvGetInverseTermCount(variable) == 0)
        return false;
    // Loops over a copy of the list, because deleting a term changes variable.terms. The copied
    // pointers also keep each term alive until its turn is over.
    for (const auto& term : std::vector(variable.terms)) {
        if (TermIsInverse(*term))
            LvDeleteTerm(variable, *term);
    }
    variable.project.prompter().Error(IDS_INVERSE_TERMS_MISPLACED, {variable.name});
    return true;
}

}  // namespace

bool LvListCheckLimit(const Project& project) {
    const int limit = project.limits().Restriction(RESTR_LVS);
    // The project must be below the limit, not at it: with a limit of 10, 9 variables leave room
    // and 10 do not.
    if (std::ssize(project.variables()) < limit)
        return true;
    project.prompter().Warn(IDS_LV_LIMIT, {limit});
    return false;
}

LingVar& LvListInsert(std::shared_ptr<LingVar> variable) {
    variable->project.Add(variable);
    return *variable;
}

LingVar& LvListInsertWithUndo(std::shared_ptr<LingVar> variable) {
    LvListPushUndo(variable->project, [variable] {
        // Observers hear of it while the variable is still in the project and in its blocks.
        variable->project.Notify(&ProjectObserver::OnVariableLeaving, *variable);
        // The step that put it into a block may have dropped out of the history.
        for (RuleBlock* block : RbFindUsers(*variable))
            RbRemoveLv(*block, *variable, false);
        variable->project.Remove(*variable);
    });
    variable->project.SetModified();
    return LvListInsert(variable);
}

bool LvListDelete(LingVar& variable) {
    Project& project = variable.project;
    // While debugging, the delete is refused without a question.
    if (project.limits().IsDebugging() || !project.prompter().Confirm(IDS_CONFIRM_DELETE_LV, {variable.name}))
        return false;

    project.Notify(&ProjectObserver::OnVariableLeaving, variable);
    UndoBeginGroup(project);
    for (RuleBlock* block : RbFindUsers(variable)) {
        // The block's state is recorded before the variable is taken out, so that undo brings back
        // the block with the variable in it.
        RbPushUndo(*block);
        RbRemoveLv(*block, variable, true);
    }
    // Recorded after the blocks, so undo, which runs newest first, has the variable back in the
    // project before the blocks refer to it again. The captured pointer keeps the variable alive
    // after Remove below.
    LvListPushUndo(project, [record = variable.shared_from_this(), target = TargetOf(project)] {
        CatchUpWithTarget(LvListInsert(record), target);
    });
    UndoEndGroup(project);
    project.SetModified();
    project.Remove(variable);
    return true;
}

LingVar* LvListFindByName(const Project& project, std::string_view name) {
    for (LingVar* variable : project.variables()) {
        if (variable->name == name)
            return variable;
    }
    return nullptr;
}

LingVar* LvListFindById(const Project& project, int id) {
    // An id is a position counted from 1: id 1 is variables()[0], and 0 or anything past the end
    // gives null. It can therefore shift when the list changes.
    return id >= 1 && id <= std::ssize(project.variables()) ? project.variables()[id - 1] : nullptr;
}

bool LvListCheckName(const Project& project, std::string_view name, bool showMessages) {
    if (!CheckIdentifier(name, showMessages ? &project.prompter() : nullptr))
        return false;
    // The search covers the whole project, so a variable's own present name counts as taken too.
    const bool taken = LvListFindByName(project, name) != nullptr;
    if (taken && showMessages)
        project.prompter().Warn(IDS_LV_NAME_TAKEN, {name});
    return !taken;
}

bool LvListHasMethod(const Project& project, ItfcMethod method) {
    const auto variables = project.inputsAndOutputs();
    return std::any_of(variables.begin(), variables.end(),
                       [=](const LingVar* variable) { return variable->method == method; });
}

std::string IoValue::Name() const {
    return term ? LvGetTermFullName(*variable, *term) : variable->name;
}

double IoValue::Get() const {
    return term ? TermGetFuzzyValue(*term) : variable->value;
}

std::vector<IoValue> LvListIoValues(std::span<LingVar* const> variables) {
    std::vector<IoValue> values;
    for (LingVar* variable : variables) {
        // A crisp variable gives one value with no term and index -1; any other gives one for each
        // term, or none if it has no terms. A crisp variable followed by a fuzzy one with 3 terms
        // makes 4 values.
        if (!ItfcIsNonCrisp(*variable)) {
            values.push_back({variable});
            continue;
        }
        for (int index = 0; index < LvGetTermCount(*variable); ++index)
            values.push_back({variable, variable->terms[index].get(), index});
    }
    return values;
}

int LvListCountIoValues(const Project& project) {
    return static_cast<int>(LvListIoValues(project.inputsAndOutputs()).size());
}

void LvListAdaptToTarget(Project& project) {
    for (LingVar* variable : project.variables())
        LvAdaptToTarget(*variable);
}

void LvListCheckLoaded(Project& project) {
    bool changed = false;
    for (LingVar* variable : project.variables()) {
        // The |= does not short-circuit, so the cleanup still runs for the variables after the
        // first change.
        changed |= DeleteMisplacedInverseTerms(*variable);
        if (ItfcGetMethod(*variable) == ITFC_OUT_FORCE)
            changed |= LvDeleteAllTerms(*variable) > 0;
    }
    // Older steps could bring the deleted terms back, so the history goes with them. Without a
    // deletion it is kept.
    if (changed)
        UndoReset(project);
}

// The state before the edit. The variable is kept alive by shared ownership, but the blocks are
// plain pointers and must outlive the edit.
struct LvEdit::Saved {
    std::shared_ptr<LingVar> variable;
    LvDefinition definition;
    TermsSnapshot terms;
    std::vector<std::pair<RuleBlock*, RbDefinition>> blocks;
};

LvEdit::LvEdit(LingVar& variable) : saved_(new Saved{variable.shared_from_this(), variable, TermsSnapshot(variable)}) {
    for (RuleBlock* block : RbFindUsers(variable))
        saved_->blocks.emplace_back(block, *block);
}

// Defined here because unique_ptr needs the complete Saved to delete it, and the header only
// declares it.
LvEdit::~LvEdit() = default;

void LvEdit::Revert() {
    // Passes the present target, so Restore has nothing to adapt.
    Restore(*saved_->variable, saved_->definition, saved_->terms, TargetOf(saved_->variable->project));
}

void LvEdit::Commit() {
    const LingVar& variable = *saved_->variable;
    Project& project = variable.project;
    UndoBeginGroup(project);
    if (variable.name != saved_->definition.name) {
        for (auto& [block, before] : saved_->blocks)
            RbPushSnapshot(*block, std::move(before), block->openEditor, RbUndoKind::Changed);
    }
    // The saved block states have been moved out or are not needed, and the step below copies the
    // whole of Saved, so the list is emptied first.
    saved_->blocks.clear();
    LvListPushUndo(project, [saved = *saved_, target = TargetOf(project)] {
        Restore(*saved.variable, saved.definition, saved.terms, target);
    });
    UndoEndGroup(project);
    project.SetModified();
}

}  // namespace qv
