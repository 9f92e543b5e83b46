// The information and options sheets.
#include "resources/ids/project_file.h"
#include "system/harness/system_test.h"

namespace qv::test {
namespace {

// The values are the indexes that ShowPage takes, so their order must be that of the sheet's tabs.
enum OptionsPage { kGlobalPage, kCodePage, kTimingPage };

class ProjectSheets : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        Start({.project = CopyIn("examples/CRANE.QVL")});
    }

    // The sheet is still open on return. The caller has to close it with OK or Cancel before the
    // next command.
    Ui Sheet(int command, int page) {
        Command(command);
        const Ui sheet = WaitForDialog();
        sheet.ShowPage(page);
        return sheet;
    }

    // The project just opened is the first recent entry, so this reads it again from disk. Saving
    // first avoids the question about unsaved changes.
    void SaveAndReopen() {
        Command(IDM_SAVE);
        Command(IDM_RECENTFIRST);
    }

    static void ExpectSaved(std::initializer_list<const char*> parts) {
        const std::string file = ReadWorkFile("CRANE.QVL");
        for (const char* part : parts)
            EXPECT_NE(file.find(part), std::string::npos) << part;
    }

    bool IsModified() const { return Frame().Text().ends_with('*'); }
};

TEST_F(ProjectSheets, InformationSurvivesReopening) {
    Ui sheet = Sheet(IDM_PROJECTINFO, 0);
    for (const auto& [id, count] : {std::pair{IDC_INFO_INPUTS, "2"},
                                    {IDC_INFO_OUTPUTS, "1"},
                                    {IDC_INFO_INTERMEDIATES, "0"},
                                    {IDC_INFO_TERMS, "14"},
                                    {IDC_INFO_RULE_BLOCKS, "1"},
                                    {IDC_INFO_RULES, "20"},
                                    {IDC_INFO_REMARKS, "2"}})
        EXPECT_EQ(sheet[id].Text(), count);
    // The literal is split because a hex escape takes in all hex digits that follow, and the 'c'
    // of "cke" is one.
    sheet[IDC_INFO_TITLE].SetText(
        "Br\xFC"
        "cke");
    sheet[IDC_INFO_AUTHOR].SetText("");
    sheet.ShowPage(1);
    sheet[IDC_INFO_COMMENT].SetText("one\r\n\r\ntwo");
    sheet[IDOK].Press();
    SaveAndReopen();
    // The file holds the title in the DOS code page, where the same letter is \x81. DATEFORMAT
    // follows the title directly: with an empty author, the AUTHOR line is left out.
    ExpectSaved(
        {"TITLE      =Br\x81"
         "cke;\r\n  DATEFORMAT"});

    sheet = Sheet(IDM_PROJECTINFO, 0);
    EXPECT_EQ(sheet[IDC_INFO_TITLE].Text(),
              "Br\xFC"
              "cke");
    sheet.ShowPage(1);
    // The blank line survives, and the comment comes back with a line end after its last line.
    EXPECT_EQ(sheet[IDC_INFO_COMMENT].Text(), "one\r\n\r\ntwo\r\n");
    // Escape must close the sheet from inside the comment field too, and looking at the sheet must
    // not mark the project as changed.
    sheet[IDC_INFO_COMMENT].Focus();
    PressKey(VK_ESCAPE);
    sheet.WaitUntilGone();
    EXPECT_FALSE(IsModified());
}

