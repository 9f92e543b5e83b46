/*
 * Keeps the project's undo steps in one vector, oldest first, and takes them back from its end.
 * Neighbouring steps with the same action number form one action: UndoPush gives a step a fresh
 * number, unless UndoBeginGroup has already taken one for the steps up to UndoEndGroup to share.
 * UndoPerform goes through UndoRevertLatest, which pulls the newest action out of the history and
 * then runs its reverts. Functions that change the steps or the enabled flag notify the observers
 * at the end.
 */
#include "model/records/undo_history.h"

#include <algorithm>

#include "model/records/project.h"

namespace qv {
namespace {

constexpr size_t kSeparatorLength = 128;

int CountActions(const UndoHistory& history, UndoClient client) {
    int count = 0;
    // No step has action 0, because lastAction is raised before its first use. Steps numbered 1,
    // 2, 2, 3 count as 3 actions.
    uint64_t counted = 0;
    for (const UndoStep& step : history.steps) {
        if (step.client == client && step.action != counted) {
            counted = step.action;
            ++count;
        }
    }
    return count;
}

// The client must have at least one step, since the search result is used unchecked; UndoPush has
// just added one.
void DropOldestAction(UndoHistory& history, UndoClient client) {
    const auto oldest = std::find_if(history.steps.begin(), history.steps.end(),
                                     [=](const UndoStep& step) { return step.client == client; });
    if (!oldest->grouped) {
        history.steps.erase(oldest);
        return;
    }
    // A group changed how records refer to one another. Older steps of any client would bring back references to
    // variables or terms that can no longer return, so they go with it.
    const uint64_t cut = oldest->action;
    std::erase_if(history.steps, [=](const UndoStep& step) { return step.action <= cut; });
}

// Newest first.
std::vector<UndoStep> TakeNewestAction(UndoHistory& history) {
    std::vector<UndoStep> taken;
    while (!history.steps.empty() && (taken.empty() || history.steps.back().action == taken.back().action)) {
        taken.push_back(std::move(history.steps.back()));
        history.steps.pop_back();
    }
    return taken;
}

}  // namespace

void UndoPush(Project& project, UndoClient client, std::string description,
              std::function<UndoResult(bool inGroup)> revert) {
    UndoHistory& history = project.undo;
    if (!history.groupOpen)
        ++history.lastAction;
    history.steps.push_back({client, std::move(description), std::move(revert), history.lastAction, history.groupOpen});
    // A push adds at most one action to the client's count, so dropping one is enough. The 17th
    // action pushes out the first.
    if (CountActions(history, client) > kUndoDepth)
        DropOldestAction(history, client);
    project.Notify(&ProjectObserver::OnUndoChanged);
}

void UndoBeginGroup(Project& project) {
    project.undo.groupOpen = true;
    ++project.undo.lastAction;
}

void UndoEndGroup(Project& project) {
    project.undo.groupOpen = false;
}

UndoResult UndoRevertLatest(Project& project) {
    UndoResult first;
    for (const UndoStep& step : TakeNewestAction(project.undo)) {
        const UndoResult result = step.revert(step.grouped);
        // Newest first, the first result that names something wins. After LvListDelete that is the
        // variable's step, which was recorded last.
        if (first.kind == UndoKind::Nothing)
            first = result;
    }
    project.Notify(&ProjectObserver::OnUndoChanged);
    return first;
}

UndoResult UndoPerform(Project& project) {
    const UndoResult result = UndoRevertLatest(project);
    // The change may have been saved in the meantime.
    if (result.kind != UndoKind::Nothing)
        project.SetModified();
    return result;
}

void UndoDiscardLatest(Project& project) {
    // The returned steps are destroyed right here, along with the state their reverts hold.
    TakeNewestAction(project.undo);
    project.Notify(&ProjectObserver::OnUndoChanged);
}

void UndoReset(Project& project) {
    // lastAction keeps its value, so later steps do not reuse old numbers.
    project.undo.steps.clear();
    project.Notify(&ProjectObserver::OnUndoChanged);
}

void UndoEnable(Project& project, bool enabled) {
    project.undo.enabled = enabled;
    project.Notify(&ProjectObserver::OnUndoChanged);
}

bool UndoIsAvailable(const Project& project) {
    return project.undo.enabled && !project.undo.steps.empty();
}

std::vector<std::string> UndoDescribe(const Project& project) {
    const std::string separator(kSeparatorLength, '+');
    std::vector<std::string> lines;
    uint64_t listedGroup = 0;  // 0 outside a group
    // Actions 1, 2, 2, 3 with 2 as a group are listed as 3, separator, 2, 2, separator, 1. Two
    // adjacent groups share one separator.
    for (auto step = project.undo.steps.rbegin(); step != project.undo.steps.rend(); ++step) {
        const uint64_t group = step->grouped ? step->action : 0;
        if (group != listedGroup)
            lines.push_back(separator);
        listedGroup = group;
        lines.push_back(step->description);
    }
    if (listedGroup != 0)
        lines.push_back(separator);
    return lines;
}

}  // namespace qv
