/*
 * Drives the running program over DDE the way another application would. The System topic takes
 * commands such as Open, Debug and Exit and tells the current file, while a topic named after the
 * project carries its variables during a run. Pokes set inputs, and advises bring back the outputs
 * they change. Along the way the tests compare the answers with what the debug window and the
 * frame's title show.
 */
#include <thread>

#include "resources/ids/variable_sheet.h"
#include "system/debug/debug_test.h"
#include "system/harness/dde_client.h"

namespace qv::test {
namespace {

class DdeServerTest : public DebugTest {};

TEST_F(DdeServerTest, AClientOpensDebugsAndEndsTheProgram) {
    Start();
    const std::string path = WriteWorkFile("demo.qvl", DemoProject().Text());
    DdeClient system("System");
    ASSERT_TRUE(system.StartAdvise("File"));
    EXPECT_FALSE(DdeClient("DEMO").IsConnected());

    // Each string breaks one rule: no quotes, an unclosed string, an overlong name, empty
    // parentheses after Exit, a mode number out of range, an unquoted second argument. The later
    // steps need the program alive, so the malformed Exit must have no effect.
    for (const std::string& refused :
         {"[Open(" + path + ")]", "[Open(\"" + path, "[Open(\"" + std::string(5000, 'x') + "\")]",
          std::string("[Exit()]"), std::string("[Debug(4)]"), std::string("[Compile(31,x)]")})
        EXPECT_FALSE(system.Execute(refused)) << refused.substr(0, 40);

    // Both commands travel in one execute and run from left to right, since Debug needs the
    // project that Open loads.
    EXPECT_TRUE(system.Execute("[Open(\"" + path + "\")][Debug(1)]"));
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));
    EXPECT_EQ(system.Request("File"), ToUpper(path));
    // Only the end of the joined advises is compared, as the link may have reported other values
    // of File before this one.
    EXPECT_TRUE(Join(system.TakeAdvises("File"), "|").ends_with(ToUpper(path)));
    EXPECT_TRUE(Frame().Text().starts_with(system.Request("Edition").value()));
    EXPECT_EQ(system.Request("Topics"), std::nullopt);

    // Command names ignore case, and asking for a state that already holds, here the second
    // Debug(0), is still acknowledged.
    EXPECT_TRUE(system.Execute("[debug(1)][DEBUG(0)][Debug(0)]"));
    EXPECT_FALSE(IsDebugging());
    EXPECT_TRUE(system.Execute("[Exit]"));
    EXPECT_EQ(WaitForExit(), 0u);
}

TEST_F(DdeServerTest, PokedInputsReachHotLinkedOutputs) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    DdeClient values("DEMO");
    ASSERT_TRUE(values.StartAdvise("Alpha") && values.StartAdvise("Gamma.mid"));
    // Mood is offered by its terms, as in Mood.mid below, so the bare name gets no link. Commands
    // belong to the System topic and are refused on this one.
    EXPECT_FALSE(values.StartAdvise("Mood") || values.Execute("[Debug(0)]"));

    // A new link hears its value with the next pass, whatever that value is; after that, only changes.
    EXPECT_TRUE(values.Poke("Level", "2.1"));
    // Alpha is ten times Level, so 2.1 gives 21.
    EXPECT_EQ(values.TakeAdvises("Alpha"), Texts{"21"});
    EXPECT_EQ(values.TakeAdvises("Gamma.mid"), Texts{"0"});
    EXPECT_TRUE(values.Poke("Mood.mid", "7"));
    EXPECT_EQ(values.TakeAdvises("Alpha"), Texts{});
    EXPECT_EQ(values.TakeAdvises("Gamma.mid"), Texts{"1"});

    EXPECT_TRUE(values.StopAdvise("Alpha"));
    // A poke above the range is held to its end: 99 becomes 10 and Alpha 100. The unit and line
    // end after the number are ignored.
    EXPECT_TRUE(values.Poke("Level", "99 m\r\n"));
    EXPECT_EQ(values.TakeAdvises("Alpha"), Texts{});
    EXPECT_EQ(values.Request("Alpha"), "100");
    EXPECT_EQ(Shown(IDC_WATCH_INPUTS, 0), "10.0000");

    Command(IDM_DEBUGFILE);
    ChooseFile(WriteRamp("RAMP.PTN", 3));
    EXPECT_FALSE(values.Poke("Level", "5"));
    // The first record of the ramp holds 1 / 10.0 = 0.1, and the refused 5 has not replaced it.
    EXPECT_EQ(values.Request("Level"), "0.1");

    Command(IDM_DEBUGFILE);
    EXPECT_EQ(values.Request("Level"), std::nullopt);
}

