/*
 * Drives the real program out of online debugging, with a separate process playing the target. The
 * target has to run before the program connects to it. An edit made online then sets the program's
 * project apart from both the file and the target, and the wizard is led along one of its ways:
 * saving, restoring or the page for a lost link. Afterwards the tests look at the file on disk,
 * the title of the frame and the target's entry in the tree, because each of these can be right
 * while another is wrong.
 */
#include <windows.h>

#include "base/path.h"
#include "base/text.h"
#include "resources/ids/debug.h"
#include "resources/ids/engine.h"
#include "resources/ids/leave_online_wizard.h"
#include "resources/ids/online.h"
#include "resources/ids/online_wizard.h"
#include "resources/ids/rule_blocks.h"
#include "system/harness/layout_check.h"
#include "system/online/online_fixture.h"

namespace qv::test {
namespace {

// Longer than one second, so that the second always changes during the pause. A download at 10.9 s
// is followed by an edit at 12.0 s or later, which gives the stamps 10 and 12. With a pause of 500
// ms, 10.1 s and 10.6 s would share the stamp 10.
constexpr DWORD kStampResolutionMs = 1100;

// Leaving online debugging after an edit, when the target runs another version of the project than the PC.
class LeaveOnlineTest : public OnlineTest {
protected:
    // Downloads the project to the target, monitors and modifies it, and lowers the first rule's degree of support.
    void EditOnline() const {
        Connect();
        OnTarget(kEmptyTarget, IDM_TARGETDOWNLOAD);
        // No command is sent for this: the program enters the mode by itself after the download,
        // and the check mark in the menu shows when it has.
        WaitUntil("monitoring and modifying", [&] { return IsCommandChecked(IDM_DEBUGONLINEEDIT); });
        // A project's time stamp counts whole seconds, and an edit in the second of the download would keep it.
        Sleep(kStampResolutionMs);
        const Ui sheet = OpenSheetOnFirstDos();
        // Posted and not sent, because a sent message could not return before the dialog that it
        // opens has ended.
        sheet.Post(WM_KEYDOWN, VK_F3);
        const Ui dos = WaitForDialog(IDC_DOS_VALUE);
        dos[IDC_DOS_VALUE].SetText("0.25");
        dos[IDOK].Press();
        dos.WaitUntilGone();
    }

    Ui Leave() const {
        // The command switches the mode, so it leads to the wizard only while online debugging is
        // on.
        Command(IDM_DEBUGONLINEEDIT);
        return WaitForDialog(IDC_OLEW_SAVE);
    }

    std::string Text(UINT id) const { return ResourceText(id, "RQVWIN.DLL", language_); }

    void GoTo(const Ui& wizard, int button, UINT title) const {
        wizard[button].Press();
        // The pages change within one window, and its title tells which one is shown. The controls
        // of the new page may be read only after this wait.
        WaitUntil("the page", [&] { return wizard[IDC_OLW_TITLE].Text() == Text(title); });
    }

    // For a wizard that has nothing left to decide: the work is done or has failed, or the link is
    // lost. The page for keeping the edit also has a Finish button, but there Back still works, so
    // these checks would fail.
    void Finish(const Ui& wizard) const {
        EXPECT_EQ(wizard[IDC_OLW_FORWARD].Text(), Text(IDS_OLW_FINISH));
        EXPECT_FALSE(wizard[IDC_OLW_BACK].IsEnabled());
        EXPECT_FALSE(wizard[IDCANCEL].IsEnabled());
        wizard[IDC_OLW_FORWARD].Press();
        wizard.WaitUntilGone();
        // The window can be gone before the program has left the mode, and what the tests check
        // next depends on that.
        WaitForTheEndOf(IDM_DEBUGONLINEEDIT);
    }

    // The target takes a moment to answer the signal, and the engine asks whether to wait for it.
    void WaitForStep(const Ui& wizard, int icon) const {
        WaitUntil(
            "the step's outcome",
            [&] {
                // The question may come several times or not at all, so it is answered inside the
                // condition, each time it is polled. Yes lets the engine go on waiting for the
                // target.
                if (Program::Current().OpenBox())
                    AnswerBox(IDS_CAPTION_TARGET, IDS_ONL_REQUEST_OPEN, IDYES);
                // For an id that the wizard does not have, GetDlgItem gives null, which counts as
                // not visible, so the wait simply goes on.
                return IsWindowVisible(GetDlgItem(wizard, icon)) != 0;
            },
            Boxes::Allow);
    }

