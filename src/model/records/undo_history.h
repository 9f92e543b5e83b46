// One history for all changes to the project. Undo takes back the newest step, or the whole newest group of steps that
// were recorded as one action.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qv {

class Project;
struct LingVar;

// Each client keeps its last kUndoDepth actions, so that a run of small edits does not push a deleted variable out.
enum class UndoClient { VariableEditor, VariableList, RuleBlocks, Remarks };
constexpr int kUndoDepth = 16;

// What was undone, so that the right window can come forward.
enum class UndoKind {
    Nothing = 0,
    RuleBlock = 100,
    Remark = 102,
    Terms = 103,
    Variable = 104,
    VariableInGroup = 105,
    TermsInGroup = 106,
    Rules = 107,
};

struct UndoResult {
    UndoKind kind = UndoKind::Nothing;
    LingVar* variable = nullptr;  // for Terms and TermsInGroup
};

struct UndoStep {
    UndoClient client = UndoClient::VariableEditor;
    std::string description;
    // Holds the saved state and puts it back.
    std::function<UndoResult(bool inGroup)> revert;
    uint64_t action = 0;  // the steps of a group share this number
    bool grouped = false;
};

struct UndoHistory {
    std::vector<UndoStep> steps;  // oldest first
    uint64_t lastAction = 0;
    bool groupOpen = false;
    bool enabled = true;
};

void UndoPush(Project& project, UndoClient client, std::string description,
              std::function<UndoResult(bool inGroup)> revert);

// Groups do not nest: a second begin starts a new group. An empty group changes nothing.
void UndoBeginGroup(Project& project);
void UndoEndGroup(Project& project);

// Takes the newest action back and marks the project modified. The result is that of the action's newest step.
UndoResult UndoPerform(Project& project);
// The same for a dialog that was cancelled after it had recorded its step: the modified flag stays.
UndoResult UndoRevertLatest(Project& project);
// Drops the newest action without undoing it.
void UndoDiscardLatest(Project& project);
void UndoReset(Project& project);

// Undo is switched off while a debug mode runs.
void UndoEnable(Project& project, bool enabled);
// Whether the Undo command is available.
bool UndoIsAvailable(const Project& project);

// One line per step, newest first, with a line of '+' around each group.
std::vector<std::string> UndoDescribe(const Project& project);

}  // namespace qv
