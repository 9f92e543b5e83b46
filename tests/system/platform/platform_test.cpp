// The window layer and Kestil, used from this process as the program uses them.
#include <cstdlib>
#include <deque>

#include "base/bytes.h"
#include "base/path.h"
#include "platform/help/help.h"
#include "platform/kestil/dialogs.h"
#include "platform/kestil/files.h"
#include "platform/kestil/profile.h"
#include "platform/prenth/prenth.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"
#include "platform/win/window.h"
#include "resources/ids/kestil.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

// A red window that notes what its controls report.
class Parent : public Window {
public:
    // Kept in order of arrival, because a test compares the whole list.
    std::vector<UINT> reports;

private:
    // Red fills the client area on WM_PAINT, so a test that captures part of the window knows the
    // colour of its pixels beforehand. Messages noted or painted here still go on to Default.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WMU_EDITCHANGED || message == WMU_EDITENTER)
            reports.push_back(message);
        if (message == WM_PAINT)
            FillSolid(PaintDc(window()), ClientRect(window()), RGB(255, 0, 0));
        return Default(message, wParam, lParam);
    }
};

// Plays the user of modal dialogs: each step runs when the dialog or box in front is idle.
std::deque<std::function<void(HWND)>> userSteps;

// Windows calls this through WM_TIMER, which a modal dialog's own message loop dispatches too;
// that is how steps run while the test is still inside the call that opened the dialog. "#32770"
// is the window class of dialogs and message boxes, so with any other window active the step stays
// queued for a later tick.
void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
    if (userSteps.empty() || WindowClassName(GetActiveWindow()) != "#32770")
        return;
    // The step is copied and taken off the queue before it runs. If it lets messages through, a
    // timer tick may come in again and must find the next step, not this one.
    const auto step = userSteps.front();
    userSteps.pop_front();
    step(GetActiveWindow());
}

class Platform : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        UtSetInstances(GetModuleHandleA(nullptr), nullptr);
        UtRegisterClass({.lpfnWndProc = Window::Procedure<Parent>, .lpszClassName = "Parent"});
        parent_ = UtCreateWindow("Parent", "", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100}, nullptr);
        ASSERT_TRUE(SetResourcePath(ShippedFolder() + "Language\\English"));
        SetTimer(parent_, 1, USER_TIMER_MINIMUM, RunNextStep);
    }

    HWND NewEdit() const { return UtCreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, {0, 0, 150, 20}, parent_, 1); }

    // Sending skips the message queue, so the edit's procedure and its subclass have dealt with
    // the whole text when this returns, and the edit needs no focus.
    static void Type(HWND edit, std::string_view text) {
        for (const char character : text) {
            SendMessageA(edit, WM_CHAR, character, 0);
            SendMessageA(edit, WM_KEYUP, 0, 0);
        }
    }

    HWND parent_ = nullptr;
};

TEST_F(Platform, EditsFilterWhatIsTyped) {
    // In the real case the leading "e" and the comma go, while the minus and the second "e", now
    // after digits, stay: "-15.2e5". An identifier loses the digit at its front and the space but
    // keeps the 1 at its end.
    const struct {
        EditFilter filter;
        const char* typed;
        const char* kept;
    } cases[] = {{EDITF_INTEGER, "1a-2.", "12"}, {EDITF_REAL, "e-1,5.2e5", "-15.2e5"}, {EDITF_IDENT, "9a b_1", "ab_1"}};
    for (const auto& [filter, typed, kept] : cases) {
        const HWND edit = NewEdit();
        UtSubclassEdit(edit, filter);
        Type(edit, typed);
        EXPECT_EQ(WindowText(edit), kept);
        DestroyWindow(edit);
    }
}

TEST_F(Platform, EditsReportEnterAndLeaving) {
    const HWND edit = NewEdit();
    UtSubclassEditNotify(edit);
    SetFocus(edit);
    MSG enter{edit, WM_KEYDOWN, VK_RETURN};
    // IsDialogMessageA passes Enter on as a dialog's message loop does. The first Enter comes
    // before anything is typed, the second after a character, so the expected reports differ.
    IsDialogMessageA(parent_, &enter);
    Type(edit, "1");
    IsDialogMessageA(parent_, &enter);
    SetFocus(parent_);
    EXPECT_EQ(Window::From<Parent>(parent_)->reports, (std::vector{WMU_EDITENTER, WMU_EDITCHANGED, WMU_EDITCHANGED}));
}

