// What arrives, from the user or from another program, while the program is in the middle of something else.
#include "resources/ids/frame.h"
#include "resources/ids/project_file.h"
#include "system/harness/dde_client.h"
#include "system/shake/shake_test.h"

namespace qv::test {
namespace {

using AwkwardMoment = ShakeTest;

TEST_F(AwkwardMoment, AnEditorIsLeftWhileOneOfItsPointsHasTheFocus) {
    StartWithCrane();
    Command(IDM_ARRANGEOUTPUTS);
    const Ui editor = Frame().Child("Quorvel_editlv");
    const Ui point = editor.All("Quorvel_defpoint").at(1);
    point.Click(point.Centre());
    ASSERT_EQ(FocusedWindow(), point);

    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_TRUE(editor.All("Quorvel_defpoint").empty());
    EXPECT_TRUE(IsChild(Frame().Child("Quorvel_debug"), FocusedWindow()));
}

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
    WriteWorkFile("Program\\BACKUP", "a file in the place of the folder");
    Start({.project = CopyIn("examples/CRANE.QVL"), .programFolder = folder});
    ProjectTree(Frame()).Rename("Inputs/Sway", "Angle");

    const HWND frame = Frame();
    for (int minute = 0; minute < kMinutes; ++minute)
        PostMessageA(frame, WM_TIMER, kBackupTimer, 0);
    Program::Current().Settle();
    AnswerBox(MBCAP_WARNING, IDS_CANNOT_CREATE_FILE);
    EXPECT_TRUE(IsModified());
}

}  // namespace
}  // namespace qv::test
