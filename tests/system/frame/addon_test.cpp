/*
 * Runs the program with the recording add-on configured and judges it by the add-on's log, the
 * menus, titles and boxes. WithAddon::SetUp writes the library's path to the registry, so it has
 * to come before a test starts the program. From then on files in the work folder change how the
 * add-on behaves, and its own commands make it act from inside the program. SampleImport adds a
 * project that can learn and sample files of known record length, so that estimates can be checked
 * exactly.
 */
#include "resources/ids/addon_bridge.h"
#include "resources/ids/kestil.h"
#include "resources/ids/objects.h"
#include "support/linear_project.h"
#include "system/frame/addon/recording_addon.h"
#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

class WithAddon : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Configure(TestProgramFolder() + kAddonFile);
    }

    static void Configure(const std::string& path) {
        WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", path);
    }

    static std::string Calls() { return ReadWholeFile(kAddonLog).value_or(""); }
};

TEST_F(WithAddon, ItStartsJoinsTheMenuAndIsAskedBeforeTheFrame) {
    StartWithCrane();
    EXPECT_TRUE(Calls().starts_with("SetEngine 1\nInit\n")) << Calls();
    EXPECT_TRUE(Contains(Calls(), "ModifyMenu 8\n"));
    EXPECT_TRUE(IsCommandEnabled(IDM_ADDONHELP));
    Command(IDM_UNDOHISTORY);
    EXPECT_TRUE(Frame().IsEnabled());

    // The add-on's menu and a maximised child's system menu both move the View menu.
    Frame().Child("Quorvel_projekt").Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    Command(IDM_THICKLINES);
    EXPECT_TRUE(IsCommandChecked(IDM_THICKLINES));
    EXPECT_TRUE(IsCommandEnabled(IDM_ADDONSETUP));
    Command(IDM_DEBUGFILE);
    ChooseFile(CopyIn("examples/CRANE.PTN"));
    WaitUntil("file mode to grey the add-on's command", [&] { return !IsCommandEnabled(IDM_ADDONSETUP); });
    Quit();
}

TEST_F(WithAddon, OneThatIsMissingIsDoneWithoutButOneThatRefusesEndsTheProgram) {
    ASSERT_TRUE(WriteWholeFile(kAddonRefusal, ""));
    Launch();
    EXPECT_EQ(WaitForExit(), 0u);

    // The refusal file still exists, but neither path leads to the library that looks for it. One
    // path has no file, the other names a DLL of the shipped folder.
    for (const std::string& unusable : {WorkPath("none.dll"), ShippedFolder() + "QVTABLE.DLL"}) {
        Configure(unusable);
        Start();
        EXPECT_FALSE(IsCommandEnabled(IDM_ADDONHELP));
        Quit();
    }
}

TEST_F(WithAddon, ItsRunStartsAndEndsADebugModeOfItsOwn) {
    StartWithCrane();
    Command(IDM_ADDON);
    AnswerAnyBox();  // nothing in this project is open for learning
    EXPECT_TRUE(Contains(Calls(), "SetProject CRANE 2 1\n")) << Calls();
    EXPECT_FALSE(Contains(Calls(), "Command 12002"));
    WaitUntil("the debug mode to end", [&] { return Frame().All("Quorvel_debug").empty(); });
}

class SampleImport : public WithAddon {
protected:
    // A project whose input has a term open for learning, so that the add-on's run goes ahead.
    void StartLearning() {
        LinearProject project;
        project.Input("In", 10).Output("Out", 10).Follow("Out", {"In"});
        std::string text = project.Text();
        // The semicolon alone is replaced, so the first "; SHAPE" becomes " : OPEN (0, 5); SHAPE".
        // Without a match, replace throws and the test ends here.
        text.replace(text.find("; SHAPE"), 1, " : OPEN (0, 5);");
        Start({.project = WriteWorkFile("LEARN.QVL", text)});
        Command(IDM_DEBUGINTERACTIVE);
    }

    // Runs the add-on's command on the file and gives what the add-on heard of it.
    std::string Import(const std::string& path) {
        Command(IDM_ADDON);
        AnswerAnyBox();  // what learning does to the grid
        ChooseFile(path);
        const std::string calls = Calls();
        // The search starts at the front of the log, so an earlier reading in the same test is
        // included. If there was none, min turns npos into the size and the result is empty, where
        // substr would throw.
        return calls.substr(std::min(calls.find("SamplesBegin"), calls.size()));
    }

