// What arrives, from the user or from another program, while the program is in the middle of something else.
#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "resources/ids/data_modes.h"
#include "resources/ids/documentation.h"
#include "resources/ids/frame.h"
#include "resources/ids/kestil.h"
#include "resources/ids/pendrel.h"
#include "resources/ids/project_file.h"
#include "system/harness/dde_client.h"
#include "system/shake/shake_test.h"

namespace qv::test {
namespace {

using AwkwardMoment = ShakeTest;

// Switching to debugging destroys the point that has the focus. The focus must then land inside
// the debug window, or key presses would reach no window that can use them.
TEST_F(AwkwardMoment, AnEditorIsLeftWhileOneOfItsPointsHasTheFocus) {
    StartWithCrane();
    Command(IDM_ARRANGEOUTPUTS);
    const Ui editor = Frame().Child("Quorvel_editlv");
    const Ui point = editor.All("Quorvel_defpoint").at(1);
    point.Click(point.Centre());
    // The rest proves nothing unless the point really has the focus, hence an ASSERT.
    ASSERT_EQ(FocusedWindow(), point);

    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_TRUE(editor.All("Quorvel_defpoint").empty());
    EXPECT_TRUE(IsChild(Frame().Child("Quorvel_debug"), FocusedWindow()));
}

// When a maximised MDI child goes away, Windows hands the maximised state on to the next child
// that is activated. The project window must not inherit it.
TEST_F(AwkwardMoment, AProjectClosesUnderAMaximisedEditor) {
    StartWithCrane();
    Command(IDM_ARRANGEOUTPUTS);
    Frame().Child("Quorvel_editlv").Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    Command(IDM_NEWEMPTY);
    EXPECT_FALSE(IsZoomed(Frame().Child("Quorvel_projekt")));
}

// The task manager, for one, sends WM_CLOSE to a window that is disabled.
TEST_F(AwkwardMoment, NobodyEndsTheProgramUnderADialog) {
    Start();
    DdeClient system("System");
    // Each dialog is put through both ways of ending the program, the message to the frame and the
    // DDE command. It must still be there afterwards, and is then refused so that the next command
    // finds the frame free.
    for (const int command : {IDM_NEWLV, IDM_NEWREMARK, IDM_WIZARD}) {
        Command(command);
        const Ui dialog = WaitForDialog();
        Frame().Post(WM_CLOSE);
        EXPECT_FALSE(system.Execute("[Exit]")) << command;
        ASSERT_TRUE(dialog.Exists()) << command;
        AnswerAll(Answer::Refuse);
    }
    Quit();
}

// Unlike the dialogs in the test above, the greeting does not hold off an [Exit]: the command is
// accepted and the program ends with code 0. The second launch checks that the greeting comes up
// again afterwards.
TEST_F(AwkwardMoment, AClientEndsTheProgramDuringTheGreeting) {
    Launch({.project = CopyIn("examples/CRANE.QVL"), .quickHelp = true});
    WaitForDialog(IDC_QUICK_CLOSE);
    EXPECT_TRUE(DdeClient("System").Execute("[Exit]"));
    EXPECT_EQ(WaitForExit(), 0u);
    EXPECT_FALSE(FileExists(WorkPath("CRANE.QV~")));

    Launch({.quickHelp = true});
    WaitForDialog(IDC_QUICK_CLOSE);
}

// Else whoever has left the desk comes back to a pile of boxes.
TEST_F(AwkwardMoment, ABackupThatFailsWaitsUntilItsWarningIsRead) {
    constexpr WPARAM kBackupTimer = 3;
    constexpr int kMinutes = 60;
    const std::string folder = CopyProgramFolder("Program");
    // A file with the name of the backup folder makes it impossible to create that folder, so each
    // backup attempt fails.
    WriteWorkFile("Program\\BACKUP", "a file in the place of the folder");
    Start({.project = CopyIn("examples/CRANE.QVL"), .programFolder = folder});
    // The rename leaves an unsaved change, which a failed backup must not mark as saved. The last
    // line of the test checks that.
    ProjectTree(Frame()).Rename("Inputs/Sway", "Angle");

    const HWND frame = Frame();
    // An hour of timer ticks is put into the queue at once. Posting does not wait for the program,
    // so the ticks keep arriving while the first warning is open, and one answer has to be enough
    // for all of them.
    for (int minute = 0; minute < kMinutes; ++minute)
        PostMessageA(frame, WM_TIMER, kBackupTimer, 0);
    Program::Current().Settle();
    AnswerBox(MBCAP_WARNING, IDS_CANNOT_CREATE_FILE);
    EXPECT_TRUE(IsModified());
}

TEST_F(AwkwardMoment, ALabelThatIsLeftAsItWasChangesNothing) {
    StartWithCrane();
    // The two items lie at different depths of the tree. The modified flag belongs to the whole
    // project, so a change made by the first item would be reported for the second as well.
    for (const char* item : {"Inputs/Sway", "Inputs/Sway/behind"}) {
        ProjectTree(Frame()).Rename(item, "");
        EXPECT_FALSE(IsModified()) << item;
    }
}

TEST_F(AwkwardMoment, ATreeThatComesBackLeavesNoImageOfItselfOnTheWorkspace) {
    StartWithCrane();
    // The command is a toggle: the first call hides the tree and the second brings it back.
    Command(IDM_SHOWTREE);
    Command(IDM_SHOWTREE);
    const RECT workspace = WindowRect(Frame().Child("MDIClient"));
    WaitUntil("a clean workspace", [&] {
        // The pixel is read from the screen, which is why the workspace is taken in screen
        // coordinates. Painting takes its time, so the colour is polled rather than checked once.
        return GetPixel(ClientDc(nullptr), workspace.left + 50, workspace.bottom - 50) ==
               GetSysColor(COLOR_APPWORKSPACE);
    });
}

enum class Activity { DraggingAnObject, DraggingAPoint, PlacingAnObject, EditingALabel, Replaying };

class Interruption : public ShakeTest, public ::testing::WithParamInterface<Activity> {
protected:
    // Starts the activity and leaves it unfinished, so that the next command arrives in the middle
    // of it. The two dragging cases return with the mouse button still down, and the caller has to
    // release it.
    void Begin() {
        switch (GetParam()) {
        case Activity::DraggingAnObject: return Hold(Frame().Child("Quorvel_showrule"));
        // The points exist only in the arranging view, so that view is opened first.
        case Activity::DraggingAPoint: Command(IDM_ARRANGEOUTPUTS); return Hold(Frame().All("Quorvel_defpoint").at(1));
        case Activity::PlacingAnObject:
            Command(IDM_NEWLV);
            // Accepting the dialog leaves the new object attached to the mouse, not yet put down.
            AnswerAll(Answer::Accept);
            EXPECT_TRUE(HasTheMouse());
            return;
        case Activity::EditingALabel:
            ProjectTree(Frame()).Select("Inputs/Sway");
            PressKey(VK_F2);
            // Return is not pressed, so the label's edit field stays open with the new text in it.
            return TypeText("Swing");
        case Activity::Replaying:
            Command(IDM_DEBUGFILE);
            ChooseFile(WorkPath("CRANE.PTN"));
            return WaitForDialog(IDC_FILEMODE_PLAY)[IDC_FILEMODE_PLAY].Press();
        }
    }

