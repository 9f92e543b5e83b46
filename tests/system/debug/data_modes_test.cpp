/*
 * Drives pattern generation, batch runs and file mode through the program's own menus and dialogs,
 * then checks the written files, the watch window and the state of the mode commands. A pattern
 * file comes from the generator dialog or from WriteRamp, a batch turns it into a commented output
 * file, and the offer that follows either reports the record count or hands the file to the
 * player. Dialogs and boxes have to be answered in the order in which they appear, before the next
 * command is given.
 */
#include <thread>

#include "platform/kestil/profile.h"
#include "platform/win/handles.h"
#include "platform/win/registry.h"
#include "resources/ids/frame.h"
#include "system/debug/debug_test.h"
#include "system/harness/dde_client.h"

namespace qv::test {
namespace {

// The words of each record of a commented data file.
std::vector<Texts> RecordsOf(const std::string& content) {
    // Trimming removes the last line end, which would otherwise yield an empty record at the end.
    const Texts lines = Split(Trim(content), "\r\n");
    std::vector<Texts> records;
    // The first three lines are the heading, so a shorter file gives no records. Columns are
    // padded with blanks, and splitting at single blanks leaves empty words; they are erased so
    // that a word's index is its column.
    for (size_t i = 3; i < lines.size(); ++i)
        std::erase(records.emplace_back(Split(lines[i], " ")), "");
    return records;
}

class DataModesTest : public DebugTest {
protected:
    // Returns once both names are chosen, input first. Whatever comes next, the offer, a question
    // about overwriting or an error, is left to the test.
    void RunBatch(const std::string& input, const std::string& outputName) const {
        Command(IDM_DEBUGBATCH);
        ChooseFile(input);
        ChooseFile(WorkPath(outputName));
    }

    // Waits for dialog LOADFILE, which alone among the modal ones has a control of that id.
    Ui Offer() const { return WaitForDialog(IDC_LOADFILE_PATH); }

    std::string CloseOffer() const {
        const Ui offer = Offer();
        const std::string records = offer[IDC_LOADFILE_RECORDS].Text();
        offer[IDCANCEL].Press();
        return records;
    }

    Ui Player() const { return WaitForDialog(IDC_FILEMODE_STATUS); }
    std::string Position() const { return Player()[IDC_FILEMODE_STATUS].Text(); }
};

TEST_F(DataModesTest, PatternsRunThroughABatch) {
    StartWith();
    Command(IDM_PATTERN);
    const Ui dialog = WaitForDialog(IDC_PATTERN_GENERATE);
    // Four inputs with 11 values each: 11 * 11 * 11 * 11 = 14641.
    EXPECT_EQ(dialog[IDC_PATTERN_COUNT].Text(), "14641");
    dialog[IDC_PATTERN_GENERATE].Press();
    EXPECT_NE(AnswerBox(MBCAP_WARNING, IDS_PATTERN_LARGE).find("14641"), std::string::npos);
    ChooseFile(WorkPath("ALL.PTN"));
    EXPECT_EQ(CloseOffer(), "14641");
    dialog[IDC_PATTERN_CLOSE].Press();

    RunBatch(WorkPath("ALL.PTN"), "ALL.OUT");
    EXPECT_EQ(CloseOffer(), "14641");
    EXPECT_FALSE(IsDebugging() || IsCommandChecked(IDM_DEBUGBATCH));
    EXPECT_TRUE(IsCommandEnabled(IDM_NEWLV));

    const std::string results = ReadWorkFile("ALL.OUT");
    EXPECT_TRUE(Split(results, "\r\n").at(1).ends_with("Gamma.high  __flags__"));
    const std::vector<Texts> records = RecordsOf(results);
    ASSERT_EQ(records.size(), 14641u);
    // A record is its name, four inputs, five outputs and the flags. The last input runs fastest,
    // so record 11 is the first in which Mood.high has reached 1 while the others are still 0.
    EXPECT_EQ(records[10], (Texts{"#____11", "0", "0", "0", "1", "0", "7", "0", "0", "1", "2"}));
    EXPECT_EQ(records.back(), (Texts{"#_14641", "10", "1", "1", "1", "100", "70", "1", "1", "1", "0"}));
    Quit();
}

TEST_F(DataModesTest, TheGridSetsAllSelectedCells) {
    StartWith();
    Command(IDM_PATTERN);
    const Ui dialog = WaitForDialog(IDC_PATTERN_GENERATE);
    ASSERT_EQ(FocusedWindow(), dialog.Child("Quorvel_EditList"));
    const auto enter = [](const std::string& value) {
        TypeText(value);
        PressKey(VK_RETURN);
    };

    // End leads to the step column. Step 0 holds Level at a single value; the three rows selected
    // with Shift then all take 0.3 from one entry. That gives 0, 0.3, 0.6, 0.9 and the end value 1
    // for each, so 1 * 5 * 5 * 5 = 125.
    PressKey(VK_END);
    enter("0");
    PressKey(VK_DOWN);
    PressKey(VK_DOWN, {VK_SHIFT});
    PressKey(VK_DOWN, {VK_SHIFT});
    enter("0.3");
    EXPECT_EQ(dialog[IDC_PATTERN_COUNT].Text(), "125");

    // In three rows this step would ask for about 1,000,001 cubed records. The refusal keeps the
    // old steps, and so does Escape after typing.
    enter("0.000001");
    AnswerBox(MBCAP_WARNING, IDS_PATTERN_TOO_LARGE);
    TypeText("1");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(dialog[IDC_PATTERN_COUNT].Text(), "125");

    // Whole steps leave out the end value 1, which 0.3 does not meet: four values in three rows, 4
    // * 4 * 4 = 64.
    dialog[IDC_PATTERN_WHOLE_STEPS].Press();
    EXPECT_EQ(dialog[IDC_PATTERN_COUNT].Text(), "64");
    // Leaving the grid lands on the choice that holds, and changes nothing.
    dialog.Child("Quorvel_EditList").Focus();
    PressKey(VK_TAB);
    EXPECT_EQ(FocusedWindow(), dialog[IDC_PATTERN_WHOLE_STEPS]);
    EXPECT_EQ(dialog[IDC_PATTERN_COUNT].Text(), "64");

    dialog[IDC_PATTERN_GENERATE].Press();
    ChooseFile(WorkPath("FEW.PTN"));
    Offer()[IDC_LOADFILE_REPLAY].Press();
    // The number in a record's name is padded with underscores to the width of the count, after
    // one underscore in front: #__1 of 64, but #____11 of 14641.
    EXPECT_EQ(Position(), "Record 1/64: #__1");
    EXPECT_FALSE(dialog.Exists());
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGFILE));
}