    // A plain file of equally long records, "00.0 00.0" upwards.
    static std::string WriteSamples(int records, const std::string& badRecord = "") {
        std::string content = "#In Out\r\n";
        // A record takes 11 bytes: two numbers of 4, a blank and CR LF. A bad record replaces
        // number 6, the seventh, and should be 11 bytes long too, as "00.6 word\r\n" is.
        for (int record = 0; record < records; ++record)
            content += record == 6 && !badRecord.empty() ? badRecord
                                                         : Format("%04.1f %04.1f\r\n", record / 10.0, record / 10.0);
        return WriteWorkFile("SAMPLES.DAT", content);
    }

    // One record, then blanks, so that the estimate from the first record comes to `estimate`.
    static std::string WriteEstimated(int fitting) {
        std::string content = "#In Out\r\n01.0 01.0\r\n";
        // For 4547 this makes 50022 bytes: 4547 records of 11 bytes and 5 bytes over, too few for
        // another. The heading and the record take 20 bytes, so `fitting` must be at least 2, or
        // resize would cut the record.
        content.resize(11 * fitting + 5, ' ');
        return WriteWorkFile("SAMPLES.DAT", content);
    }
};

TEST_F(SampleImport, EveryRecordReachesTheAddOnBeforeItsCommandRuns) {
    StartLearning();
    const std::string path = WriteSamples(60);
    ASSERT_TRUE(WriteWholeFile(kAddonPauseSamples, ""));
    Command(IDM_ADDON);
    AnswerAnyBox();  // what learning does to the grid
    ChooseFile(path);
    // The status line counts in steps of 25.
    Screenshot("SampleImport.StatusLine", Frame());
    AnswerAnyBox();
    const std::string heard = Calls().substr(Calls().find("SamplesBegin"));
    // 60 records fit the file, and the estimate allows a tenth more.
    EXPECT_TRUE(heard.starts_with("SamplesBegin " + path + " 1 1 66 1/-1,2/-1 In,Out\nSamplesAdd 0 0\n")) << heard;
    // One unbroken string checks the order too: the last record, the end with its count, then the
    // command.
    EXPECT_TRUE(Contains(
        heard, "SamplesAdd 59 5.9\nSamplesEnd 60 0 " + ResourceText(IDS_ADDON_READING_SAMPLES) + "\nCommand 12002\n"))
        << heard;
    EXPECT_FALSE(Contains(heard, "SamplesAdd 60"));
    EXPECT_EQ(StatusText(), ResourceText(IDS_KESTIL_READY, "RKESTIL.DLL"));
}

TEST_F(SampleImport, ABadRecordOrAnAddOnThatHasEnoughEndsTheReading) {
    StartLearning();
    const std::string bad = WriteSamples(60, "00.6 word\r\n");
    Command(IDM_ADDON);
    AnswerAnyBox();  // what learning does to the grid
    ChooseFile(bad);
    AnswerAnyBox();  // the record that cannot be read
    // Records 0 to 5 went out before the bad one, so the end reports 6. The 1 after it sets this
    // apart from the 0 of a reading that ends well.
    EXPECT_TRUE(Contains(Calls(), "SamplesAdd 5 0.5\nSamplesEnd 6 1 ")) << Calls();
    EXPECT_FALSE(Contains(Calls(), "Command 12002"));

    ASSERT_TRUE(WriteWholeFile(kAddonStopSamples, "30"));
    const std::string heard = Import(WriteSamples(60));
    // Record 30 is handed over but not wanted, so the end counts the 30 records from 0 to 29. This
    // is no failure, and the command still runs.
    EXPECT_TRUE(Contains(heard, "SamplesAdd 30 3\nSamplesEnd 30 0 ")) << heard;
    EXPECT_TRUE(Contains(heard, "Command 12002")) << heard;
}

