#include "debug/logic/leave_wizard.h"

namespace qv {

using Answer = LeaveOnlineAnswer;
LeaveWizard::LeaveWizard(LeaveWizardLink& link, LeavePage start) : link_(link), page_(start) {}

void LeaveWizard::LeaveWizSetupPage() {
    if (page_ == LeavePage::Choice) {
        done_ = false;
        steps_ = {};
        failedRow_ = 0;
    } else if (page_ == LeavePage::LinkFailed) {
        done_ = true;
    }
}

void LeaveWizard::Back() {
    page_ = LeavePage::Choice;
    LeaveWizSetupPage();
}

bool LeaveWizard::Forward(const std::string& path) {
    if (done_)
        return true;
    LeaveWizCommitPage(path);
    // Only the last page has no outcome worth showing.
    if (done_ && page_ == LeavePage::KeepAsIs)
        return true;
    LeaveWizSetupPage();
    return false;
}

// The first page leads to the chosen one; the others act.
void LeaveWizard::LeaveWizCommitPage(const std::string& path) {
    if (page_ == LeavePage::Choice)
        page_ = choice_;
    else
        result_ = LeaveWizRunAction(path);
}

bool LeaveWizard::ShowLinkFailure() {
    if (page_ == LeavePage::LinkFailed)
        return false;
    page_ = LeavePage::LinkFailed;
    LeaveWizSetupPage();
    return true;
}

LeaveOnlineAnswer LeaveWizard::LeaveWizRunAction(const std::string& path) {
    done_ = true;
    switch (page_) {
    case LeavePage::SaveProject: return SaveAndUpdateTarget(path);
    case LeavePage::RestoreProject: return RestoreEarlierProject(path);
    case LeavePage::KeepAsIs: return link_.UpdateTargetStamp() ? Answer::StampUpdated : Answer::StampUpdateFailed;
    default: return result_;
    }
}

// A target that came or went ends the action early, since the selected target may no longer be the one meant.
LeaveOnlineAnswer LeaveWizard::SaveAndUpdateTarget(const std::string& path) {
    bool worked = link_.SaveProjectAs(path);
    Mark(1, worked);
    worked = worked && link_.UpdateTargetStamp();
    if (link_.TargetListChanged())
        return worked ? Answer::TargetUpdated : Answer::TargetUpdateFailed;

    const bool withText = link_.KeepsProjectText();
    if (worked && withText) {
        worked = link_.StoreProjectText();
        Mark(2, worked);
    }
    // Without the text's step the signal takes its row.
    if (!link_.TargetListChanged() && worked && link_.TargetTakesSignal()) {
        worked = link_.SignalTarget();
        Mark(withText ? 3 : 2, worked);
    }
    return worked ? Answer::TargetUpdated : Answer::TargetUpdateFailed;
}

// Ending the debug run would delete the copy of the earlier project, so the wizard takes it first, and opens it only
// when it is there: a failed open would leave no project at all.
LeaveOnlineAnswer LeaveWizard::RestoreEarlierProject(const std::string& path) {
    const bool stamped = link_.UpdateTargetStamp();
    const std::string copy = link_.TakeEarlierProject();
    link_.EndDebugRun();

    bool worked = false;
    if (link_.TargetListChanged()) {
        worked = stamped;
    } else if (!stamped || copy.empty() || !link_.FileExists(copy) || !link_.OpenEarlierProject(copy)) {
        Mark(1, false);
    } else {
        Mark(1, true);
        worked = link_.SaveProjectAs(path);
        Mark(2, worked);
        if (worked) {
            worked = link_.DownloadToTarget();
            if (!link_.TargetListChanged())
                Mark(3, worked);
            // The download ran in a debug run of its own.
            link_.EndDebugRun();
        }
    }
    link_.RefreshTargetNode();
    if (!copy.empty())
        link_.RemoveFile(copy);
    return worked ? Answer::ProjectRestored : Answer::ProjectRestoreFailed;
}

void LeaveWizard::Mark(int row, bool worked) {
    Step& step = steps_[static_cast<size_t>(row - 1)];
    step.done = worked;
    step.failed = !worked;
    if (!worked)
        failedRow_ = row;
    link_.StepMarked(row, !worked);
}

}  // namespace qv