    std::string Shot(const std::string& name) const { return name + (language_ == Language::German ? "_de" : "_en"); }
    // A page as the wizard fills it must show all its texts.
    static void Look(const std::string& name, const Ui& wizard) {
        EXPECT_EQ(LayoutFaults(wizard), std::vector<std::string>{}) << name;
        Screenshot(name, wizard);
    }

    bool TargetRunsThePcProject() const {
        const Texts nodes = Tree().Children(Channel());
        // The count is checked first, so an empty channel gives false and nodes[0] is not touched.
        return nodes.size() == 1 && Tree().Image(Channel() + "|" + nodes[0]) == kProjectImage;
    }

    // Reads the file on disk, not the open project, so an unsaved edit gives false. The 0.25 typed
    // in EditOnline is written with three decimals.
    static bool FileHoldsTheEdit() { return ReadWorkFile("FIX.QVL").find("WITH 0.250") != std::string::npos; }
};

class LeaveOnlineInEachLanguage : public LeaveOnlineTest, public testing::WithParamInterface<Language> {};

TEST_P(LeaveOnlineInEachLanguage, CancelStaysOnlineAndSavingTakesTheEditToTheTarget) {
    const TargetProcess target("--targets - --period 10");
    StartOnline(GetParam());
    EditOnline();
    Ui wizard = Leave();
    EXPECT_EQ(wizard[IDC_OLW_TITLE].Text(), Text(IDS_OLEW_PAGE_CHOICE));
    EXPECT_TRUE(wizard[IDC_OLEW_SAVE].IsChecked());
    EXPECT_FALSE(wizard[IDC_OLW_BACK].IsEnabled());
    Look(Shot("leave_online_choice"), wizard);

    // Each way can be looked at and left again.
    wizard[IDC_OLEW_KEEP].SetChecked(true);
    GoTo(wizard, IDC_OLW_FORWARD, IDS_OLEW_PAGE_KEEP);
    EXPECT_EQ(wizard[IDC_OLW_FORWARD].Text(), Text(IDS_OLW_FINISH));
    Look(Shot("leave_online_keep"), wizard);
    GoTo(wizard, IDC_OLW_BACK, IDS_OLEW_PAGE_CHOICE);
    wizard[IDC_OLEW_RESTORE].SetChecked(true);
    GoTo(wizard, IDC_OLW_FORWARD, IDS_OLEW_PAGE_RESTORE);
    // The wizard shows the path in capitals, so the expected one is converted too.
    EXPECT_EQ(wizard[IDC_OLEW_RESTORE_PATH].Text(), ToUpper(WorkPath("FIX.QVL")));
    EXPECT_TRUE(wizard[IDC_OLEW_RESTORE_PENDING].IsVisible());
    EXPECT_FALSE(wizard[IDC_OLEW_RESTORE_DONE].IsVisible());
    Look(Shot("leave_online_restore"), wizard);
    GoTo(wizard, IDC_OLW_BACK, IDS_OLEW_PAGE_CHOICE);

    wizard[IDCANCEL].Press();
    wizard.WaitUntilGone();
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGONLINEEDIT)) << "cancelled, the online mode stays";
    EXPECT_FALSE(FileHoldsTheEdit());

    wizard = Leave();
    // A new wizard starts with saving again, although restoring was chosen last in the cancelled
    // one.
    EXPECT_TRUE(wizard[IDC_OLEW_SAVE].IsChecked());
    GoTo(wizard, IDC_OLW_FORWARD, IDS_OLEW_PAGE_SAVE);
    EXPECT_EQ(wizard[IDC_OLEW_SAVE_PATH].Text(), ToUpper(WorkPath("FIX.QVL")));
    // Without the project's text on the target the signal is the second step.
    EXPECT_FALSE(wizard[IDC_OLEW_TEXT_LABEL].IsVisible());
    EXPECT_EQ(wizard[IDC_OLEW_SIGNAL_LABEL].Text(), Text(IDS_OLEW_SIGNAL));
    // The signal moves up into the row of the hidden text step, so that no gap is left.
    EXPECT_EQ(wizard[IDC_OLEW_SIGNAL_LABEL].Bounds().top, wizard[IDC_OLEW_TEXT_LABEL].Bounds().top);
    Look(Shot("leave_online_save"), wizard);