TEST_F(SampleImport, TheLimitAppliesToTheEstimate) {
    StartLearning();
    // 4547 fitting records give an estimate of 5001.
    Command(IDM_ADDON);
    AnswerAnyBox();  // what learning does to the grid
    ChooseFile(WriteEstimated(4547));
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_ERROR, IDS_ADDON_TOO_MANY_SAMPLES), "5000"));
    EXPECT_FALSE(Contains(Calls(), "SamplesBegin"));

    // 4546 and a tenth more is 5000.6, cut to 5000, which the limit just allows. The file has one
    // real record, so the add-on gets one.
    const std::string heard = Import(WriteEstimated(4546));
    EXPECT_TRUE(Contains(heard, " 1 1 5000 ")) << heard;
    EXPECT_TRUE(Contains(heard, "SamplesAdd 0 1\nSamplesEnd 1 0 ")) << heard;
}

TEST_F(WithAddon, AProjectFromATemporaryFileTakesItsNameOnlyOnceItIsLoaded) {
    StartWithCrane();
    EditProject();
    // Cancel calls the loading off, Yes saves first and goes on; the temporary file must go either
    // way. The title in the second pass shows that Cancel kept the edited project, and that
    // writing a copy does not clear the star.
    for (const int answer : {IDCANCEL, IDYES}) {
        Command(kAddonSaveCopy);
        ASSERT_TRUE(FileExists(kAddonTemporaryProject));
        EXPECT_TRUE(Title().ends_with("CRANE.QVL*"));
        Command(kAddonLoadCopy);
        AnswerBox(MBCAP_QUESTION, IDS_ASK_SAVE_CHANGES, answer);
        WaitUntil("the temporary file to go", [] { return !FileExists(kAddonTemporaryProject); });
    }
    EXPECT_TRUE(Contains(Calls(), "ProjectSaved C:\\QVTEST\\CRANE.QVL\n"));
    // The folder in "..\elsewhere\model" is dropped and the extension added. Saving therefore
    // writes MODEL.QVL to the work folder.
    EXPECT_TRUE(Title().ends_with(" - MODEL.QVL*")) << Title();
    Command(IDM_SAVE);
    EXPECT_TRUE(FileExists(WorkPath("MODEL.QVL")));
}

TEST_F(WithAddon, ADroppedFileIsOpenedWhenItsNameHoldsTheExtensionAnywhere) {
    CopyIn("examples/CRANE.QVL", GetFileName(kAddonDroppedFile));
    Start();
    Command(kAddonDropFile);
    EXPECT_TRUE(Title().ends_with(" - CRANE.QVL.OLD")) << Title();
}

TEST_F(WithAddon, TwoHundredOpeningsLeaveNoMoreWindowsOrGdiObjectsThanOne) {
    StartWithCrane();
    const auto count = [this] {
        Command(kAddonCountObjects);
        const std::string calls = Calls();
        std::pair<int, int> objects;
        // The log gains a line with each count, so the last one is read. If it does not match, the
        // zeros stay and ASSERT_GT below stops the test.
        std::sscanf(calls.c_str() + calls.rfind("Objects"), "Objects %d %d", &objects.first, &objects.second);
        return objects;
    };
    const int dialogs[] = {IDM_PREFERENCES, IDM_PROJECTINFO, CMD_OPTIONS,   IDM_PRINTWINDOW, IDM_CAPTUREWINDOW,
                           IDM_WIZARD,      IDM_NEWLV,       IDM_NEWREMARK, IDM_PATTERN,     CMD_ABOUT};
    const auto round = [&] {
        for (const int command : dialogs) {
            Command(IDM_RECENTFIRST);
            Command(command);
            WaitForDialog().Command(IDCANCEL);
        }
        for (const int command : {IDM_ARRANGELVS, IDM_DEBUGINTERACTIVE, IDM_NEWEMPTY})
            Command(command);
    };

    // One round comes before the first count, so that what the program creates once and keeps is
    // already included and only growth shows.
    round();
    const auto [windows, gdiObjects] = count();
    ASSERT_GT(gdiObjects, 0);
    // `opened` rises by the ten dialogs of a round, which makes 20 rounds.
    for (std::size_t opened = 0; opened < 200; opened += std::size(dialogs))
        round();
    EXPECT_LE(count().first, windows);
    EXPECT_LE(count().second, gdiObjects);
}

}  // namespace
}  // namespace qv::test
