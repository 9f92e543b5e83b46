/*
 * Checks what a debug run writes to the value log and when it asks for the log's file.
 * StartLogging turns the option on and starts the run, and the same command given again ends it.
 * The file dialog comes before the debug window, so a test must answer or cancel it before it
 * waits for that window.
 */
#include <windows.h>
#include <dlgs.h>

#include "engine/kernel/engine_settings.h"
#include "resources/ids/engine.h"
#include "system/debug/debug_test.h"

namespace qv::test {
namespace {

// Y follows X over 0..100, in codes 0..200.
LinearProject FollowingProject() {
    return LinearProject().Input("X", 100).Output("Y", 100).Follow("Y", {"X"});
}

class ValueLogTest : public DebugTest {
protected:
    void StartLogging() {
        StartWith(FollowingProject());
        const Ui options = OpenExtendedOptions();
        options[IDC_EXTOPT_FIRST + SUPPOPT_VALUE_LOG].SetChecked(true);
        options[IDOK].Press();
        options.WaitUntilGone();
        Command(IDM_DEBUGINTERACTIVE);
    }

    // Tells an open file dialog from other dialogs by the combo box cmb1. It looks once and
    // doesn't wait, and it sees just the first window of the dialog class that Windows finds.
    static bool FileDialogIsOpen() {
        const HWND dialog = FindWindowA("#32770", nullptr);
        return dialog && IsWindowVisible(dialog) && GetDlgItem(dialog, cmb1);
    }
};

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(ValueLogTest, AppendsTheValuesOfEveryPass) {
    StartLogging();
    ChooseFile(WorkPath("VALUES.CDF"));
    WaitUntil("the debug window", [this] { return IsDebugging(); });
    Type(0, "25");
    Type(0, "75");
    Command(IDM_DEBUGINTERACTIVE);

    const std::string log = ReadWorkFile("VALUES.CDF");
    EXPECT_GE(Count(log, "i/o Values:"), 3u) << log;
    EXPECT_EQ(Count(log, "i/o Values:"), Count(log, "Fuzzy Values:"));
    // Equal counts mean that no heading lacks the line of dashes before it.
    EXPECT_EQ(Count(log, "-\r\ni/o Values:\r\n"), Count(log, "i/o Values:"));
    // X and Y, in codes 0..200 and hexadecimal: 25 is 50 (32H), 75 is 150 (96H).
    EXPECT_NE(log.find("i/o Values:\r\n00032H, 00032H\r\n"), std::string::npos);
    EXPECT_NE(log.find("i/o Values:\r\n00096H, 00096H\r\n"), std::string::npos);
    // Each term of X and then of Y: 75 is half way between the peaks of "mid" (8000H) and "high".
    EXPECT_NE(log.rfind("Fuzzy Values:\r\n00000H, 08000H, 08000H, 00000H, 08000H, 08000H\r\n"), std::string::npos);
    Quit();
}

TEST_F(ValueLogTest, ACancelledFileIsNotAskedForAgainUntilTheNextRun) {
    StartLogging();
    WaitForDialog(cmb1).Command(IDCANCEL);
    WaitUntil("the debug window", [this] { return IsDebugging(); });
    Type(0, "25");
    Type(0, "75");
    // Two values have gone through by now, and neither brought the dialog back.
    EXPECT_FALSE(FileDialogIsOpen());

    // The first command ends the run, the second starts the next one, which asks again.
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_DEBUGINTERACTIVE);
    ChooseFile(WorkPath("LATER.CDF"));
    WaitUntil("the value log", [] { return FileExists(WorkPath("LATER.CDF")); });
    Quit();
}

}  // namespace
}  // namespace qv::test
