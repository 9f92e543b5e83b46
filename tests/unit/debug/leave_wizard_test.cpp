/*
 * Drives the wizard for leaving a debug session against a fake link that answers from its fields
 * and logs the calls it gets. A test sets the fields, walks from the choice to a page with RunPage
 * and compares the log, the state of the three steps and the final answer. The log is the heart of
 * it, since it shows the order of the actions, where they stop after a failure or a changed target
 * list, and which clean-up still runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "debug/logic/leave_wizard.h"

namespace qv {
namespace {

using enum LeavePage;
using Answer = LeaveOnlineAnswer;

// Answers as its fields say and writes down what it was asked, in order.
class FakeLink : public LeaveWizardLink {
public:
    // With everything true each action succeeds, so a test turns off just the answer it is about.
    bool stamp = true, text = true, signalOffered = true, signal = true, keepsText = true, save = true, download = true,
         open = true;
    int listChangesAfter = -1;  // how many questions find the list unchanged before it changes; -1 for never
    std::string copy = "C:\\TEMP\\QV1.TMP";
    // Filled from `copy`, which therefore has to be declared before it.
    std::set<std::string> files{copy};
    // Changes only when opening succeeds, so a test can tell whether the user's edited project was
    // lost.
    std::string openProject = "C:\\WORK\\FIX.QVL (edited)";
    std::string log;
    // Runs inside StepMarked, which lets a test step in while an action is still under way.
    std::function<void()> onMark;

    bool UpdateTargetStamp() override { return Note("stamp", stamp); }
    bool TargetListChanged() override {
        // Questions are counted only if a change is planned. With 0 the first one finds the list
        // changed, with 1 the second does, and later ones find it changed too.
        const bool changed = listChangesAfter >= 0 && listQuestions_++ >= listChangesAfter;
        Note(changed ? "list changed" : "list", true);
        return changed;
    }
    bool StoreProjectText() override { return Note("text", text); }
    bool TargetTakesSignal() override { return Note("signal?", signalOffered); }
    bool SignalTarget() override { return Note("signal", signal); }
    // Leaves no trace in the log, and neither does FileExists, so tests do not depend on when the
    // wizard asks.
    bool KeepsProjectText() override { return keepsText; }
    bool SaveProjectAs(const std::string& path) override {
        if (save)
            files.insert(path);
        return Note("save " + path, save);
    }
    bool DownloadToTarget() override { return Note("download", download); }
    // Hands the path over and forgets it. From then on the wizard has to delete the file, which is
    // why the logs of a restore end with "delete".
    std::string TakeEarlierProject() override {
        Note("take", true);
        return std::exchange(copy, {});
    }
    bool FileExists(const std::string& path) override { return files.contains(path); }
    // Logs " no" if the file was already gone.
    void RemoveFile(const std::string& path) override { Note("delete " + path, files.erase(path) != 0); }
    bool OpenEarlierProject(const std::string& path) override {
        if (open)
            openProject = path;
        return Note("open " + path, open);
    }
    void EndDebugRun() override { Note("end", true); }
    void RefreshTargetNode() override { Note("refresh", true); }
    void StepMarked(int step, bool failed) override {
        Note("step " + std::to_string(step), !failed);
        if (onMark)
            onMark();
    }

private:
    // Returns the answer it was given, so an override can log and reply in one expression. A
    // refusal shows as " no" behind the entry.
    bool Note(const std::string& what, bool answer) {
        log += (log.empty() ? "" : ", ") + what + (answer ? "" : " no");
        return answer;
    }
    int listQuestions_ = 0;
};

// One letter for each row: done, failed, or pending.
std::string Steps(const LeaveWizard& wizard) {
    std::string letters;
    for (int row = 1; row <= LeaveWizard::kSteps; ++row)
        letters += wizard.step(row).done ? 'd' : wizard.step(row).failed ? 'f' : '-';
    return letters;
}

// Runs the action of `page` as the user reaches it from page 1.
bool RunPage(LeaveWizard& wizard, LeavePage page, const std::string& path = "C:\\WORK\\FIX.QVL") {
    // The first Forward just moves from the choice to the page, and the second carries out its
    // action. The value returned tells whether the wizard is finished.
    wizard.Choose(page);
    EXPECT_FALSE(wizard.Forward());
    EXPECT_EQ(wizard.page(), page);
    return wizard.Forward(path);
}

TEST(LeaveWizardTest, MovesBetweenTheChoiceAndTheChosenPage) {
    FakeLink link;
    LeaveWizard wizard(link, Choice);
    wizard.LeaveWizSetupPage();
    // Saving is chosen before the user picks anything.
    EXPECT_EQ(wizard.choice(), SaveProject);
    EXPECT_FALSE(wizard.backEnabled());
    EXPECT_TRUE(wizard.cancelEnabled());
    EXPECT_FALSE(wizard.forwardFinishes());

    wizard.Choose(KeepAsIs);
    EXPECT_FALSE(wizard.Forward());
    EXPECT_EQ(wizard.page(), KeepAsIs);
    EXPECT_TRUE(wizard.backEnabled());
    EXPECT_TRUE(wizard.forwardFinishes()) << "page 4 acts and ends at once";
    wizard.Back();
    EXPECT_EQ(wizard.page(), Choice);

    wizard.Choose(RestoreProject);
    EXPECT_FALSE(wizard.Forward());
    EXPECT_EQ(wizard.page(), RestoreProject);
    EXPECT_FALSE(wizard.forwardFinishes());
    EXPECT_EQ(link.log, "") << "nothing is done before the forward button on a page of actions";
    // Moving between pages leaves the answer at Cancelled until an action has run.
    EXPECT_EQ(wizard.result(), Answer::Cancelled);
}

TEST(LeaveWizardTest, KeepingThingsAsTheyAreAnswersByTheStampUpdate) {
    for (const bool stamped : {true, false}) {
        FakeLink link;
        link.stamp = stamped;
        LeaveWizard wizard(link, Choice);
        // This page has no outcome to show, so the action ends the wizard at once, even when the
        // stamp fails.
        EXPECT_TRUE(RunPage(wizard, KeepAsIs));
        EXPECT_EQ(wizard.result(), stamped ? Answer::StampUpdated : Answer::StampUpdateFailed);
        EXPECT_EQ(link.log, stamped ? "stamp" : "stamp no");
    }
}

TEST(LeaveWizardTest, SavingBringsTheTargetUpToTheProjectStepByStep) {
    struct Case {
        const char* name;
        std::function<void(FakeLink&)> arrange;
        const char* log;
        const char* steps;
        Answer answer;
    };
    // In the full run the project is saved, the target gets the stamp, the text and the signal,
    // and the target list is checked before the text and before the signal. Without the text the
    // signal moves up to row 2, and a target that takes no signal leaves its row pending. A
    // failure skips the remaining work on the target. A changed list also ends the action, but
    // what was done until then went well, so the answer is still TargetUpdated.
    const Case cases[] = {
        {"all three steps", [](FakeLink&) {},
         "save C:\\WORK\\FIX.QVL, step 1, stamp, list, text, step 2, list, signal?, signal, step 3", "ddd",
         Answer::TargetUpdated},
        {"without the project text the signal takes the second row", [](FakeLink& l) { l.keepsText = false; },
         "save C:\\WORK\\FIX.QVL, step 1, stamp, list, list, signal?, signal, step 2", "dd-", Answer::TargetUpdated},
        {"a target that takes no signal", [](FakeLink& l) { l.signalOffered = false; },
         "save C:\\WORK\\FIX.QVL, step 1, stamp, list, text, step 2, list, signal? no", "dd-", Answer::TargetUpdated},
        {"a failed signal fails the action", [](FakeLink& l) { l.signal = false; },
         "save C:\\WORK\\FIX.QVL, step 1, stamp, list, text, step 2, list, signal?, signal no, step 3 no", "ddf",
         Answer::TargetUpdateFailed},
        {"a failed save tries nothing on the target", [](FakeLink& l) { l.save = false; },
         "save C:\\WORK\\FIX.QVL no, step 1 no, list, list", "f--", Answer::TargetUpdateFailed},
        {"a refused stamp stops before the text", [](FakeLink& l) { l.stamp = false; },
         "save C:\\WORK\\FIX.QVL, step 1, stamp no, list, list", "d--", Answer::TargetUpdateFailed},
        {"the text that cannot be stored", [](FakeLink& l) { l.text = false; },
         "save C:\\WORK\\FIX.QVL, step 1, stamp, list, text no, step 2 no, list", "df-", Answer::TargetUpdateFailed},
        {"targets that change after the save end the action", [](FakeLink& l) { l.listChangesAfter = 0; },
         "save C:\\WORK\\FIX.QVL, step 1, stamp, list changed", "d--", Answer::TargetUpdated},
        {"targets that change after the text", [](FakeLink& l) { l.listChangesAfter = 1; },
         "save C:\\WORK\\FIX.QVL, step 1, stamp, list, text, step 2, list changed", "dd-", Answer::TargetUpdated},
    };
    for (const Case& c : cases) {
        FakeLink link;
        c.arrange(link);
        LeaveWizard wizard(link, Choice);
        EXPECT_FALSE(RunPage(wizard, SaveProject)) << c.name << ": the outcome stays on the page";
        EXPECT_EQ(link.log, c.log) << c.name;
        EXPECT_EQ(Steps(wizard), c.steps) << c.name;
        EXPECT_EQ(wizard.result(), c.answer) << c.name;
        // Rows count from 1 and 0 means that none failed. When there is no 'f', find returns npos,
        // and adding 1 wraps it to 0; "df-" gives 1 + 1 = 2.
        EXPECT_EQ(wizard.failedRow(), static_cast<int>(std::string(c.steps).find('f') + 1)) << c.name;
        EXPECT_TRUE(wizard.done());
        EXPECT_FALSE(wizard.backEnabled() || wizard.cancelEnabled()) << c.name;
        EXPECT_TRUE(wizard.forwardFinishes());
        // The second Forward only closes the page; the answer was settled by the action and must
        // not change.
        EXPECT_TRUE(wizard.Forward()) << c.name;
        EXPECT_EQ(wizard.result(), c.answer) << c.name;
    }
}

TEST(LeaveWizardTest, RestoringOpensTheEarlierCopySavesItAndDownloadsItThenDeletesIt) {
    FakeLink link;
    LeaveWizard wizard(link, Choice);
    EXPECT_FALSE(RunPage(wizard, RestoreProject, "C:\\WORK\\OLD.QVL"));
    // The copy is taken before the debug run ends and opened after that. The download starts a run
    // of its own, hence the second "end". The copy is deleted last, when the project has been
    // saved under its new path.
    EXPECT_EQ(link.log,
              "stamp, take, end, list, open C:\\TEMP\\QV1.TMP, step 1, save C:\\WORK\\OLD.QVL, step 2, download, "
              "list, step 3, end, refresh, delete C:\\TEMP\\QV1.TMP");
    EXPECT_EQ(Steps(wizard), "ddd");
    EXPECT_EQ(wizard.result(), Answer::ProjectRestored);
    EXPECT_EQ(link.openProject, "C:\\TEMP\\QV1.TMP");
    // Saving added OLD.QVL and the clean-up took the copy away, so no temporary file is left.
    EXPECT_EQ(link.files, std::set<std::string>{"C:\\WORK\\OLD.QVL"});
    EXPECT_TRUE(wizard.Forward());
}

// A copy that is gone must not be opened: opening first discards the project that is open.
TEST(LeaveWizardTest, RestoringWithoutTheCopyLeavesTheOpenProjectAlone) {
    struct Case {
        const char* name;
        std::function<void(FakeLink&)> arrange;
        const char* log;
    };
    // In the first three cases "open" is absent from the log, and in the last it fails. Without a
    // path there is nothing to delete, so the first case ends with "refresh"; in the others the
    // delete is tried even if the file is gone. A refused stamp counts as a failed step 1 although
    // the copy exists.
    const Case cases[] = {
        {"never written", [](FakeLink& l) { l.copy.clear(); }, "stamp, take, end, list, step 1 no, refresh"},
        {"deleted since", [](FakeLink& l) { l.files.clear(); },
         "stamp, take, end, list, step 1 no, refresh, delete C:\\TEMP\\QV1.TMP no"},
        {"a target that refuses the stamp", [](FakeLink& l) { l.stamp = false; },
         "stamp no, take, end, list, step 1 no, refresh, delete C:\\TEMP\\QV1.TMP"},
        {"a copy that cannot be read", [](FakeLink& l) { l.open = false; },
         "stamp, take, end, list, open C:\\TEMP\\QV1.TMP no, step 1 no, refresh, delete C:\\TEMP\\QV1.TMP"},
    };
    for (const Case& c : cases) {
        FakeLink link;
        c.arrange(link);
        LeaveWizard wizard(link, Choice);
        RunPage(wizard, RestoreProject);
        EXPECT_EQ(link.log, c.log) << c.name;
        EXPECT_EQ(Steps(wizard), "f--") << c.name << ": steps 2 and 3 stay pending";
        EXPECT_EQ(wizard.failedRow(), 1);
        EXPECT_EQ(wizard.result(), Answer::ProjectRestoreFailed) << c.name;
        EXPECT_EQ(link.openProject, "C:\\WORK\\FIX.QVL (edited)") << c.name;
    }
}

TEST(LeaveWizardTest, RestoringStopsAtTheFirstStepThatFails) {
    // The earlier project is already open when the save fails, so step 1 stays done. The download
    // is not tried, but the target node is still refreshed and the copy deleted.
    FakeLink saveFails;
    saveFails.save = false;
    LeaveWizard first(saveFails, Choice);
    RunPage(first, RestoreProject);
    EXPECT_EQ(saveFails.log,
              "stamp, take, end, list, open C:\\TEMP\\QV1.TMP, step 1, save C:\\WORK\\FIX.QVL no, step 2 no, refresh, "
              "delete C:\\TEMP\\QV1.TMP");
    EXPECT_EQ(Steps(first), "df-");
    EXPECT_EQ(first.result(), Answer::ProjectRestoreFailed);

    FakeLink downloadFails;
    downloadFails.download = false;
    LeaveWizard second(downloadFails, Choice);
    RunPage(second, RestoreProject);
    EXPECT_EQ(Steps(second), "ddf");
    EXPECT_EQ(second.failedRow(), 3);
    EXPECT_EQ(second.result(), Answer::ProjectRestoreFailed);
}

TEST(LeaveWizardTest, RestoringEndsEarlyWhenTheTargetsChange) {
    // The list is checked twice: before the copy is opened and after the download. A change at the
    // first check leaves the open project alone and all steps pending; at the second, steps 1 and
    // 2 are done and step 3 is left unmarked.
    for (const int after : {0, 1}) {
        FakeLink link;
        link.listChangesAfter = after;
        LeaveWizard wizard(link, Choice);
        RunPage(wizard, RestoreProject);
        if (after == 0) {
            // The answer follows the stamp, the last value the action had.
            EXPECT_EQ(link.log, "stamp, take, end, list changed, refresh, delete C:\\TEMP\\QV1.TMP");
            EXPECT_EQ(Steps(wizard), "---");
            EXPECT_EQ(wizard.result(), Answer::ProjectRestored);
        } else {
            // The download's outcome is not shown, but the run it needed still ends.
            EXPECT_EQ(link.log,
                      "stamp, take, end, list, open C:\\TEMP\\QV1.TMP, step 1, save C:\\WORK\\FIX.QVL, step 2, "
                      "download, list changed, end, refresh, delete C:\\TEMP\\QV1.TMP");
            EXPECT_EQ(Steps(wizard), "dd-");
            EXPECT_EQ(wizard.result(), Answer::ProjectRestored);
        }
    }
}

TEST(LeaveWizardTest, TheLinkFailurePageEndsTheWizardWithWhatWasDone) {
    FakeLink opened;
    // Started on this page, the wizard has run no action, so Forward ends it with Cancelled and
    // the link is never called.
    LeaveWizard alone(opened, LinkFailed);
    alone.LeaveWizSetupPage();
    EXPECT_TRUE(alone.done());
    EXPECT_FALSE(alone.backEnabled() || alone.cancelEnabled());
    EXPECT_TRUE(alone.forwardFinishes());
    EXPECT_FALSE(alone.ShowLinkFailure()) << "already shown";
    EXPECT_TRUE(alone.Forward());
    EXPECT_EQ(alone.result(), Answer::Cancelled);
    EXPECT_EQ(opened.log, "");

    // The link breaks while the download runs; the failure page stays, and the answer is the action's.
    FakeLink link;
    LeaveWizard wizard(link, Choice);
    // Set after the wizard exists because it refers to it. Step 2 is marked just before the
    // download, so the failure page appears in the middle of the action. The mark of step 3 asks
    // for the page again, which changes nothing.
    link.onMark = [&] {
        if (wizard.step(2).ran())
            wizard.ShowLinkFailure();
    };
    // The failing download gives the action an answer other than Cancelled, so the checks can tell
    // that the failure page did not replace it.
    link.download = false;
    EXPECT_FALSE(RunPage(wizard, RestoreProject));
    // The action runs on to its end but must not bring its own page back.
    EXPECT_EQ(wizard.page(), LinkFailed);
    EXPECT_EQ(wizard.result(), Answer::ProjectRestoreFailed);
    EXPECT_TRUE(wizard.Forward());
    EXPECT_EQ(wizard.result(), Answer::ProjectRestoreFailed);
}

}  // namespace
}  // namespace qv