TEST_F(DdeServerTest, CompileIsAcknowledgedOnlyWhenTheProjectLoads) {
    StartWith(OversizedProject());
    DdeClient system("System");
    // Execute waits for the program's answer while the kernel's message box holds that answer up,
    // so a second thread has to close the box.
    std::jthread user([] {
        WaitUntil(
            "the kernel complains", [] { return Program::Current().OpenBox() != nullptr; }, Boxes::Allow);
        PostMessageA(Program::Current().OpenBox(), WM_CLOSE, 0, 0);
    });
    EXPECT_FALSE(system.Execute("[Compile(0,\"" + WorkPath() + "\")]"));
}

TEST_F(DdeServerTest, TheProjectStaysWhileADialogWorksWithIt) {
    StartWith();
    DdeClient system("System");
    Command(IDM_PATTERN);
    const Ui dialog = WaitForDialog(IDC_PATTERN_GENERATE);
    EXPECT_FALSE(system.Execute("[Exit]"));
    dialog[IDC_PATTERN_CLOSE].Press();

    const Ui sheet = OpenVariableSheet("Inputs/Level");
    EXPECT_FALSE(system.Execute("[Open(\"" + WorkPath("DEMO.QVL") + "\")]"));
    sheet[IDCANCEL].Press();
    EXPECT_TRUE(system.Execute("[Debug(1)]"));
}

// Under Wine, an execute of some megabytes is lost on its way: the program must go on with its unsaved project. One
// that arrives but is longer than any use is refused without being read, and so is such a poke.
TEST_F(DdeServerTest, OverlongTextsAreRefusedAndLoseNothing) {
    StartWith();
    const Ui sheet = OpenVariableSheet("Inputs/Level");
    sheet[IDC_LVNAME_PARAM].SetText("changed");
    sheet[IDOK].Press();
    ASSERT_TRUE(Frame().Text().ends_with('*'));

    DdeClient("System").SendExecute("[Open(\"" + std::string(3'000'000, 'x') + "\")]");
    DdeClient system("System");
    // Without the blanks, the same command and the same value are accepted below, so only the
    // length can be the cause of the refusal.
    const std::string padding(70'000, ' ');
    EXPECT_FALSE(system.Execute("[Debug(1)]" + padding));
    EXPECT_FALSE(IsDebugging());
    EXPECT_TRUE(system.Execute("[Debug(1)]"));

    DdeClient values("DEMO");
    EXPECT_FALSE(values.Poke("Level", "5" + padding));
    EXPECT_EQ(values.Request("Level"), "1");
    EXPECT_TRUE(values.Poke("Level", "5"));
    EXPECT_EQ(values.Request("Level"), "5");
    EXPECT_TRUE(Frame().Text().ends_with('*'));
}

TEST_F(DdeServerTest, TheGreetingHoldsNoClientUp) {
    const std::string path = WriteWorkFile("DEMO.QVL", DemoProject().Text());
    Launch({.quickHelp = true});
    WaitForDialog();
    // The greeting is still open here, yet Open is accepted, unlike during a dialog that works
    // with the project.
    EXPECT_TRUE(DdeClient("System").Execute("[Open(\"" + path + "\")]"));
}

// An editor asks for single values, which must not put the passes out of step.
TEST_F(DdeServerTest, HotLinksKeepUpWithEditsDuringARun) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    DdeClient values("DEMO");
    ASSERT_TRUE(values.StartAdvise("Alpha"));
    Type(0, "4");
    EXPECT_EQ(values.TakeAdvises("Alpha"), Texts{"40"});

    Watch()[IDC_WATCH_OUTPUTS].Select(0);
    Watch()[IDC_WATCH_OUTPUTS].Post(WM_KEYDOWN, VK_RETURN);
    ASSERT_TRUE(Frame().Child("Quorvel_editlv", "Alpha").IsVisible());
    const Ui sheet = OpenVariableSheet("Outputs/Alpha");
    // Level 4 lies nearest the middle of its range, so Alpha moves from 40 to 50 without any new
    // input.
    sheet[IDC_LVNAME_METHOD].Select(1);
    sheet[IDOK].Press();

    // The mean of the maximum is the peak of the strongest term.
    EXPECT_EQ(values.TakeAdvises("Alpha"), Texts{"50"});
    // Level 9 lies nearest the top, so the new method gives 100 where the old one would give 90.
    EXPECT_TRUE(values.Poke("Level", "9"));
    EXPECT_EQ(values.TakeAdvises("Alpha"), Texts{"100"});
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "100.0000");
}

}  // namespace
}  // namespace qv::test
