#include "resources/ids/preferences.h"
#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

using PreferenceSettings = FrameTest;

enum Page { kMisc, kSave, kEditor, kMatrix, kWatch };

TEST_F(PreferenceSettings, TheViewMenuSurvivesARestart) {
    Start();
    for (const int command : {IDM_TBNONE, IDM_PLOTWHITE, IDM_ZOOM75, IDM_GRIDLINES, IDM_TBWATCH})
        Command(command);
    EXPECT_FALSE(IsCommandChecked(IDM_TBSPSHEET));
    Quit();
    EXPECT_EQ(Setting("View\\Toolbars", "Main Window"), 0u);
    EXPECT_EQ(Setting("View", "Plot Background"), 0u);
    EXPECT_EQ(Setting("Preferences", "Zoom Project Editor"), 278u);

    Start();
    for (const int on : {IDM_PLOTWHITE, IDM_ZOOM75, IDM_TBWATCH, IDM_THINLINES, IDM_STATUSBAR})
        EXPECT_TRUE(IsCommandChecked(on)) << on;
    for (const int off : {IDM_PLOTBLACK, IDM_ZOOM100, IDM_TBMAIN, IDM_TBSPSHEET, IDM_GRIDLINES})
        EXPECT_FALSE(IsCommandChecked(off)) << off;
}

TEST_F(PreferenceSettings, APageWithABadValueStaysAndOkStoresTheGoodOnes) {
    Start();
    Command(IDM_PREFERENCES);
    const Ui sheet = WaitForDialog(IDC_PREF_CONFIRM);
    sheet[IDC_PREF_CONFIRM].SetChecked(false);
    sheet.ShowPage(kSave);
    sheet[IDC_PREF_BACKUP].SetChecked(true);

    const struct {
        Page page;
        int field;
        const char* bad;
        UINT warning;
        const char* good;
    } cases[] = {
        {kMisc, IDC_PREF_RECENT_ENTRIES, "10", IDS_PREF_RECENT_RANGE, "4"},
        {kSave, IDC_PREF_MINUTES, "", IDS_PREF_MINUTES_RANGE, "30"},
        {kEditor, IDC_PREF_TEXT_EDITOR, "C:\\none.exe", IDS_PREF_NO_PROGRAM, ""},
        {kMatrix, IDC_PREF_MIN_CELL, "17", IDS_PREF_CELL_RANGE, "30"},
        {kMatrix, IDC_PREF_MAX_CELL, "20", IDS_PREF_CELL_ORDER, "30"},
        {kWatch, IDC_PREF_DIGITS, "2x", IDS_PREF_DIGITS_RANGE, "2"},
    };
    for (const auto& [page, field, bad, warning, good] : cases) {
        sheet.ShowPage(page);
        sheet[field].SetText(bad);
        sheet[IDOK].Press();
        AnswerBox(MBCAP_WARNING, warning);
        EXPECT_EQ(HWND(FocusedWindow()), HWND(sheet[field])) << field;
        sheet[field].SetText(good);
    }
    EXPECT_EQ(Setting("Preferences", "Enable Confirm"), std::nullopt);
    sheet[IDOK].Press();
    sheet.WaitUntilGone();

    for (const auto& [name, value] : {std::pair("Enable Confirm", 0u),
                                      {"Recent File List Entries", 4},
                                      {"Project Backup", 1},
                                      {"Project Backup Minutes", 30},
                                      {"Max Matrix Item Size", 30},
                                      {"Digits After Decimal", 2}})
        EXPECT_EQ(Setting("Preferences", name), value) << name;
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, kProfileKey, "Text Editor"), "notepad.exe");
}

TEST_F(PreferenceSettings, TheWebCommandsSaySoWhileNoAddressIsSet) {
    Start();
    Command(IDM_WEBNEWS);
    AnswerBox(MBCAP_INFORMATION, IDS_NO_WEB_ADDRESS);
}

}  // namespace
}  // namespace qv::test