TEST_F(ProjectSheets, OptionsSurviveReopening) {
    Ui sheet = Sheet(CMD_OPTIONS, kGlobalPage);
    sheet[IDC_OPT_FAST_COA].SetChecked(false);
    sheet.ShowPage(kCodePage);
    EXPECT_FALSE(sheet[IDC_OPT_TRACE_BUFFER].IsEnabled());
    // The trace buffer comes last because it is disabled at first and depends on the online code,
    // which has to be checked before it.
    for (const int id : {IDC_OPT_KR, IDC_OPT_ONLINE_CODE, IDC_OPT_PASSWORD, IDC_OPT_TRACE_BUFFER})
        sheet[id].SetChecked(true);
    sheet[IDC_OPT_TRACE_SIZE].SetText("612");
    sheet.ShowPage(kTimingPage);
    // More than 65535, to show that the time is not cut to 16 bits.
    sheet[IDC_OPT_REFRESH].SetText("70000");
    sheet[IDC_OPT_TIMEOUT].SetText("2000");
    sheet[IDOK].Press();
    EXPECT_TRUE(IsModified());
    SaveAndReopen();

    sheet = Sheet(CMD_OPTIONS, kGlobalPage);
    EXPECT_FALSE(sheet[IDC_OPT_FAST_COA].IsChecked());
    sheet.ShowPage(kTimingPage);
    EXPECT_EQ(sheet[IDC_OPT_REFRESH].Text(), "70000");
    // The timeout is kept in steps of 55: 2000 holds 36 whole steps, and 36 * 55 is 1980. The
    // refresh time above is not rounded.
    EXPECT_EQ(sheet[IDC_OPT_TIMEOUT].Text(), "1980");
    sheet.ShowPage(kCodePage);
    EXPECT_TRUE(sheet[IDC_OPT_KR].IsChecked() && sheet[IDC_OPT_PASSWORD].IsChecked());
    EXPECT_EQ(sheet[IDC_OPT_TRACE_RESULT].Text(), "bytes  =  100 samples");  // (612 / 2 - 6) / 3

    // Without online code, the trace buffer and the password go off with it, but the size of 612
    // stays in the file.
    sheet[IDC_OPT_ONLINE_CODE].SetChecked(false);
    sheet[IDOK].Press();
    Command(IDM_SAVE);
    ExpectSaved({"(OFF, PAR(612))", "PASSWORD            = OFF;"});
}

TEST_F(ProjectSheets, ATimeOutOfRangeIsCorrectedAndCancelTakesAllBack) {
    Ui sheet = Sheet(CMD_OPTIONS, kGlobalPage);
    sheet[IDC_OPT_8_BIT].SetChecked(true);
    sheet.ShowPage(kTimingPage);
    sheet[IDC_OPT_TIMEOUT].SetText("5500");
    sheet[IDC_OPT_REFRESH].SetText("10");
    // Leaving the refresh field is what checks it. The 10 is below the least value, so the box
    // names the range and the field is set to its lower end, 55.
    sheet[IDC_OPT_TIMEOUT].Focus();
    EXPECT_NE(AnswerBox(MBCAP_ERROR, IDS_REFRESH_RANGE).find("55 and 4294967295"), std::string::npos);
    EXPECT_EQ(sheet[IDC_OPT_REFRESH].Text(), "55");
    sheet[IDCANCEL].Press();

    EXPECT_FALSE(IsModified());
    Command(IDM_SAVE);
    // Neither the 5500 nor the 8 bits, both entered before Cancel, may reach the file.
    ExpectSaved({"ONLINE_TIMEOUTCOUNT = 1100;", "= 16_BIT;"});
}

TEST_F(ProjectSheets, EightBitsKeepThePointsWithinAGridStep) {
    const Ui sheet = Sheet(CMD_OPTIONS, kGlobalPage);
    sheet[IDC_OPT_8_BIT].SetChecked(true);
    sheet[IDOK].Press();
    Command(IDM_SAVE);
    ExpectSaved({"= 8_BIT;", "MIN(-5.000000), MAX(20.000000),\r\n                     MINDEF(0), MAXDEF(255),",
                 "(0.000000, 0.000000),\r\n                     (3.000000, 1.000000),\r\n                     "
                 "(12.000000, 0.000000),"});
    // Searches the whole file, so that no variable is left with the 16-bit top value beside the
    // 255 checked above.
    EXPECT_EQ(ReadWorkFile("CRANE.QVL").find("MAXDEF(65535)"), std::string::npos);
}

}  // namespace
}  // namespace qv::test
