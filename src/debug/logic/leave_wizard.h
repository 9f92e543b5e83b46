// The wizard that brings PC and target together again when an online mode ends while the target holds another
// project time stamp than the PC. Its pages and the steps of their actions, free of windows.
#pragma once

#include <array>
#include <string>

namespace qv {

// How the user brought PC and target together again on leaving an online mode.
enum class LeaveOnlineAnswer {
    Cancelled = 0,
    TargetUpdated = 1,
    TargetUpdateFailed = 2,
    ProjectRestored = 3,  // reopening the project has ended the debug run
    ProjectRestoreFailed = 4,
    StampUpdated = 7,
    StampUpdateFailed = 8,
};

enum class LeavePage {
    Choice = 1,          // which of the three ways
    SaveProject = 2,     // save the PC project and bring the target up to it
    RestoreProject = 3,  // go back to the project that was current when online debugging began
    KeepAsIs = 4,        // the target only takes the PC project's time stamp
    LinkFailed = 10,
};

// What the wizard does to the program and the target. Each answers whether it worked.
class LeaveWizardLink {
public:
    virtual ~LeaveWizardLink() = default;

    virtual bool UpdateTargetStamp() = 0;  // the PC project's time stamp goes to the target
    virtual bool TargetListChanged() = 0;  // targets came or went while the action ran
    virtual bool StoreProjectText() = 0;   // the saved project's text goes to the target
    virtual bool TargetTakesSignal() = 0;  // the target offers the signal step
    virtual bool SignalTarget() = 0;       // tells the selected target that its project has changed
    virtual bool KeepsProjectText() = 0;   // the project's QVL_BUFFER option
    virtual bool SaveProjectAs(const std::string& path) = 0;
    virtual bool DownloadToTarget() = 0;  // the open project to the selected target

    // The copy of the project written when online debugging began. Once taken it is the wizard's: nothing else
    // deletes it, and the wizard deletes it when its action is over. Empty when there is none.
    virtual std::string TakeEarlierProject() = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual void RemoveFile(const std::string& path) = 0;
    // Replaces the open project with the copy, which keeps the open project's name.
    virtual bool OpenEarlierProject(const std::string& path) = 0;
    virtual void EndDebugRun() = 0;
    virtual void RefreshTargetNode() = 0;

    // A step has run; the wizard shows its outcome at once. Steps are rows, numbered from 1.
    virtual void StepMarked(int /*step*/, bool /*failed*/) {}
};

class LeaveWizard {
public:
    static constexpr int kSteps = 3;
    struct Step {
        bool done = false;
        bool failed = false;
        bool ran() const { return done || failed; }
    };

    LeaveWizard(LeaveWizardLink& link, LeavePage start);

    // Prepares the page that has just become current; the dialog then shows it.
    void LeaveWizSetupPage();

    void Choose(LeavePage choice) { choice_ = choice; }
    // The back button: page 1 again.
    void Back();
    // The forward button; `path` is the project file that the page names. True when the wizard ends, with result().
    bool Forward(const std::string& path = {});
    // The link to the target has failed: page 10, whose forward button ends the wizard. False when it is already up.
    bool ShowLinkFailure();

    LeavePage page() const { return page_; }
    LeavePage choice() const { return choice_; }
    bool done() const { return done_; }
    LeaveOnlineAnswer result() const { return result_; }
    const Step& step(int number) const { return steps_[static_cast<size_t>(number - 1)]; }
    // The row that failed last, whose place the failure marker takes; 0 when none did.
    int failedRow() const { return failedRow_; }

    bool backEnabled() const { return !done_ && page_ != LeavePage::Choice && page_ != LeavePage::LinkFailed; }
    bool cancelEnabled() const { return !done_ && page_ != LeavePage::LinkFailed; }
    // The forward button reads "Finish" rather than "Next".
    bool forwardFinishes() const { return done_ || page_ == LeavePage::KeepAsIs || page_ == LeavePage::LinkFailed; }

private:
    void LeaveWizCommitPage(const std::string& path);
    LeaveOnlineAnswer LeaveWizRunAction(const std::string& path);
    LeaveOnlineAnswer SaveAndUpdateTarget(const std::string& path);
    LeaveOnlineAnswer RestoreEarlierProject(const std::string& path);
    void Mark(int row, bool worked);

    LeaveWizardLink& link_;
    LeavePage page_;
    LeavePage choice_ = LeavePage::SaveProject;
    bool done_ = false;
    LeaveOnlineAnswer result_ = LeaveOnlineAnswer::Cancelled;
    std::array<Step, kSteps> steps_{};
    int failedRow_ = 0;
};

}  // namespace qv
