/*
 * Drives the running program through its start, its language switch and its exit, and judges it by
 * what a user can see: windows, menu states, message boxes, exit codes and files. Launch is used
 * where a dialog or box comes before the frame is ready, Start where the frame is expected
 * directly. The tests that take files away or damage them work on a copy of the program folder.
 * Where the program ends by itself a test waits for the exit code; most others close it with Quit.
 */
#include "platform/win/handles.h"
#include "resources/ids/preferences.h"
#include "resources/ids/variable_editor.h"
#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

using Startup = FrameTest;

// Leaves a resource library without one of its strings.
void RemoveString(const std::string& library, UINT id) {
    // A string resource is stored as a 16-bit length followed by UTF-16 characters without a
    // terminator. The loops below build just that pattern: "OK" becomes 02 00 4F 00 4B 00. This
    // holds for ASCII texts of fewer than 256 characters.
    const std::string text = ResourceText(id);
    std::string entry{static_cast<char>(text.size()), '\0'};
    for (const char c : text)
        entry += {c, '\0'};
    std::string bytes = ReadWholeFile(library).value();
    // A length of zero makes LoadString return 0, as it does for an id that is absent. If the
    // pattern is not found, at() throws on npos, so no unchanged library is written back as if it
    // were damaged.
    bytes.at(bytes.find(entry)) = '\0';
    ASSERT_TRUE(WriteWholeFile(library, bytes));
}

TEST_F(Startup, AnEmptyProfileGivesTheWelcomeAndThenTheFrame) {
    Launch({.quickHelp = true});
    const Ui welcome = WaitForDialog(IDC_QUICK_CLOSE);
    EXPECT_TRUE(welcome[IDC_QUICK_AGAIN].IsChecked());
    // Cleared before the dialog is closed, because the setting read further down must show the new
    // state, 0.
    welcome[IDC_QUICK_AGAIN].SetChecked(false);
    welcome[IDC_QUICK_CLOSE].Press();

    EXPECT_EQ(Setting("Preferences", "Quick Help"), 0u);
    EXPECT_EQ(Width(WindowRect(Frame())), 840);
    EXPECT_EQ(Height(WindowRect(Frame())), 600);
    EXPECT_EQ(Frame().All("Quorvel_projekt").size(), 1u);
    EXPECT_EQ(Frame().All("TREEVIEW_PARENT").size(), 1u);
    // No project was given to Launch, so these commands have to be greyed. The id is streamed to
    // tell which one failed.
    for (const int greyed : {IDM_VIEWPROJECT, IDM_UNDO, IDM_DDELINKS, IDM_ADDONHELP, IDM_ADDONABOUT})
        EXPECT_FALSE(IsCommandEnabled(greyed)) << greyed;
    Quit();
}

TEST_F(Startup, RunsFromAFolderWithABlankAndOnlyOneLanguage) {
    // The blank in the name matters because the project's path, which lies in this folder, would
    // fall into two arguments if it were passed unquoted.
    const std::string folder = CopyProgramFolder("My Programs");
    ASSERT_TRUE(MoveFileA((folder + "Language\\German").c_str(), WorkPath("German").c_str()));
    Start({.project = folder + "Examples\\CRANE.QVL", .programFolder = folder});
    EXPECT_TRUE(Title().ends_with(" - CRANE.QVL")) << Title();
    EXPECT_TRUE(IsCommandChecked(IDM_ENGLISH));
    // With the German folder moved away, the menu must not offer the language at all; greying the
    // item would not be enough.
    EXPECT_EQ(CommandText(IDM_GERMAN), "");
    Command(IDM_STATUSBAR);
    EXPECT_TRUE(Frame().All("Kestil_status").empty());
    Quit();
}

TEST_F(Startup, ASecondStartIsRefusedAndLeavesTheFirstAlone) {
    Start();
    {
        // Created directly and not through Start, so that the first program stays the one the
        // fixture works with. The inner block ends this object's life before Quit turns to the
        // first.
        const Program second(ShippedFolder() + "QVWIN.EXE", "", WorkPath());
        AnswerBox(MBCAP_ERROR, IDS_ALREADY_RUNNING);
        WaitUntil("the second program to end", [&] { return !second.IsRunning(); });
        EXPECT_EQ(second.ExitCode(), 0u);
    }
    Quit();
}

TEST_F(Startup, AMissingLibraryIsNamedAndEndsTheProgramWithCodeZero) {
    const std::string folder = CopyProgramFolder("Damaged");
    // In the reverse of the order in which they are loaded, so that each is the first one missed.
    const struct {
        const char* file;
        UINT textId;
    } cases[] = {{"QVTABLE.DLL", IDS_LIBRARY_NOT_LOADED},
                 {"executer.dll", IDS_ENGINE_NOT_LOADED},
                 {"Language\\English\\RQVWIN.DLL", 0},
                 {"Language\\English\\RPENDREL.DLL", 0}};
    for (const auto& [file, textId] : cases) {
        // The deletions add up. In the second round both QVTABLE.DLL and executer.dll are gone,
        // and the box has to name executer.dll, the one that is needed earlier.
        ASSERT_TRUE(DeleteFileA((folder + file).c_str()));
        Launch({.programFolder = folder});
        // An id of 0 marks the two language libraries, for which any box is accepted. The text
        // must hold the full path of the deleted file in each round.
        const std::string text = textId ? AnswerBox(MBCAP_ERROR, textId) : AnswerAnyBox();
        EXPECT_TRUE(Contains(text, folder + file)) << text;
        EXPECT_EQ(WaitForExit(), 0u) << file;
    }
}