    // Something to undo, and then the activity.
    void Prepare() {
        // Each round opens a fresh copy under a new name, ROUND1.QVL, ROUND2.QVL and so on,
        // because accepting every question may have saved the changes of the round before into its
        // file.
        const std::string name = "ROUND" + std::to_string(++round_) + ".QVL";
        CopyIn("examples/CRANE.QVL", name);
        Command(IDM_OPEN);
        AnswerAll(Answer::Accept, {name});
        // Besides giving IDM_UNDO something to do, this change makes the program ask about saving
        // when the last round exits.
        ProjectTree(Frame()).Rename("Inputs/Distance/far", "distant");
        Begin();
    }

    // Tells whether the program holds the mouse, either by capture or by confining the pointer to
    // a part of the screen. GetCapture would see only the test's own thread, so the program's
    // thread is asked through GetGUIThreadInfo, which needs cbSize filled in.
    static bool HasTheMouse() {
        GUITHREADINFO info{.cbSize = sizeof info};
        RECT clip{};
        return (GetGUIThreadInfo(Program::Current().threadId(), &info) && info.hwndCapture) ||
               (GetClipCursor(&clip) && Width(clip) < GetSystemMetrics(SM_CXSCREEN));
    }

private:
    static void Hold(Ui window) {
        window.MoveMouse({3, 3});
        SetMouseButton(true);
        // Five steps of one pixel lead from (3, 3) to (8, 8), so that the press turns into a drag
        // and is not taken for a click.
        for (int step = 1; step <= 5; ++step)
            window.MoveMouse({3 + step, 3 + step});
        EXPECT_TRUE(HasTheMouse());
    }

