/*
 * Builds variables that stand outside the project, and changes their name, base variable and
 * value. LvCopy starts from LvCreate, so a duplicate also has id 0 and LvNotify stays silent about
 * it. LvRename wraps LvSetName in a check and an undo step; LvSetName refiles the variable first
 * and then updates the rule blocks that use it.
 */
#include "model/records/ling_var.h"

#include "engine/api/profile_codes.h"
#include "model/records/colour_table.h"
#include "model/records/grid.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"

namespace qv {

std::shared_ptr<LingVar> LvCreate(Project& project) {
    const EngineLimits& limits = project.limits();
    auto variable = std::make_shared<LingVar>(project);
    variable->termListHidden = project.prompter().HidesTermLists();
    variable->colour = ColourGetByIndex(static_cast<int>(project.variables().size()));
    variable->min = variable->minDef = limits.Restriction(RESTR_MINBVCODE);
    variable->max = variable->maxDef = limits.Restriction(RESTR_MAXBVCODE);
    variable->minFuzzy = limits.Restriction(RESTR_MINFUZZY);
    variable->maxFuzzy = limits.Restriction(RESTR_MAXFUZZY);
    variable->value = variable->min - 1.0;

    const double degreeStep = limits.Restriction(RESTR_DEFYGRID);
    // The step comes in membership codes and dividing by maxFuzzy makes it degrees, so maxFuzzy
    // has to be set by now.
    LvSetResolution(*variable, 0.0, degreeStep / variable->maxFuzzy, degreeStep != 0, true);
    return variable;
}

std::shared_ptr<LingVar> LvCopy(const LingVar& source) {
    auto copy = LvCreate(source.project);
    LvSetRange(*copy, source.min, source.max, source.minDef, source.maxDef, source.defaultOutput);
    // Assigns the LvDefinition part alone: id, terms and placement stay those of the new variable.
    static_cast<LvDefinition&>(*copy) = source;
    copy->dde = {source.dde.server, source.dde.topic, source.dde.item};
    for (const auto& original : source.terms) {
        auto term = std::make_shared<Term>();
        static_cast<TermDefinition&>(*term) = *original;
        term->owner = copy.get();
        term->paramStr.clear();
        // The selection is matched by address and carried over to the duplicate's own term, before
        // the move below empties `term`.
        if (original.get() == source.selectedTerm)
            copy->selectedTerm = term.get();
        copy->terms.push_back(std::move(term));
    }
    return copy;
}

void LvNotify(LingVar& variable, unsigned changes) {
    if (variable.id != 0)
        variable.project.Notify(&ProjectObserver::OnVariableChanged, variable, changes);
}

void LvSetName(LingVar& variable, std::string_view name) {
    name = name.substr(0, kMaxNameLength);
    if (variable.name == name)
        return;
    variable.name = name;
    // The name is part of the sort key, so tree order and ids are put right before the observers
    // hear of the change.
    variable.project.Refile(variable);
    LvNotify(variable, kLvName);
    for (RuleBlock* block : RbFindUsers(variable)) {
        if (!RbResortLv(*block, *RuleTabFindLv(*block, variable)))
            RbNotify(*block, kRbVariables);
    }
}

bool LvRename(LingVar& variable, std::string_view name) {
    if (!LvListCheckName(variable.project, name, true))
        return false;
    LvEdit edit(variable);
    LvSetName(variable, name);
    edit.Commit();
    return true;
}

void LvSetBaseVar(LingVar& variable, std::string_view name) {
    variable.baseVar = name.substr(0, kMaxNameLength);
    LvNotify(variable, kLvRange);
}

bool LvSetValue(LingVar& variable, double value) {
    // Exact comparison, and no notification: acting on the result is left to the caller.
    const bool changed = variable.value != value;
    variable.value = value;
    return changed;
}

// With the caption "Parameter", a variable "temp" whose paramStr is "x" gives "temp (Parameter:
// x)". Without details the result is "temp" for a shortened label, else empty.
std::string LvGetTooltip(const LingVar& variable, bool labelShortened, std::string_view paramCaption) {
    std::string details;
    if (!variable.paramStr.empty())
        details += " (" + std::string(paramCaption) + ": " + variable.paramStr + ")";
    if (!variable.explanation.empty())
        details += "\n(" + variable.explanation + ")";
    if (!variable.comment.empty())
        details += "\n" + variable.comment;
    return details.empty() && !labelShortened ? "" : variable.name + details;
}

}  // namespace qv
