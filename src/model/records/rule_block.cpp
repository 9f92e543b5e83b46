/*
 * Makes, names, changes and deletes rule blocks and records their undo steps. A new block is
 * prepared outside the project first and inserted afterwards, so a caller can still fill it in
 * between. Undo works with copies of the definition part, while the steps hold the block itself by
 * shared pointer. Setters write the field and then notify, which has no effect on a block outside
 * the project.
 */
#include "model/records/rule_block.h"

#include <algorithm>

#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "model/records/upkeep.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

std::string Describe(const RbDefinition& block) {
    return Format("Rule with %u Input-, %u Outputvariable(s)", static_cast<unsigned>(block.inputs.size()),
                  static_cast<unsigned>(block.outputs.size()));
}

std::string NumberedName(const RuleBlock& block, std::string_view stem, size_t number) {
    const auto isTaken = [&](const std::string& name) { return !RbIsNameUnique(block, name); };
    return FreeNumberedName(stem, number, isTaken, kMaxRuleBlockNameLength);
}

// Adds underscores until the name is free or too long. With the limit of 23, an original of 21
// characters is tried with one and two underscores; one of 23 goes straight to a numbered name.
std::string NameOfCopy(const RuleBlock& copy, const std::string& original) {
    for (std::string name = original + "_"; name.size() <= kMaxRuleBlockNameLength; name += '_') {
        if (RbIsNameUnique(copy, name))
            return name;
    }
    return NumberedName(copy, original, 2);
}

void Restore(RuleBlock& block, const RbDefinition& saved, RuleEditor editor, RbUndoKind kind) {
    // The counts must be compared before the definition is overwritten. Going back from two inputs
    // to a saved three, with equal outputs, sets grown and clears sameCounts; going back from
    // three to two leaves both false.
    const RbRestore restore{
        .kind = kind,
        .editor = editor,
        .grown = saved.inputs.size() > block.inputs.size() || saved.outputs.size() > block.outputs.size(),
        .sameCounts = saved.inputs.size() == block.inputs.size() && saved.outputs.size() == block.outputs.size()};
    static_cast<RbDefinition&>(block) = saved;
    if (block.inProject)
        block.project.Notify(&ProjectObserver::OnRuleBlockRestored, block, restore);
    RbNotify(block, kRbEverything);
}

}  // namespace

std::shared_ptr<RuleBlock> RbPrepare(Project& project, bool interactive, const RuleBlock* source) {
    if (project.limits().IsDebugging())
        return nullptr;
    const size_t count = project.evaluationOrder().size();
    const size_t limit = project.limits().Restriction(RESTR_RBS);
    if (count >= limit) {
        // A reader of files may call this for block after block; the flag keeps it from raising
        // the same box each time.
        if (interactive || !project.ruleBlockLimitReported)
            project.prompter().Warn(IDS_RULE_BLOCK_LIMIT, {limit});
        project.ruleBlockLimitReported = true;
        return nullptr;
    }
    // Success clears the flag, so reaching the limit again later is reported anew.
    project.ruleBlockLimitReported = false;

    auto block = std::make_shared<RuleBlock>(project);
    // Copies the definition only: position, number and open editor of the new block keep their
    // defaults.
    if (source)
        static_cast<RbDefinition&>(*block) = *source;
    // With three blocks in the project, a block without a source asks for a numbered name with 4.
    block->name = source ? NameOfCopy(*block, source->name) : NumberedName(*block, "RB", count + 1);
    return block;
}

RuleBlock& RbInsert(std::shared_ptr<RuleBlock> block) {
    block->project.Add(block);
    return *block;
}

RuleBlock& RbInsertWithUndo(std::shared_ptr<RuleBlock> block) {
    // The step keeps its own reference to the block, which therefore survives being removed by
    // undo.
    UndoPush(block->project, UndoClient::RuleBlocks, Describe(*block), [block](bool) {
        block->project.Remove(*block);
        return UndoResult{UndoKind::RuleBlock};
    });
    block->project.SetModified();
    return RbInsert(block);
}

RuleBlock* RbCreate(Project& project) {
    const auto block = RbPrepare(project, false);
    return block ? &RbInsert(block) : nullptr;
}

