/*
 * Changes preferences through the View menu and the property sheet, then checks what is stored,
 * what survives a restart and what the other windows are told. Listener joins the frame as a child
 * window and collects the messages that reach it. Stored values are read from the registry with
 * Setting, where nullopt means that nothing was written.
 */
#include <set>

#include "platform/win/property_sheet.h"
#include "platform/win/window.h"
#include "resources/ids/messages.h"
#include "resources/ids/preferences.h"
#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

using PreferenceSettings = FrameTest;

// The values are the pages' positions in the sheet, counted from 0, and go straight to ShowPage,
// so their order must match the sheet's.
enum Page { kMisc, kSave, kEditor, kMatrix, kWatch };

// A child of the frame that hears what the program tells its windows.
class Listener : public Window {
public:
    static Listener& In(HWND frame) {
        UtRegisterClass({.lpfnWndProc = Procedure<Listener>, .lpszClassName = "Listener"});
        return *From<Listener>(UtCreateWindow("Listener", "", WS_CHILD, {}, frame));
    }

    // Emptying the set here means that each call gives just what came since the last one. As a set
    // it shows neither the order nor repeats.
    std::set<UINT> TakeMessages() { return std::exchange(heard_, {}); }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Messages below WM_USER are those of Windows itself, which any window may get at any
        // time; they would spoil the exact comparisons.
        if (message >= WM_USER)
            heard_.insert(message);
        return Default(message, wParam, lParam);
    }

    std::set<UINT> heard_;
};

TEST_F(PreferenceSettings, ChangesAreAnnouncedToTheWindows) {
    Start();
    Listener& listener = Listener::In(Frame());
    Command(IDM_TBNONE);
    EXPECT_EQ(listener.TakeMessages(), (std::set<UINT>{6027, 6028, 6029, 6030, 6031, 6032, 6033, 6034}));

    Command(IDM_PREFERENCES);
    const Ui sheet = WaitForDialog(IDC_PREF_CONFIRM);
    sheet.ShowPage(kWatch);
    EXPECT_FALSE(sheet[kApplyButtonId].IsEnabled());
    sheet[IDC_PREF_DIGITS].SetText("7");
    sheet[kApplyButtonId].Press();
    EXPECT_EQ(listener.TakeMessages(), std::set<UINT>{6037});

    // This value is typed after Apply and then cancelled, so the 7 that was applied must remain.
    sheet[IDC_PREF_DIGITS].SetText("1");
    sheet[IDCANCEL].Press();
    sheet.WaitUntilGone();
    EXPECT_EQ(Setting("Preferences", "Digits After Decimal"), 7u);
}

TEST_F(PreferenceSettings, TheViewMenuSurvivesARestart) {
    Start();
    // The order matters: IDM_TBNONE switches the toolbars off, and IDM_TBWATCH then brings one
    // back, which must be on after the restart.
    for (const int command : {IDM_TBNONE, IDM_PLOTWHITE, IDM_ZOOM75, IDM_GRIDLINES, IDM_TBWATCH})
        Command(command);
    EXPECT_FALSE(IsCommandChecked(IDM_TBSPSHEET));
    Quit();
    // These zeros are stored values; a missing one would give nullopt and fail.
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

    // The rows build on each other. The smallest cell is left at 30, so a largest cell of 20 is
    // then refused for the order of the two, while 30 is accepted because they may be equal.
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
        {kWatch, IDC_PREF_DIGITS, "-1", IDS_PREF_DIGITS_RANGE, "2"},
    };
    for (const auto& [page, field, bad, warning, good] : cases) {
        sheet.ShowPage(page);
        sheet[field].SetText(bad);
        sheet[IDOK].Press();
        AnswerBox(MBCAP_WARNING, warning);
        // After the warning the sheet is still open with the keyboard on the faulty field, so the
        // good value can be typed at once.
        EXPECT_EQ(HWND(FocusedWindow()), HWND(sheet[field])) << field;
        sheet[field].SetText(good);
    }
    // OK has been refused six times by now, and even the first page's valid change must not have
    // been stored.
    EXPECT_EQ(Setting("Preferences", "Enable Confirm"), std::nullopt);
    sheet[IDOK].Press();
    sheet.WaitUntilGone();

    // The first element spells out the pair type, and the plain braces after it take that type
    // over.
    for (const auto& [name, value] : {std::pair("Enable Confirm", 0u),
                                      {"Recent File List Entries", 4},
                                      {"Project Backup", 1},
                                      {"Project Backup Minutes", 30},
                                      {"Max Matrix Item Size", 30},
                                      {"Digits After Decimal", 2}})
        EXPECT_EQ(Setting("Preferences", name), value) << name;
    // The editor field was left empty, and an empty field is stored as the default notepad.exe.
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, kProfileKey, "Text Editor"), "notepad.exe");
}

}  // namespace
}  // namespace qv::test
