// How windows follow the project. Every call comes after the change, when the project's lists are in order again.
#pragma once

#include <span>

#include "model/records/changes.h"

namespace qv {

struct LingVar;
struct Remark;
struct RuleBlock;
struct Term;

// A record that is reported as removed is valid during the call, and may come back at the same address through undo.
// An observer may unsubscribe itself, or any other, from within a call.
class ProjectObserver {
public:
    virtual void OnVariableAdded(LingVar&) {}
    // The one call that comes ahead of its change: the rule blocks are about to lose a variable that is being removed.
    virtual void OnVariableLeaving(LingVar&) {}
    virtual void OnVariableRemoved(LingVar&) {}
    // `changes` holds LvChange bits. kLvName and kLvInterface may have changed the tree order and the ids.
    virtual void OnVariableChanged(LingVar&, unsigned /*changes*/) {}
    // Followed by OnVariableChanged with kLvTermList.
    virtual void OnTermRemoved(LingVar&, Term&) {}

    // Added comes after OnVariableAdded, removed before OnVariableRemoved. An input that becomes an output is a change.
    virtual void OnInterfaceAdded(LingVar&) {}
    virtual void OnInterfaceRemoved(LingVar&) {}

    virtual void OnRuleBlockAdded(RuleBlock&) {}
    virtual void OnRuleBlockRemoved(RuleBlock&) {}
    // `changes` holds RbChange bits.
    virtual void OnRuleBlockChanged(RuleBlock&, unsigned /*changes*/) {}
    // Each of these three is followed by OnRuleBlockChanged.
    virtual void OnRuleBlockRestored(RuleBlock&, const RbRestore&) {}
    virtual void OnRulesShifted(RuleBlock&, int /*index*/, RuleShift) {}
    virtual void OnRulesSorted(RuleBlock&, std::span<const int> /*newIndexByOld*/) {}

    virtual void OnRemarkAdded(Remark&) {}
    virtual void OnRemarkRemoved(Remark&) {}
    virtual void OnRemarkChanged(Remark&) {}

    // Title, author, comment or dates.
    virtual void OnInfoChanged() {}
    // Comes with every edit, also when the flag was set before.
    virtual void OnModifiedChanged(bool /*modified*/) {}
    // A step came or went, or undo was switched on or off.
    virtual void OnUndoChanged() {}
    // Project::Clear has finished; every record was reported as removed before.
    virtual void OnCleared() {}

    // A whole project is about to come or go, as a file is opened or closed, and then has: a window that shows every
    // record may stop drawing in between. The pairs may nest.
    virtual void OnWholeProjectChanging() {}
    virtual void OnWholeProjectDone() {}
    // A project was read from its file, or `imported` from the records of the older format.
    virtual void OnLoaded(bool /*imported*/) {}

protected:
    ~ProjectObserver() = default;
};

}  // namespace qv