TEST_F(DataModesTest, ABatchThatCannotRunSaysWhy) {
    StartWith();
    const std::string ramp = WriteRamp("RAMP.PTN", 4);
    const std::string before = ReadWorkFile("RAMP.PTN");
    // The output name differs from the input's in case alone, so the comparison must see through
    // that. The refusal comes after the question about overwriting.
    RunBatch(ramp, "ramp.ptn");
    AnswerAnyBox(IDYES);  // to overwriting it
    AnswerBox(MBCAP_ERROR, IDS_BATCH_SAME_FILE);
    EXPECT_EQ(ReadWorkFile("RAMP.PTN"), before);

    // The ramp has four records, so the unreadable one is number 5. The four before it stay in the
    // output, and the good one after it is not reached.
    RunBatch(WriteWorkFile("BAD.PTN", before + "0 0 0 five\r\n0 0 0 6\r\n"), "BAD.OUT");
    EXPECT_NE(AnswerBox(MBCAP_ERROR, IDS_DATA_BAD_RECORD).find(" 5."), std::string::npos);
    EXPECT_EQ(RecordsOf(ReadWorkFile("BAD.OUT")).size(), 4u);
    EXPECT_FALSE(IsDebugging());

    // Another program reads the old output and lets no one replace it: the new one is written beside it, then goes.
    const std::string old = ReadWorkFile("BAD.OUT");
    {
        // Sharing for reading lets the batch see the file but not replace it. The handle must be
        // valid, or the batch would succeed and no box would come.
        const UniqueHandle held = OwnFile(CreateFileA(WorkPath("BAD.OUT").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                      nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        RunBatch(ramp, "BAD.OUT");
        AnswerAnyBox(IDYES);  // to overwriting it
        EXPECT_NE(AnswerBox(MBCAP_ERROR, IDS_DATA_CANNOT_WRITE).find("BAD.OUT"), std::string::npos);
    }
    EXPECT_EQ(ReadWorkFile("BAD.OUT"), old);
    EXPECT_FALSE(FileExists(WorkPath("BAD.$01")));
    EXPECT_FALSE(IsDebugging());
}

TEST_F(DataModesTest, ABatchLeavesTheRunAroundItAsItWas) {
    StartWith();
    Command(IDM_DEBUGINTERACTIVE);
    Type(0, "2.5");
    RunBatch(WriteRamp("RAMP.PTN", 100), "RAMP.OUT");
    Offer();
    DdeClient values("DEMO");
    // The offer is still open here, yet the poke reaches the interactive run. Alpha is ten times
    // Level, so 25 shows that Level is back at the typed 2.5 and not at a value of the ramp.
    EXPECT_TRUE(values.Poke("Mood.high", "1"));
    EXPECT_EQ(values.Request("Alpha"), "25");
    EXPECT_EQ(CloseOffer(), "100");
    EXPECT_TRUE(IsCommandChecked(IDM_DEBUGINTERACTIVE));

    Type(1, "1");
    EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 0), "25.0000");
}

