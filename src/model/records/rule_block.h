// A rule block: its variables, its operators and its rules.
//
// Fields may be read freely. The variable lists change through the operations here, which keep the rules in step.
// After writing any other field of a block that is in the project, call RbNotify.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/basic_types.h"
#include "model/records/changes.h"

namespace qv {

class Project;
struct LingVar;

constexpr size_t kMaxRuleBlockNameLength = 23;  // from a file; names typed by the user are identifiers
constexpr size_t kRuleColumns = 8;

// For each input of the block the 1-based number of a term; 0 where the rule does not ask about that input, and in the
// columns beyond the inputs.
using IfPart = std::array<uint8_t, kRuleColumns>;

struct Rule {
    IfPart ifPart{};
    int output = 0;          // index into the block's outputs
    uint8_t outputTerm = 0;  // 1-based; 0 for none
    double dos = 0.0;        // degree of support

    // Where the add-on library may move the degree of support while it learns; open when openHigh is not 0.
    double openLow = 0.0;
    double openHigh = 0.0;

    // As the kernel last reported them.
    double aggrValue = 0.0;
    double compValue = 0.0;
};

struct Aggregation {
    AggrOperator op = AGGR_MIN_MAX;
    double par = 0.0;
};

// The part of a block that undo brings back.
struct RbDefinition {
    std::string name;
    std::string comment;
    Aggregation aggregation;
    ResultAggregation resultAggr = RESULT_AGGR_MAX;
    // Usually in order of name, but a file or an import may leave them in any order.
    std::vector<LingVar*> inputs;
    std::vector<LingVar*> outputs;
    std::vector<Rule> rules;
};

struct RuleBlock : RbDefinition, std::enable_shared_from_this<RuleBlock> {
    explicit RuleBlock(Project& owner) : project(owner) {}
    RuleBlock(const RuleBlock&) = delete;

    Project& project;
    bool inProject = false;
    Placement placement;
    int number = 0;                            // place in the evaluation order as of the last structure check
    RuleEditor openEditor = RuleEditor::None;  // kept by the editors, so that undo can reopen the one that was open
};

// A block that is not in the project yet: empty and named "RB<n>", or a copy of `source` under a name of its own. Null
// while debugging, and at the limit: a user is told every time, a reader of files only once.
std::shared_ptr<RuleBlock> RbPrepare(Project& project, bool interactive, const RuleBlock* source = nullptr);
RuleBlock& RbInsert(std::shared_ptr<RuleBlock> block);
// The same as a change by the user: one undo step, and the project is modified.
RuleBlock& RbInsertWithUndo(std::shared_ptr<RuleBlock> block);
// RbPrepare and RbInsert in one, for the readers and the project wizard.
RuleBlock* RbCreate(Project& project);

// Without `withUndo` the block is destroyed at once. Does nothing while debugging.
void RbDelete(RuleBlock& block, bool withUndo = true);

// Tells the observers what changed (RbChange bits). Does nothing for a block that is not in the project.
void RbNotify(RuleBlock& block, unsigned changes);

void RbSetName(RuleBlock& block, std::string_view name);  // cuts it to its limit
// Whether no other block bears the name, in any case of letters.
bool RbIsNameUnique(const RuleBlock& block, std::string_view name);
// The parameter is rounded to a value that the engine can hold.
void RbSetAggregation(RuleBlock& block, Aggregation aggregation);
void RbSetResultAggr(RuleBlock& block, ResultAggregation resultAggr);
void RbSetPos(RuleBlock& block, int x, int y);

RuleBlock* WsFindRuleBlockByNumber(const Project& project, int number);

// ---- The block's variables ----

enum class RbSide { Inputs, Outputs };

struct RbSlot {
    RbSide side = RbSide::Inputs;
    int index = 0;
};

std::vector<LingVar*>& RbGetLvs(RuleBlock& block, RbSide side);
const std::vector<LingVar*>& RbGetLvs(const RuleBlock& block, RbSide side);
// Looks among the inputs first.
std::optional<RbSlot> RuleTabFindLv(const RuleBlock& block, const LingVar& variable);
// The blocks that use the variable, in worksheet order.
std::vector<RuleBlock*> RbFindUsers(const LingVar& variable);

// Store a list as it is, for a block that has no rules yet. False, without a change, when it is too long.
bool RbSetInputs(RuleBlock& block, std::vector<LingVar*> inputs);
bool RbSetOutputs(RuleBlock& block, std::vector<LingVar*> outputs);

// Adds a variable at its place by name; no rule uses it yet. False when that side is full.
bool RbInsertLv(RuleBlock& block, RbSide side, LingVar& variable);
// The rules of an output go with it. For an input the user decides whether the rules that use it go too, or stay
// without that condition; without `ask` they stay.
void RbRemoveLvAt(RuleBlock& block, RbSlot slot, bool ask = true);
// The rules pass to the new variable, term by term. False when `from` is not on that side.
bool RbReplaceLv(RuleBlock& block, RbSide side, const LingVar& from, LingVar& to);
// Moves a variable, and its part of the rules, to its place by name. Returns whether it moved.
bool RbResortLv(RuleBlock& block, RbSlot slot);
// Puts the variables of one side into the order of `order`, which must hold the same variables; the rules follow them.
// False, without a change, when it does not.
bool RbArrangeLvs(RuleBlock& block, RbSide side, std::span<LingVar* const> order);

// ---- Undo ----

// Records the block as it is now, ahead of a change.
void RbPushUndo(RuleBlock& block, RbUndoKind kind = RbUndoKind::Changed);
// Undoes the newest step of the history if it is a rule block's.
void RbUndo(Project& project);

// Brackets a dialog that changes a block as it goes: Commit makes one undo step of it, Revert takes it all back.
class RbEdit {
public:
    explicit RbEdit(RuleBlock& block);
    void Commit();
    void Revert();

private:
    RuleBlock& block_;
    RbDefinition before_;
    RuleEditor editorBefore_;
};

}  // namespace qv