TEST_F(Platform, LongTextsAreShortenedAndFound) {
    const std::string longText(3000, 'x');
    const ClientDc dc(parent_);
    // The limit is exactly the width of "xxx...", so a text that just fills the space counts as
    // fitting. At a width of 1 nothing fits, yet one character and the dots remain.
    EXPECT_EQ(UtFitTextEllipsis(dc, longText, TextSize(dc, "xxx...").cx), "xxx...");
    EXPECT_EQ(UtFitTextEllipsis(dc, longText, 1), "x...");
    EXPECT_EQ(UtFitTextEllipsis(dc, "", 1), "");

    const HWND list = UtCreateWindow("LISTBOX", "", WS_CHILD, {}, parent_);
    // The upper-case text sits at index 0, so a search that ignores case, as the list box's own
    // messages do, would answer 0 and not 1.
    ItemList(list).Add(ToUpper(longText));
    ItemList(list).Add(longText);
    EXPECT_EQ(UtListBoxFind(list, longText), 1);

    UtSetDecimalSeparator(',');
    EXPECT_EQ(UtFormatLocal("%s.%.2f", longText.c_str(), 1234.5), longText + ".1234,50");
}

TEST_F(Platform, AHeldArrowKeyMovesTheMouseFasterUpToTenPixels) {
    ArrowKeyState state;
    ASSERT_TRUE(UtArrowKeyMouse(parent_, VK_RIGHT, true, state));
    const RECT window = WindowRect(parent_);
    EXPECT_EQ(MousePosition().x, window.left + Width(window) / 2);
    // Right and left in turn, so that the mouse stays inside the window and away from the screen's edge.
    std::vector<int> steps;
    for (int press = 0; press < 50; ++press) {
        const int before = MousePosition().x;
        ASSERT_TRUE(UtArrowKeyMouse(parent_, press % 2 ? VK_LEFT : VK_RIGHT, false, state));
        steps.push_back(std::abs(MousePosition().x - before));
    }
    // The expected steps follow 1 + (press + 1) / 4 in whole numbers, with 10 as the limit: press
    // 2 gives 1, press 3 gives 2, press 34 gives 9 and press 35 gives 10. The last 15 presses, 35
    // to 49, stay there.
    EXPECT_EQ(std::vector(steps.begin(), steps.begin() + 9), (std::vector{1, 1, 1, 2, 2, 2, 2, 3, 3}));
    EXPECT_EQ(steps[34], 9);
    EXPECT_EQ(std::vector(steps.begin() + 35, steps.end()), std::vector(15, 10));
}

// A tap of Esc comes and goes while a line of a plot is computed: the next check sees it, and only that one.
TEST_F(Platform, TheEscapePollSeesATapThatCameSinceTheLastCheck) {
    const EscapePoll esc;
    EXPECT_FALSE(esc.Pressed());
    INPUT tap[2] = {{.type = INPUT_KEYBOARD}, {.type = INPUT_KEYBOARD}};
    tap[0].ki.wVk = tap[1].ki.wVk = VK_ESCAPE;
    tap[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, tap, sizeof(INPUT)), 2u);
    // Each call of the condition is itself a check and uses up the tap, so the call that ends the
    // wait is the only one to see it.
    WaitUntil("the check to see the tap", [&] { return esc.Pressed(); });
    EXPECT_FALSE(esc.Pressed());
}

TEST_F(Platform, AWindowsPictureBecomesABitmapFile) {
    // Right and bottom are exclusive: 15 - 10 = 5 pixels wide and 12 - 10 = 2 high.
    ASSERT_TRUE(PrenthWriteBitmap(WorkPath("RED.BMP"), PrenthCaptureWindow(parent_, RECT{10, 10, 15, 12})));
    const std::string file = ReadWorkFile("RED.BMP");
    // Two rows of five pixels, each row filled up to 16 bytes, after 54 bytes of headers.
    ASSERT_EQ(file.size(), 54u + 2 * 16);
    ByteReader reader(AsBytes(file));
    // Offset 34 holds the image size in the info header, 2 * 16 = 32.
    reader.Seek(34);
    EXPECT_EQ(reader.U32(), 32u);
    // Pixels are stored as blue, green, red. The length 3 is given because the text begins with
    // zero bytes.
    EXPECT_EQ(file.substr(54, 3), std::string("\0\0\xFF", 3));
    EXPECT_TRUE(UniqueBitmap(GetNextBitmap(WorkPath("RED.BMP"))));
}