TEST_F(Startup, AMissingStringIsAnInternalErrorThatStillOffersToSave) {
    const std::string folder = CopyProgramFolder("Damaged");
    // The question about switching the language is the string taken out, so starting and editing
    // still work and the failure comes only with the command below.
    RemoveString(folder + "Language\\English\\RQVWIN.DLL", IDS_ASK_SWITCH_LANGUAGE);
    Start({.project = CopyIn("examples/CRANE.QVL"), .programFolder = folder});
    // Unsaved changes are needed here, or there would be nothing to offer to save after the error.
    EditProject();
    Command(IDM_GERMAN);
    EXPECT_TRUE(Contains(AnswerAnyBox(), "Call to function LoadString(502) failed."));
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDYES);
    // The code 8 tells this end from an ordinary exit, which gives 0. The BAK file then shows that
    // the save really took place.
    EXPECT_EQ(WaitForExit(), 8u);
    EXPECT_TRUE(FileExists(WorkPath("CRANE.BAK")));
    EXPECT_FALSE(FileExists(WorkPath("CRANE.QV~")));
}

TEST_F(Startup, ALanguageSwitchRestartsInPlaceWithTheProject) {
    StartWithCrane();
    // No box is answered here, as choosing the language in use is expected to ask nothing. The
    // loop then makes two real changes, to German and back.
    Command(IDM_ENGLISH);
    for (const auto& [command, editorTitle] :
         {std::pair(IDM_GERMAN, "Projekteditor"), {IDM_ENGLISH, "Project Editor"}}) {
        const Ui before = Frame();
        Command(command);
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SWITCH_LANGUAGE, IDYES);
        // The old frame must be gone before Frame() is called again, or the checks below could
        // find the window that is about to close.
        before.WaitUntilGone();
        Frame().Child("Quorvel_projekt", editorTitle).Child("Quorvel_showrule");
        WaitUntil("the project", [&] { return Title().ends_with(" - CRANE.QVL"); });
        EXPECT_TRUE(IsCommandChecked(command));
        Command(IDM_DEBUGINTERACTIVE);
        Frame().Child("Quorvel_debug");
    }
    Quit();
}

// The answer to the question and the close that it asks for are two messages, and a dialog can open between them.
TEST_F(Startup, ALanguageSwitchWaitsForADialogThatOpensBeforeItsClose) {
    StartWithCrane();
    const Ui before = Frame();
    Command(IDM_GERMAN);
    HWND question = nullptr;
    // The box is only looked up, not answered, because its answer has to be posted later, while
    // the program is held still.
    WaitUntil(
        "the question", [&] { return (question = Program::Current().OpenBox()) != nullptr; }, Boxes::Allow);
    // Held still, the program takes the answer first and the command second, and the close comes after both.
    const UniqueHandle thread(OpenThread(THREAD_SUSPEND_RESUME, FALSE, Program::Current().threadId()));
    ASSERT_TRUE(thread);
    SuspendThread(thread.get());
    // Messages posted to one thread keep their order. With the thread suspended, both are in the
    // queue before it can act on the first, so the dialog is certain to get in ahead of the close.
    PostMessageA(question, WM_COMMAND, IDYES, 0);
    PostMessageA(before, WM_COMMAND, IDM_PREFERENCES, 0);
    ResumeThread(thread.get());
    Program::Current().Settle();

    const Ui sheet = WaitForDialog(IDC_PREF_CONFIRM);
    EXPECT_TRUE(before.Exists()) << "the frame stays while the dialog is open";
    // Ending the dialog lets the waiting close go on, and the switch must then finish without
    // another command.
    sheet[IDCANCEL].Press();
    before.WaitUntilGone();
    Frame().Child("Quorvel_projekt", "Projekteditor");
    WaitUntil("the project", [&] { return Title().ends_with(" - CRANE.QVL"); });
    EXPECT_TRUE(IsCommandChecked(IDM_GERMAN));
    Quit();
}

TEST_F(Startup, AFailedSaveCallsTheRestartOff) {
    StartWithCrane();
    EditProject();
    // The previous version cannot be put aside while a folder has its name.
    ASSERT_TRUE(CreateDirectoryA(WorkPath("CRANE.BAK").c_str(), nullptr));
    Command(IDM_GERMAN);
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SWITCH_LANGUAGE, IDYES);
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDYES);
    AnswerAnyBox();
    // The asterisk shows that the project is still open with its changes unsaved.
    EXPECT_TRUE(Title().ends_with("CRANE.QVL*"));

    Command(IDM_EXIT);
    // Answered with No, since the folder is still there and another save would fail in the same
    // way.
    AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, IDNO);
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(Startup, ARightClickOnAControlOfAWindowsDialogReachesTheDialog) {
    StartWithCrane();
    Command(IDM_ARRANGEINPUTS);
    const Ui terms = Frame().Child("Quorvel_editlv", "Distance")[IDC_LVED_TERMLIST];
    terms.Click({20, 5}, MouseButton::Right);
    // "#32768" is the class that Windows gives its popup menus. The window is looked up afresh on
    // each call, and IsWindowVisible is false for a null handle, so the same test serves before
    // the menu opens and after it closes.
    const auto popup = [] { return FindWindowA("#32768", nullptr); };
    WaitUntil("the variable editor's popup menu", [&] { return IsWindowVisible(popup()) != FALSE; });
    // It opens where the click was, which the dialog took in its own coordinates.
    const RECT menu = WindowRect(popup());
    const POINT click = ToScreen(terms, {20, 5});
    EXPECT_LE(std::abs(menu.left - click.x), 2);
    EXPECT_LE(std::abs(menu.top - click.y), 2);
    PressKey(VK_ESCAPE);
    WaitUntil("the popup closes", [&] { return !IsWindowVisible(popup()); });
}

}  // namespace
}  // namespace qv::test
