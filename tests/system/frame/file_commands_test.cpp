/*
 * Drives the frame's commands for opening, saving, closing, copying and printing, and checks the
 * boxes, the title and the files that result. The star at the end of the title stands for unsaved
 * changes, and most of the tests on saving and closing follow it. Tests that edit a project must
 * save it or answer the question about changes before the program can end.
 */
#include "resources/ids/messages.h"
#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

using FileCommands = FrameTest;

TEST_F(FileCommands, AnEditIsGuardedUntilItIsSaved) {
    StartWithCrane();
    EXPECT_TRUE(Title().ends_with(" - CRANE.QVL")) << Title();
    EditProject();
    // Cancel must leave the project open and still changed, so each command in turn meets the same
    // state and asks again.
    for (const int command : {IDM_EXIT, IDM_NEW, IDM_NEWEMPTY, IDM_OPEN, IDM_WIZARD}) {
        Command(command);
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDCANCEL);
        EXPECT_TRUE(Title().ends_with("CRANE.QVL*")) << command;
    }
    // A second request to close, as from the task bar, does not ask again.
    const Ui frame = Frame();
    frame.Post(WM_CLOSE);
    PostMessageA(frame, WM_CLOSE, 0, 0);
    // Both requests have to be handled before the box is answered. One answer is then enough, and
    // Ctrl+S reaches the frame with no second box in the way.
    Program::Current().Settle();
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDCANCEL);
    PressKey('S', {VK_CONTROL});
    WaitUntil("the save", [&] { return Title().ends_with("CRANE.QVL"); });
    Quit();
}

TEST_F(FileCommands, SavingOnlyTheLayoutDoesNotCountAsSavingTheProject) {
    Start();
    Command(IDM_NEW);
    WaitForDialog()[IDOK].Press();
    Command(IDM_EXIT);
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDYES);
    ChooseFile(WorkPath("plant.cfg"));
    EXPECT_TRUE(ReadWorkFile("plant.cfg").starts_with("[WINDOWPOSITION]\r\n"));
    // The answer Yes led to a layout file alone, so the program stays open and the project still
    // counts as changed.
    EXPECT_TRUE(Title().ends_with('*'));

    Command(IDM_SAVE);
    ChooseFile(WorkPath("plant.qvl"));
    WaitForDialog()[IDOK].Press();  // the project information
    EXPECT_TRUE(Title().ends_with(" - PLANT.QVL")) << Title();
    EXPECT_TRUE(Contains(ReadWorkFile("PLANT.QVL"), "=plant;"));
}

TEST_F(FileCommands, AShutdownOfWindowsThatIsCalledOffLosesNothing) {
    StartWithCrane();
    // Agreeing to the shutdown must not close anything yet, as Windows can still call it off with
    // WM_ENDSESSION and FALSE. The rule window and the backup CRANE.QV~ have to be there
    // afterwards; the backup goes once the session really ends.
    EXPECT_EQ(Frame().Send(WM_QUERYENDSESSION), TRUE);
    Frame().Send(WM_ENDSESSION, FALSE);
    EXPECT_EQ(Frame().All("Quorvel_showrule").size(), 1u);
    EXPECT_TRUE(FileExists(WorkPath("CRANE.QV~")));

    Frame().Post(WM_ENDSESSION, TRUE);
    EXPECT_EQ(WaitForExit(), 0u);
    EXPECT_FALSE(FileExists(WorkPath("CRANE.QV~")));
}

TEST_F(FileCommands, TheTextEditorGetsItsOwnPathAndTheProjectsInQuotes) {
    // An editor that does not exist makes the program show the command line it tried. Both paths
    // contain a blank and would fall apart without their quotes.
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Text Editor", "C:\\No Such\\edit.exe");
    Start({.project = CopyIn("examples/CRANE.QVL", "my crane.qvl")});
    Command(IDM_VIEWPROJECT);
    EXPECT_TRUE(
        Contains(AnswerBox(MBCAP_ERROR, IDS_EDITOR_NOT_STARTED), R"("C:\No Such\edit.exe" "C:\QVTEST\MY CRANE.QVL")"));
}