    wizard[IDC_OLW_FORWARD].Press();
    // The icons go by row, counted from the first id. Here the rows are the file (+0) and the
    // signal (+1); with a step for the project's text the signal moves to +2. Waiting for the last
    // row covers the ones before it.
    WaitForStep(wizard, IDC_OLEW_SAVE_DONE + 1);
    EXPECT_TRUE(wizard[IDC_OLEW_SAVE_DONE].IsVisible());
    EXPECT_FALSE(wizard[IDC_OLEW_SAVE_PENDING].IsVisible());
    EXPECT_FALSE(wizard[IDC_OLEW_FAILED].IsVisible());
    Look(Shot("leave_online_saved"), wizard);
    Finish(wizard);
    EXPECT_TRUE(FileHoldsTheEdit());
    EXPECT_TRUE(TargetRunsThePcProject());
}

// The target that keeps the project's text gets the saved one as a step of its own.
TEST_F(LeaveOnlineTest, SavingStoresTheProjectsTextOnATargetThatKeepsIt) {
    const TargetProcess target("--targets - --period 10");
    // The replaced text has to match the project's line to the last space, or the buffer stays off
    // and the text step never appears.
    StartOnline(Language::English,
                ReplaceAll(kFixProject, "QVL_BUFFER          = (OFF, PAR(1));", "QVL_BUFFER          = (ON, PAR(1));"));
    EditOnline();
    const Ui wizard = Leave();
    GoTo(wizard, IDC_OLW_FORWARD, IDS_OLEW_PAGE_SAVE);
    EXPECT_TRUE(wizard[IDC_OLEW_TEXT_LABEL].IsVisible());
    EXPECT_GT(wizard[IDC_OLEW_SIGNAL_LABEL].Bounds().top, wizard[IDC_OLEW_TEXT_LABEL].Bounds().top);
    EXPECT_TRUE(wizard[IDC_OLEW_SAVE_PENDING + 2].IsVisible());
    wizard[IDC_OLW_FORWARD].Press();
    WaitForStep(wizard, IDC_OLEW_SAVE_DONE + 2);
    EXPECT_TRUE(wizard[IDC_OLEW_SAVE_DONE].IsVisible());
    EXPECT_TRUE(wizard[IDC_OLEW_SAVE_DONE + 1].IsVisible());
    Look("leave_online_saved_text_en", wizard);
    Finish(wizard);
    EXPECT_TRUE(FileHoldsTheEdit());
    EXPECT_TRUE(TargetRunsThePcProject());
}

// The leave wizard's page for a lost link, with no way back to an online mode that is over.
TEST_P(LeaveOnlineInEachLanguage, ALostLinkShowsItsPageAndDebuggingGoesOnOnThePc) {
    const TargetProcess target("--targets - --period 10");
    StartOnline(GetParam());
    EditOnline();
    target.Order("die");
    // The channel reports the lost port first, and its box has to be answered before the wizard is
    // looked for.
    AnswerBox(IDS_CAPTION_CHANNEL, IDS_CHANNEL_PORT_ERROR);
    const Ui wizard = WaitForDialog(IDC_LINKFAIL_HEADING);
    EXPECT_EQ(wizard[IDC_OLW_TITLE].Text(), Text(IDS_LINKFAIL_TITLE));
    EXPECT_EQ(wizard[IDC_LINKFAIL_HEADING].Text(), Text(IDS_LINKFAIL_HEADING));
    EXPECT_FALSE(wizard[IDC_OLEW_SAVE].IsVisible());
    EXPECT_TRUE(wizard[IDC_LINKFAIL_STAMP].IsVisible()) << "the target runs the project from before the edit";
    Look(Shot("leave_online_link_failed"), wizard);
    Finish(wizard);
    // The project stays open, and debugging carries on with the PC's own engine.
    WaitUntil("interactive debugging", [&] { return IsCommandChecked(IDM_DEBUGINTERACTIVE); });
    const std::string title = Frame().Text();
    // The asterisk marks unsaved changes, so the edit survived in memory without being written.
    EXPECT_TRUE(title.ends_with(" - FIX.QVL*")) << "the edit is still there: " << title;
}