TEST_F(Platform, FilesAreCompressedAndADamagedOneIsRefused) {
    CopyIn("CMakePresets.json", "A");
    ASSERT_TRUE(lzari(LzariMode::Encode, WorkPath("A"), WorkPath("B")));
    ASSERT_TRUE(lzari(LzariMode::Decode, WorkPath("B"), WorkPath("C")));
    EXPECT_EQ(ReadWorkFile("C"), ReadWorkFile("A"));
    // A is plain text, not compressed, so decoding it must fail and leave no output file behind.
    EXPECT_FALSE(lzari(LzariMode::Decode, WorkPath("A"), WorkPath("D")));
    EXPECT_FALSE(FileExists(WorkPath("D")));
}

TEST_F(Platform, StoredFoldersAreAbsoluteAndFallBackWhenGone) {
    SetRegCurrentUser(UserSlot::HelpFolder, "..\\Quorvel\\Help\\German\\");
    EXPECT_EQ(GetRegCurrentUser(UserSlot::HelpFolder), TestProgramFolder() + "..\\Quorvel\\Help\\German");
    SetRegCurrentUser(UserSlot::HelpFolder, "C:\\Gone");
    EXPECT_EQ(GetRegCurrentUser(UserSlot::HelpFolder), TestProgramFolder() + "Help\\English");
}

TEST_F(Platform, ANewPasswordNeedsTheOldOneAndItsRepetition) {
    const auto enter = [](const char* old, const char* password, const char* again) {
        return [=](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_KESTIL_OLD_PASSWORD, old);
            SetDlgItemTextA(dialog, IDC_KESTIL_PASSWORD, password);
            SetDlgItemTextA(dialog, IDC_KESTIL_PASSWORD_AGAIN, again);
            // Posted, so that the timer callback returns before the dialog acts on OK and perhaps
            // opens a box.
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        };
    };
    const auto dismiss = [](HWND box) { EndDialog(box, IDOK); };
    // Three tries fail, each with a box to dismiss: a wrong old password, a new one of three
    // characters where 4 is passed, and a repetition that differs. The fourth succeeds without a
    // box, hence seven steps.
    userSteps = {enter("wrong", "first", "first"), dismiss, enter("old", "abc", "abc"),    dismiss,
                 enter("old", "second", "other"),  dismiss, enter("old", "third", "third")};
    EXPECT_EQ(ChangePassword(parent_, "Password", "old", 4, 21), "third");
}

TEST_F(Platform, ThePercentBarEndsWithItsJobOrOnCancel) {
    const auto endingWith = [](StepResult end) {
        // The first four calls raise position to 4 and go on; the fifth returns end. With GoOn as
        // the end the job never finishes by itself, so only the Cancel step can close the bar.
        return PercentJob{"Copying", 5, [end](double& position) { return ++position < 5 ? StepResult::GoOn : end; }};
    };
    EXPECT_TRUE(PercentBar(parent_, endingWith(StepResult::Done)));
    EXPECT_FALSE(PercentBar(parent_, endingWith(StepResult::Failed)));
    userSteps = {[](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); }};
    EXPECT_FALSE(PercentBar(parent_, endingWith(StepResult::GoOn)));
}

TEST_F(Platform, HelpOpensTheBrowserAtTheContextsAnchor) {
    const std::string browser = WriteWorkFile("BROWSER.BAT", "@echo %~1>" + WorkPath("URL.TXT") + "\r\n");
    WriteRegistryText(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "", '"' + browser + R"(" "%1")");
    const HelpOpening missing = OpenHelpPage(parent_, WorkPath("MISSING.HLP"), HELP_CONTEXT, 116);
    EXPECT_EQ(missing.result, HelpResult::Missing);
    EXPECT_EQ(missing.page, WorkPath("MISSING.html"));
    const std::string german = JoinPath(ShippedFolder(), "Help\\German\\QVWIN.HLP");
    ASSERT_EQ(OpenHelpPage(parent_, german, HELP_CONTEXT, 116).result, HelpResult::Opened);
    // The file can exist before its line is complete, so the wait is for the newline and not just
    // for the file.
    WaitUntil("the browser", [] { return ReadWholeFile(WorkPath("URL.TXT")).value_or("").ends_with('\n'); });
    const std::string opened = Split(ReadWorkFile("URL.TXT"), "\r").at(0);
    EXPECT_TRUE(opened.ends_with("German\\QVWIN\\116.html")) << opened;
    EXPECT_NE(ReadWholeFile(opened).value_or("").find("url=../QVWIN.html#116"), std::string::npos);
}

}  // namespace
}  // namespace qv::test