    int round_ = 0;
};

TEST_P(Interruption, LeavesTheMouseFreeAndTheProgramWorking) {
    StartWithCrane();
    // The order matters: open boxes are answered first, then the button is released, and then
    // whatever the release has brought up is answered. Only after that must the mouse be free.
    const auto finish = [this] {
        AnswerAll(Answer::Accept);
        SetMouseButton(false);
        AnswerAll(Answer::Accept);
        EXPECT_FALSE(HasTheMouse());
    };
    // These commands leave the program running, so one start serves them all. Exiting comes last,
    // in a round of its own.
    for (const int command : {IDM_UNDO, IDM_DELETE, IDM_NEWEMPTY, IDM_OPEN, IDM_DEBUGINTERACTIVE, IDM_CLOSELVEDITORS}) {
        SCOPED_TRACE(command);
        Prepare();
        Command(command);
        finish();
    }

    Prepare();
    Command(IDM_SAVE);
    // Here the interruption comes from another program, which switches debugging on and off over
    // DDE while the activity may still be going on.
    EXPECT_TRUE(DdeClient("System").Execute("[Debug(1)][Debug(0)]"));
    finish();

    Prepare();
    Command(IDM_EXIT);
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    EXPECT_EQ(WaitForExit(), 0u);
    // The button state belongs to the system and not to the program that has just ended, so it
    // must be released here or the next test would start with it pressed.
    SetMouseButton(false);
}

INSTANTIATE_TEST_SUITE_P(Shake, Interruption,
                         ::testing::Values(Activity::DraggingAnObject, Activity::DraggingAPoint,
                                           Activity::PlacingAnObject, Activity::EditingALabel, Activity::Replaying));

// The order counts: the test compares with <= Run::Documentation to pick the runs that need the
// crane project started for them. The two after it start the program themselves, so a new run has
// to go on the matching side.
enum class Run { Batch, Documentation, Download, RevisionSave };
enum class Closing { Frame, FrontWindow };

// The close is posted right behind what starts the run, so that it arrives while the run works, or at the first
// moment that the program looks at its messages again.
class ClosingDuring : public ShakeTest, public ::testing::WithParamInterface<std::tuple<Run, Closing>> {
protected:
    // Download and RevisionSave have functions of their own. Batch and Documentation share the
    // rest, because both end in a file dialog that asks for the output's name.
    void StartTheRunAndClose() {
        const auto [run, closing] = GetParam();
        if (run == Run::Download)
            return DownloadAndClose(closing);
        if (run == Run::RevisionSave)
            return SaveARevisionAndClose(closing);
        if (run == Run::Batch) {
            Command(IDM_DEBUGBATCH);
            ChooseFile(WorkPath("CRANE.PTN"));
        } else {
            Command(IDM_DOCUMENTATION);
            WaitForDialog(IDC_DOC_SECTION_LIST)[IDC_DOC_GENERATE].Press();
        }
        const Ui files = WaitForDialog(cmb1);
        // Depending on its style, the common file dialog takes the name in a combo box, cmb13, or
        // in a plain edit field, edt1. The visible one is the one in use.
        const Ui name = GetDlgItem(files, IsWindowVisible(GetDlgItem(files, cmb13)) ? cmb13 : edt1);
        const std::string output = WorkPath(run == Run::Batch ? "CRANE.OUT" : "CRANE.RTF");
        name.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(output.c_str()));
        // Posted and not sent: a sent message would return only after the dialog had dealt with
        // it, too late for the close to arrive during the run.
        PostMessageA(files, WM_COMMAND, IDOK, 0);
        if (closing == Closing::Frame) {
            PostMessageA(Frame(), WM_CLOSE, 0, 0);
            return;
        }
        // The window in front once the file dialog has gone: the run's progress, or what it offers at its end.
        WaitUntil(
            "the file dialog to go", [&] { return !files.Exists(); }, Boxes::Allow);
        CloseTheWindowInFront();
    }

    // Whatever the close has done, the files are whole: the project opens as it was, and the revision file holds
    // the revision or none.
    void CheckTheFiles() {
        // Both outcomes are allowed. If the close has ended the program, it must have done so with
        // code 0, and a new start then looks at the files.
        if (!Program::Current().IsRunning()) {
            EXPECT_EQ(WaitForExit(), 0u);
            Start();
        }
        // The first opening is answered with refusals, so that changes still pending are not
        // written over the file. The second is accepted, and its result is what the checks below
        // look at.
        Command(IDM_OPEN);
        AnswerAll(Answer::Refuse, {ProjectName()});
        Command(IDM_OPEN);
        AnswerAll(Answer::Accept, {ProjectName()});
        EXPECT_FALSE(Shows("Quorvel_errscan"));
        EXPECT_TRUE(Frame().Text().ends_with(" - " + ProjectName())) << Frame().Text();
        if (std::get<0>(GetParam()) != Run::RevisionSave)
            return;
        Command(IDM_REVISIONS);
        const Ui dialog = WaitForDialog(IDC_REV_LIST);
        // Opening the file again makes the count come from what is on the disk. One save was made,
        // so more than one entry would be wrong.
        dialog[IDC_REV_OPENFILE].Press();
        ChooseFile(WorkPath("CRANE.REV"));
        Program::Current().Settle();
        EXPECT_LE(dialog[IDC_REV_LIST].Send(LVM_GETITEMCOUNT), 1);
        dialog.Post(WM_CLOSE);
        dialog.WaitUntilGone();
    }