INSTANTIATE_TEST_SUITE_P(Languages, LeaveOnlineInEachLanguage, testing::Values(Language::English, Language::German));

TEST_F(LeaveOnlineTest, RestoringBringsBackTheProjectFromBeforeOnThePcAndTheTarget) {
    const TargetProcess target("--targets - --period 10");
    StartOnline();
    EditOnline();
    // Closing the debug window leaves online debugging too, and the restore destroys the window while it closes.
    Watch().Post(WM_CLOSE);
    WaitUntil(
        "the question or the wizard",
        [] { return Program::Current().OpenBox() || FindWindowA(nullptr, "Leave Online Debugging"); }, Boxes::Allow);
    if (Program::Current().OpenBox())
        AnswerBox(MBCAP_QUESTION, IDS_DEBUG_ASK_END, IDYES);
    const Ui wizard = WaitForDialog(IDC_OLEW_SAVE);
    wizard[IDC_OLEW_RESTORE].SetChecked(true);
    GoTo(wizard, IDC_OLW_FORWARD, IDS_OLEW_PAGE_RESTORE);
    wizard[IDC_OLW_FORWARD].Press();
    WaitForStep(wizard, IDC_OLEW_RESTORE_DONE + 2);
    EXPECT_TRUE(wizard[IDC_OLEW_RESTORE_DONE].IsVisible());
    EXPECT_TRUE(wizard[IDC_OLEW_RESTORE_DONE + 1].IsVisible());
    EXPECT_FALSE(wizard[IDC_OLEW_FAILED].IsVisible());
    Look("leave_online_restored_en", wizard);
    Finish(wizard);

    EXPECT_TRUE(HoldsFix());
    EXPECT_FALSE(FileHoldsTheEdit());
    EXPECT_NE(ReadWorkFile("FIX.QVL").find("Y = small   WITH 1.000"), std::string::npos);
    const std::string title = Frame().Text();
    EXPECT_TRUE(title.ends_with(" - FIX.QVL")) << title;
    EXPECT_TRUE(TargetRunsThePcProject());
}

// The copy may have been removed by anyone meanwhile; opening it would close the project for nothing.
TEST_F(LeaveOnlineTest, RestoringWithoutTheCopyKeepsTheEditedProjectOpen) {
    const TargetProcess target("--targets - --period 10");
    StartOnline();
    EditOnline();
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(JoinPath(folder, "QV*.TMP").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << "the copy taken on going online";
    do {
        DeleteFileA(JoinPath(folder, found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);

    const Ui wizard = Leave();
    wizard[IDC_OLEW_RESTORE].SetChecked(true);
    GoTo(wizard, IDC_OLW_FORWARD, IDS_OLEW_PAGE_RESTORE);
    wizard[IDC_OLW_FORWARD].Press();
    WaitForStep(wizard, IDC_OLEW_FAILED);
    EXPECT_EQ(wizard[IDC_OLEW_FAILED].Bounds().top, wizard[IDC_OLEW_RESTORE_DONE].Bounds().top);
    EXPECT_FALSE(wizard[IDC_OLEW_RESTORE_PENDING].IsVisible());
    EXPECT_TRUE(wizard[IDC_OLEW_RESTORE_PENDING + 1].IsVisible());
    EXPECT_TRUE(wizard[IDC_OLEW_RESTORE_PENDING + 2].IsVisible());
    Look("leave_online_restore_failed_en", wizard);
    Finish(wizard);

    EXPECT_TRUE(HoldsFix());
    const std::string title = Frame().Text();
    EXPECT_TRUE(title.ends_with(" - FIX.QVL*")) << "the edit is still there, unsaved: " << title;
    Command(IDM_SAVE);
    WaitUntil("the saved edit", [] { return FileHoldsTheEdit(); });
}

}  // namespace
}  // namespace qv::test