TEST_F(FileCommands, APartnerKeepsTheProgramOpenButCannotLendItAddresses) {
    StartWithCrane();
    // Its system menu then stands first in the menu bar, before the File menu.
    const Ui editor = Frame().Child("Quorvel_projekt");
    editor.Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    WaitUntil("the project editor is maximised", [&] { return IsZoomed(editor) != 0; });
    // The desktop window serves as partner because it is a valid window that does not belong to
    // the program.
    const auto partner = reinterpret_cast<LPARAM>(GetDesktopWindow());
    // With a wrong tag the greeting is ignored and Exit stays enabled. The same greeting with
    // RCUM_TAG registers the partner and greys it.
    Frame().Send(RCUM_PARTNERHELLO, RCUM_TAG + 1, partner);
    EXPECT_TRUE(IsCommandEnabled(IDM_EXIT));
    Frame().Send(RCUM_PARTNERHELLO, RCUM_TAG, partner);
    EXPECT_FALSE(IsCommandEnabled(IDM_EXIT));
    Frame().Post(WM_CLOSE);
    AnswerBox(MBCAP_INFORMATION, IDS_CLOSE_WHILE_REMOTE);

    for (const UINT message : {RCUM_FILESTATE, RCUM_SETSTATE, RCUM_GETITFC, RCUM_GETONLINEINDEX, RCUM_SETCRISPVALS,
                               RCUM_GETCRISPVALS, RCUM_GETSTATE, RCUM_SETCRISPVAL}) {
        // The frame must answer 0 both for a null address and for one at which the test has put
        // nothing.
        for (const LPARAM address : {0, 0x12345678})
            EXPECT_EQ(Frame().Send(message, RCUM_TAG, address), 0) << message;
    }
    // Once the partner has left, closing is allowed again; Quit depends on that.
    Frame().Send(RCUM_PARTNERLEAVE, RCUM_TAG);
    Quit();
}

TEST_F(FileCommands, CopiesAndPrintsTheWindowsThatAreNotMinimised) {
    StartWithCrane();
    Command(IDM_ARRANGEINPUTS);
    Frame().Child("Quorvel_editlv", "Sway").Post(WM_SYSCOMMAND, SC_MINIMIZE);
    const Ui editor = Frame().Child("Quorvel_editlv", "Distance");

    Command(IDM_CAPTUREWINDOW);
    const Ui dialog = WaitForDialog(IDC_CAPTURE_LIST);
    const std::vector<std::string> titles = dialog[IDC_CAPTURE_LIST].Items();
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles.at(dialog[IDC_CAPTURE_LIST].Selection()), Title());
    // The frame itself is selected at first, so the editor has to be picked for its size to be
    // compared.
    dialog[IDC_CAPTURE_LIST].Select(titles[0] == editor.Text() ? 0 : 1);
    dialog[IDC_COPY_COPY].Press();

    // OpenClipboard fails while another window has the clipboard open, so it is tried until it
    // succeeds. The successful try leaves it open for the lines below.
    WaitUntil("the clipboard", [] { return OpenClipboard(nullptr) != FALSE; });
    const HANDLE picture = GetClipboardData(CF_DIB);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(picture));
    // The picture belongs to the clipboard, so its size is copied before the clipboard is closed,
    // and the handle is not freed. Without a picture the size stays 0 by 0 and the comparison
    // fails.
    const SIZE size = header ? SIZE{header->biWidth, header->biHeight} : SIZE{};
    GlobalUnlock(picture);
    CloseClipboard();
    EXPECT_EQ(size.cx, Width(editor.Bounds()));
    EXPECT_EQ(size.cy, Height(editor.Bounds()));

    Command(IDM_PRINTWINDOW);
    WaitForDialog(IDC_PRINT_HELP)[IDC_PRINT_PRINT].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_NO_PRINTER);
}

}  // namespace
}  // namespace qv::test