// Whether the stop comes in time or not, the offer must tell what the file holds.
TEST_F(DataModesTest, TheOfferCountsWhatWasWrittenAndQuotesItsPath) {
    WriteRegistryText(HKEY_CURRENT_USER, kProfileKey, "Text Editor", R"(C:\No Such\edit.exe)");
    LinearProject project;
    for (const char* name : {"A", "B", "C", "D", "E"})
        project.Input(name, 10);
    StartWith(project);
    Command(IDM_PATTERN);
    WaitForDialog(IDC_PATTERN_GENERATE)[IDC_PATTERN_GENERATE].Press();
    AnswerBox(MBCAP_WARNING, IDS_PATTERN_LARGE);
    {
        // A second thread presses Stop, because this one is busy in ChooseFile and Offer. It looks
        // for the progress window every millisecond and goes on until the jthread's destructor, at
        // the end of the block, asks it to stop and joins it. By then the offer is up, so the
        // generation is over.
        const std::jthread user([caption = ResourceText(IDS_PATTERN_PROGRESS)](std::stop_token done) {
            for (; !done.stop_requested(); Sleep(1)) {
                if (const HWND progress = FindWindowA(nullptr, caption.c_str()))
                    PostMessageA(progress, WM_COMMAND, IDC_BATCH_STOP, 0);
            }
        });
        ChooseFile(WorkPath("MY FILE.PTN"));
        Offer();
    }

    Offer()[IDC_LOADFILE_EDITOR].Press();
    EXPECT_NE(AnswerBox(MBCAP_ERROR, IDS_EDITOR_NOT_STARTED).find(R"("C:\No Such\edit.exe" "C:\QVTEST\MY FILE.PTN")"),
              std::string::npos);
    EXPECT_EQ(CloseOffer(), std::to_string(RecordsOf(ReadWorkFile("MY FILE.PTN")).size()));
}

TEST_F(DataModesTest, FileModeKeepsItsOwnLayoutAndLimitsAcrossABatch) {
    StartWith();
    Command(IDM_DEBUGFILE);
    ChooseFile(WriteRamp("FEW.PTN", 3));
    Player()[IDC_FILEMODE_PLAY].Press();
    WaitUntil("the play stops",
              [&] { return Position() == "Record 3/3: " && !Player()[IDC_FILEMODE_STOP].IsEnabled(); });

    // The batch reads a plain file and writes a commented one, which then plays beyond the end of the first.
    RunBatch(WriteRamp("MORE.PTN", 8), "MORE.OUT");
    Offer()[IDC_LOADFILE_REPLAY].Press();
    Player()[IDC_FILEMODE_PLAY].Press();
    // Position 8 lies beyond the three records of the first file, so the limit must have come from
    // the new one.
    WaitUntil("the play reaches the end", [&] { return Position().starts_with("Record 8/8: #_"); });

    // Reading another plain file leaves the commented one as it is read.
    RunBatch(WorkPath("FEW.PTN"), "FEW.OUT");
    CloseOffer();
    Player()[IDC_FILEMODE_STEPBACK].Press();
    // Closing the offer left the player at record 8 of MORE.OUT. One step back is record 7, and
    // the ramp raises Level by 0.1 a record; columns read by the plain file's layout would not
    // give 0.7.
    EXPECT_EQ(Shown(IDC_WATCH_INPUTS, 0), "0.7000");
}

