// The base of every system test: an empty profile, an empty work folder, and the real program to drive.
//
//     TEST_F(SystemTest, SavingKeepsABackup) {
//         Start({.project = CopyIn("examples/CRANE.QVL")});
//         Command(IDM_SAVE);
//         EXPECT_TRUE(FileExists(WorkPath("CRANE.BAK")));
//     }
//
// A test fails when a box appears that it does not answer or when the program dies, and then leaves a screenshot in
// build/screenshots.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/file.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "system/harness/program.h"
#include "system/harness/ui.h"

namespace qv::test {

enum class Language { English, German };

// Pairs of a text and what takes its place.
using Replacements = std::vector<std::pair<std::string, std::string>>;

struct StartOptions {
    std::string project;    // put on the command line in quotes
    std::string arguments;  // put there as they stand
    Language language = Language::English;
    Language regionalSettings = Language::English;  // the user's decimal separator and locale
    bool quickHelp = false;                         // true leaves the preference as the profile has it
    std::string programFolder = ShippedFolder();
};

class SystemTest : public ::testing::Test {
public:
    // Starts the program and waits until its frame is up and idle; Launch only starts it.
    void Start(const StartOptions& options = {});
    void Launch(const StartOptions& options = {});
    // Sends File/Exit and expects exit code 0.
    void Quit();
    DWORD WaitForExit();

    // Waits for the frame, which is a new window after a language switch.
    Ui Frame() const;
    // Posts a command to the frame, as its menu does.
    void Command(int id) const;
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;
    // Empty when the menu has no such command.
    std::string CommandText(int id) const;
    std::string StatusText() const;
    // A field of the status line from the left: 0 the main one, 1 the mode, then the temporary ones.
    std::string StatusField(int part) const;

    // Waits for the dialog or property sheet in front; with an id, for one that holds such a control.
    Ui WaitForDialog(int controlId = 0) const;
    // Waits for a message box, checks that caption and text are these strings of QVWIN, executer or Pendrel
    // (arguments aside), presses the button and gives the text.
    std::string AnswerBox(UINT captionId, UINT textId, int button = IDOK) const;
    std::string AnswerAnyBox(int button = IDOK) const;
    // Completes the open or save dialog.
    void ChooseFile(const std::string& path) const;
    // Opens the properties of the variable that has this path in the project tree.
    Ui OpenVariableSheet(const std::string& treePath) const;
    // Opens the engine's extended options, which only Shift and Control held with Options/Extended open.
    Ui OpenExtendedOptions() const;
    // Modifies the project through its information dialog.
    void ChangeAuthor(const std::string& author) const;

    // Paths in the work folder, C:\QVTEST, which is emptied before each test.
    static std::string WorkPath(const std::string& name = "");
    // These give the new file's path.
    static std::string CopyIn(const std::string& source, const std::string& newName = "");
    static std::string CopyInChanged(const std::string& source, const Replacements& changes);
    static std::string WriteWorkFile(const std::string& name, std::string_view content);
    static std::string ReadWorkFile(const std::string& name);
    // A copy of the shipped folder in the work folder, for tests that damage it.
    static std::string CopyProgramFolder(const std::string& name);

    // Saves the screen, or one window, as build/screenshots/<name>.png.
    static void Screenshot(const std::string& name, HWND window = nullptr);

protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<Program> program_;
    bool exitExpected_ = false;
};

// A string of a resource library of the built program, such as "RQVWIN.DLL"; empty when it has none of that id.
std::string ResourceText(UINT id, const std::string& library = "RQVWIN.DLL", Language language = Language::English);

}  // namespace qv::test
