// The vocabulary in which the model tells its observers what changed.
#pragma once

namespace qv {

// Bits of ProjectObserver::OnVariableChanged.
enum LvChange : unsigned {
    kLvName = 1u << 0,
    kLvInterface = 1u << 1,   // kind or method
    kLvLabel = 1u << 2,       // parameter string, name-hidden flag, colour, explanation, comment
    kLvRange = 1u << 3,       // ranges, default value, base variable, grid
    kLvTermList = 1u << 4,    // terms came, went, moved, or got another name or sign
    kLvTermShapes = 1u << 5,  // points, shapes, colours, learning ranges
    kLvPosition = 1u << 6,    // of the interface on the worksheet
    kLvEverything = kLvName | kLvInterface | kLvLabel | kLvRange | kLvTermList | kLvTermShapes,
};

// Bits of ProjectObserver::OnRuleBlockChanged.
enum RbChange : unsigned {
    kRbName = 1u << 0,
    kRbVariables = 1u << 1,  // the input or output list, or the name of a variable in them
    kRbOperators = 1u << 2,
    kRbRules = 1u << 3,
    kRbDos = 1u << 4,  // degrees of support only
    kRbComment = 1u << 5,
    kRbPosition = 1u << 6,
    kRbEverything = kRbName | kRbVariables | kRbOperators | kRbRules | kRbComment,
};

enum class RuleShift { InsertedAt = 1, InsertedAfter = 2, DeletedAt = 3 };

enum class RuleEditor { None, Spreadsheet, Matrix };

enum class RbUndoKind {
    Changed = 2,
    RulesChanged = 3,  // undoing it leaves the active window as it is
    KeepEditors = 4,   // undoing it does not rebuild the open editor
};

// What a rule editor must know when undo has put a block back.
struct RbRestore {
    RbUndoKind kind = RbUndoKind::Changed;
    RuleEditor editor = RuleEditor::None;  // the one that was open when the step was recorded
    bool grown = false;                    // there are more inputs or more outputs than a moment ago
    bool sameCounts = true;
};

}  // namespace qv