TEST_F(DataModesTest, TheGeneratorAndThePlayerSpeakGerman) {
    Start({.project = WriteWorkFile("DEMO.QVL", DemoProject().Text()), .language = Language::German});
    Command(IDM_PATTERN);
    const Ui dialog = WaitForDialog(IDC_PATTERN_GENERATE);
    Screenshot("DataModes.PatternGerman", dialog);
    dialog[IDC_PATTERN_CLOSE].Press();

    Command(IDM_DEBUGFILE);
    ChooseFile(WriteRamp("RAMP.PTN", 60));
    const Ui player = Player();
    player[IDC_FILEMODE_LAST].Press();
    EXPECT_EQ(Position(), "Datensatz 60/60: ");
    EXPECT_EQ(Ui(player).Text(), "Dateimodus: ramp.ptn");
    Screenshot("DataModes.PlayerGerman");
    Command(IDM_DEBUGFILE);
    EXPECT_FALSE(IsDebugging());
}

TEST_F(DataModesTest, FileModeMovesThroughTheRecordsAndAgreesWithTheBatch) {
    StartWith();
    // This ramp has bare line feeds, so the reader is tested on those as well.
    const std::string ramp = WriteRamp("RAMP.PTN", 100, "\n");
    RunBatch(ramp, "RAMP.OUT");
    CloseOffer();
    const std::vector<Texts> batch = RecordsOf(ReadWorkFile("RAMP.OUT"));

    Command(IDM_DEBUGFILE);
    ChooseFile(ramp);
    const Ui player = Player();
    EXPECT_FALSE(Watch()[IDC_WATCH_VALUE].IsEnabled());
    // Word 5 of a batch record is the first output, after the name and four inputs. The tolerance
    // allows for the four decimals of the watch window. Output 3 alternates, which shows a step
    // that was skipped or made twice.
    const auto expectAt = [&](size_t record) {
        EXPECT_EQ(Position(), Format("Record %zu/100: ", record));
        EXPECT_NEAR(std::stod(Shown(IDC_WATCH_OUTPUTS, 0)), std::stod(batch.at(record - 1).at(5)), 1e-4);
        EXPECT_EQ(Shown(IDC_WATCH_OUTPUTS, 3), record % 2 ? "1.0000" : "0.0000");
    };

    expectAt(1);
    const std::pair<int, size_t> moves[] = {
        {IDC_FILEMODE_STEP, 2}, {IDC_FILEMODE_LAST, 100}, {IDC_FILEMODE_STEPBACK, 99}, {IDC_FILEMODE_FIRST, 1}};
    for (const auto& [button, record] : moves) {
        player[button].Press();
        expectAt(record);
    }

    // Posted messages may still be waiting when Post returns, so the position is looked at after
    // Stop is disabled.
    player.Post(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 10));
    player.Post(WM_HSCROLL, SB_PAGERIGHT);
    WaitUntil("the play stops", [&] { return !player[IDC_FILEMODE_STOP].IsEnabled(); });
    expectAt(30);

    player[IDC_FILEMODE_LOAD].Press();
    ChooseFile(WriteWorkFile("SHORT.PTN", "#Level\n1\n"));
    AnswerBox(MBCAP_ERROR, IDS_DATA_VARIABLES_MISSING);
    // The file that was refused does not replace the loaded one: there are still 100 records, but
    // the player is back at the first.
    expectAt(1);

    // Cancel, which Escape sends, leaves the player open. WM_CLOSE ends it together with file
    // mode, even during a play.
    player.Command(IDCANCEL);
    EXPECT_TRUE(player.Exists());
    player[IDC_FILEMODE_PLAY].Press();
    player.Post(WM_CLOSE);
    EXPECT_FALSE(player.Exists() || IsDebugging() || IsCommandChecked(IDM_DEBUGFILE));
    Quit();
}

TEST_F(DataModesTest, AFileThatCannotBeReplayedKeepsTheModeBefore) {
    StartWith();
    const std::string bad = WriteWorkFile("BAD.PTN", "#Level Mood.low Mood.mid Mood.high\n1 0 0\n");
    // The first pass starts with no debugging, the second from an interactive run; the failed load
    // has to come back to either.
    for (const bool debugging : {false, true}) {
        if (debugging)
            Command(IDM_DEBUGINTERACTIVE);
        Command(IDM_DEBUGFILE);
        ChooseFile(bad);
        AnswerBox(MBCAP_ERROR, IDS_DATA_BAD_RECORD);
        EXPECT_EQ(IsDebugging(), debugging);
        EXPECT_EQ(IsCommandChecked(IDM_DEBUGINTERACTIVE), debugging);
        EXPECT_FALSE(IsCommandChecked(IDM_DEBUGFILE));
    }
}

}  // namespace
}  // namespace qv::test