    std::string ProjectName() const { return std::get<0>(GetParam()) == Run::Download ? "FIX.QVL" : kProject; }

private:
    // Does nothing when no window is left or when the frame itself is in front, since closing the
    // frame is the other case of Closing.
    void CloseTheWindowInFront() const {
        const std::vector<HWND> windows = Program::Current().VisibleTopWindows();
        if (!windows.empty() && windows.front() != Frame())
            PostMessageA(windows.front(), WM_CLOSE, 0, 0);
    }

    // The download holds the program until it is done, but for the password that it asks of a protected project
    // before it writes the tables: the frame is closed then, or the password dialog in front.
    void DownloadAndClose(Closing closing) {
        // The target is kept in a member because it has to outlive this function; it goes away
        // with the fixture.
        target_.emplace("--targets - --period 10");
        // With the password switched on, the download stops to ask for it, and that is the moment
        // the close needs. If the text were not found, the wait for the password dialog below
        // would fail.
        StartWithFix(ReplaceAll(kFixProject, "PASSWORD            = OFF;", "PASSWORD            = ON;"));
        const ProjectTree tree(Frame());
        Command(IDM_ONLINECONNECT);
        // The target can be selected only after its node has appeared under the channel.
        WaitUntil("the channel node", [&] { return tree.Children(OnlineNode()).size() == 2; });
        tree.Select(ChannelNode() + "|" + kEmptyTarget);
        Command(IDM_TARGETDOWNLOAD);
        const Ui password = WaitForDialog(IDC_KESTIL_PASSWORD_AGAIN);
        PostMessageA(closing == Closing::Frame ? static_cast<HWND>(Frame()) : static_cast<HWND>(password), WM_CLOSE, 0,
                     0);
    }

    // The revision file is chosen and its password dialog confirmed before the save starts, so the
    // close falls on the saving of the revision and not on the creation of the file.
    void SaveARevisionAndClose(Closing closing) {
        StartWithCrane();
        Command(IDM_REVISIONS);
        const Ui dialog = WaitForDialog(IDC_REV_LIST);
        dialog[IDC_REV_NEWFILE].Press();
        ChooseFile(WorkPath("CRANE.REV"));
        const Ui password = WaitForDialog(IDC_KESTIL_PASSWORD_AGAIN);
        password[IDOK].Press();
        password.WaitUntilGone();
        dialog[IDC_REV_SAVE].Press();
        const Ui save = WaitForDialog(IDC_REVSAVE_COMMENT);
        save[IDC_REVSAVE_LABEL].SetText("first");
        save[IDC_REVSAVE_SAVE].Press();
        PostMessageA(closing == Closing::Frame ? static_cast<HWND>(Frame()) : static_cast<HWND>(save), WM_CLOSE, 0, 0);
    }

    std::optional<TargetProcess> target_;
};

TEST_P(ClosingDuring, LeavesAWorkingProgramOrEndsItAndTheFilesWhole) {
    if (std::get<0>(GetParam()) <= Run::Documentation)
        StartWithCrane();
    StartTheRunAndClose();
    // Refused, a question about the changes lets the program end without saving them; it may end in the middle of
    // the answers.
    try {
        AnswerAll(Answer::Refuse);
    } catch (const std::exception&) {
        // An exception is excused when the program has ended, since its windows vanish while they
        // are being answered. With the program still running it is a real failure and is passed
        // on.
        if (Program::Current().IsRunning())
            throw;
    }
    if (Program::Current().IsRunning()) {
        Command(IDM_DEBUGINTERACTIVE);
        AnswerAll(Answer::Accept);
        // The command is a toggle, so if the run had left interactive debugging on, the first call
        // switched it off. The second call then switches it on, and either way the check below
        // finds it on.
        if (!IsCommandChecked(IDM_DEBUGINTERACTIVE)) {
            Command(IDM_DEBUGINTERACTIVE);
            AnswerAll(Answer::Accept);
        }
        EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
        Command(IDM_DEBUGINTERACTIVE);
        AnswerAll(Answer::Accept);
    }
    // This comes after the trial of the debugger, which has been switched off again by then, and
    // it starts the program anew if it is gone, so that Quit has one to end.
    CheckTheFiles();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Shake, ClosingDuring,
                         ::testing::Combine(::testing::Values(Run::Batch, Run::Documentation, Run::Download,
                                                              Run::RevisionSave),
                                            ::testing::Values(Closing::Frame, Closing::FrontWindow)));

}  // namespace
}  // namespace qv::test