void RbDelete(RuleBlock& block, bool withUndo) {
    // Taken first because without undo the block may be destroyed by Remove, and block.project
    // with it.
    Project& project = block.project;
    if (project.limits().IsDebugging())
        return;
    if (withUndo) {
        // Pushed while the block is still in the project; the shared pointer then carries it,
        // rules and all, until undo inserts the same object again.
        UndoPush(project, UndoClient::RuleBlocks, Describe(block), [record = block.shared_from_this()](bool) {
            RbInsert(record);
            return UndoResult{UndoKind::RuleBlock};
        });
    }
    project.SetModified();
    project.Remove(block);
}

void RbNotify(RuleBlock& block, unsigned changes) {
    if (block.inProject)
        block.project.Notify(&ProjectObserver::OnRuleBlockChanged, block, changes);
}

void RbSetName(RuleBlock& block, std::string_view name) {
    block.name = name.substr(0, kMaxRuleBlockNameLength);
    RbNotify(block, kRbName);
}

bool RbIsNameUnique(const RuleBlock& block, std::string_view name) {
    const auto blocks = block.project.evaluationOrder();
    // The block itself is left out, so changing only the case of its own name passes.
    return std::none_of(blocks.begin(), blocks.end(),
                        [&](const RuleBlock* other) { return other != &block && EqualsNoCase(other->name, name); });
}

void RbSetAggregation(RuleBlock& block, Aggregation aggregation) {
    // The stored parameter can differ from the one passed in, so read it back from the block when
    // the exact value matters.
    block.aggregation = {aggregation.op, block.project.limits().QuantisePar(aggregation.op, aggregation.par)};
    RbNotify(block, kRbOperators);
}

void RbSetResultAggr(RuleBlock& block, ResultAggregation resultAggr) {
    block.resultAggr = resultAggr;
    RbNotify(block, kRbOperators);
}

void RbSetPos(RuleBlock& block, int x, int y) {
    block.placement.x = x;
    block.placement.y = y;
    RbNotify(block, kRbPosition);
}

RuleBlock* WsFindRuleBlockByNumber(const Project& project, int number) {
    for (RuleBlock* block : project.ruleBlocks()) {
        if (block->number == number)
            return block;
    }
    return nullptr;
}

void RbPushSnapshot(RuleBlock& block, RbDefinition before, RuleEditor editor, RbUndoKind kind) {
    // Built before the call, since the definition is moved into the closure there and would be
    // empty if the move came first.
    std::string description = Describe(before);
    UndoPush(block.project, UndoClient::RuleBlocks, std::move(description),
             [record = block.shared_from_this(), before = std::move(before), editor, kind](bool) {
                 Restore(*record, before, editor, kind);
                 // Changes to rules alone are reported under a kind of their own; the other kinds
                 // count as a change of the block.
                 return UndoResult{kind == RbUndoKind::RulesChanged ? UndoKind::Rules : UndoKind::RuleBlock};
             });
}

void RbPushUndo(RuleBlock& block, RbUndoKind kind) {
    // Passing the block as the definition copies that part of it, so later edits do not reach the
    // snapshot.
    RbPushSnapshot(block, block, block.openEditor, kind);
}

void RbUndo(Project& project) {
    const std::vector<UndoStep>& steps = project.undo.steps;
    // Only the newest step counts: with a remark's step on top nothing happens, even if a block's
    // step lies below it.
    if (!steps.empty() && steps.back().client == UndoClient::RuleBlocks)
        UndoRevertLatest(project);
}

// Copies the definition and the open editor at once, so this must be constructed before the
// dialog's first change. It holds the block by reference, so the block has to outlive it.
RbEdit::RbEdit(RuleBlock& block) : block_(block), before_(block), editorBefore_(block.openEditor) {}

// Pushes the state from before the dialog, not the present one, so one undo takes back all its
// changes to the definition.
void RbEdit::Commit() {
    RbPushSnapshot(block_, before_, editorBefore_, RbUndoKind::Changed);
    block_.project.SetModified();
}

// Writes the saved definition back and notifies, without touching the history or the modified
// flag. A position changed meanwhile stays, as it is not part of the definition.
void RbEdit::Revert() {
    Restore(block_, before_, editorBefore_, RbUndoKind::Changed);
}

}  // namespace qv
