/*
 * Tests the editor of a variable's terms through its windows: the list of terms, the plot, the
 * small windows for the points of the selected term, the fields and the buttons. OpenSpeed starts
 * the plant project, opens speed and selects medium, and the tests then use the mouse, the
 * keyboard or commands. Results are mostly read from the saved project, as outlines in x:y pairs
 * or as the text of the rules. Some tests count undo steps, others set an add-on in the registry
 * before the start to get the learning functions.
 */
#include "platform/kestil/profile.h"
#include "platform/win/registry.h"
#include "resources/ids/addon_bridge.h"
#include "resources/ids/messages.h"
#include "resources/ids/objects.h"
#include "system/frame/addon/recording_addon.h"
#include "system/variables/fixture.h"

namespace qv::test {
namespace {

// Places in the list as the plant project has it. They no longer fit once terms are sorted or put
// in between.
constexpr int kSlow = 0;
constexpr int kMedium = 1;
constexpr char kMediumOutline[] = "0:0 25:0 50:1 75:0 100:0";
// The window of a point is 7 pixels wide, so 3 is its middle.
constexpr POINT kPointCentre{3, 3};

class EditorTest : public VariablesTest {
protected:
    // Fills the three members, so it has to run before they are used. Tests that need another
    // project open their editor themselves.
    void OpenSpeed() {
        StartWith();
        editor = OpenEditor("speed");
        list = editor[IDC_LVED_TERMLIST];
        plot = editor[IDC_LVED_PLOT];
        list.Select(kMedium);
    }

    // Without a limit the clip rectangle is at least as wide as the screen; a drag makes it
    // narrower. The height isn't looked at.
    static bool IsMouseConfined() {
        RECT clip{};
        GetClipCursor(&clip);
        return Width(clip) < GetSystemMetrics(SM_CXSCREEN);
    }

    Ui editor;
    Ui list;
    Ui plot;
};

TEST_F(EditorTest, TheValuesUnderTheMouseGiveWayToADialog) {
    OpenSpeed();
    // The popup is looked up before the mouse moves, so its window must already exist, hidden.
    const Ui popup = FindWindowA("Quorvel_comment", nullptr);
    plot.MoveMouse(At(editor, 10, 0.5));
    WaitUntil("the values show", [&] { return popup.IsVisible(); });
    Command(IDM_PROJECTINFO);
    WaitUntil("the values go", [&] { return !popup.IsVisible(); });
}

TEST_F(EditorTest, ShowsTheTermsAndThePointsOfTheSelectedOne) {
    OpenSpeed();
    EXPECT_EQ(Width(editor.Bounds()), 384);
    EXPECT_EQ(list.Items(), (Texts{"slow", "medium", "fast"}));
    EXPECT_EQ(editor[IDC_LVED_VALUE].Text(), "Units");
    EXPECT_FALSE(editor[IDC_LVED_CURSOR].IsVisible());
    EXPECT_FALSE(editor[IDC_LVED_POINTX].IsEnabled());
    // With no point selected, the new format must not put a number into the field.
    editor.Post(WMU_DIGITSCHANGED);
    EXPECT_EQ(editor[IDC_LVED_POINTX].Text(), "");

    ASSERT_EQ(DefPoints(editor).size(), 5u);
    const RECT first = DefPoints(editor)[0].Bounds();
    EXPECT_EQ(Width(first), 7);
    // The middle of the point's window lies exactly on the point of the outline.
    EXPECT_EQ(first.left + 3, At(editor, 0, 0).x);
    EXPECT_EQ(first.top + 3, At(editor, 0, 0).y);
    EXPECT_EQ(ColourAt(editor, 85, 1), RGB(0, 0, 255));

    // The name over the last peak selects its term, and the first button goes round.
    Ui(GetParent(plot)).Click({plot.Bounds().left + At(editor, 87, 1).x, plot.Bounds().top - 8});
    EXPECT_EQ(list.Selection(), 2);
    editor[IDC_LVED_NEXTTERM].Press();
    // From the last term the button goes on to the first.
    EXPECT_EQ(list.Selection(), kSlow);
    EXPECT_EQ(DefPoints(editor).size(), 4u);
}

TEST_F(EditorTest, TheMouseMovesPointsWithinTheirLimits) {
    OpenSpeed();
    plot.Drag(At(editor, 50, 1), At(editor, 60, 0.5));
    EXPECT_EQ(SavedOutline("speed", kMedium), "0:0 25:0 60:0.5 75:0 100:0");
    // Wherever a point is grabbed, its centre follows the mouse.
    plot.Drag({At(editor, 60, 0.5).x + 2, At(editor, 60, 0.5).y - 2}, At(editor, 40, 0.7));
    EXPECT_EQ(SavedOutline("speed", kMedium), "0:0 25:0 40:0.7 75:0 100:0");
    // A point stops at its neighbour, here at 75, and at the degree 1.
    plot.Drag(At(editor, 40, 0.7), At(editor, 95, 1.2));
    // An end point keeps its x and takes only the new degree, 0.3.
    plot.Drag(At(editor, 0, 0), At(editor, 20, 0.3));
    EXPECT_EQ(SavedOutline("speed", kMedium), "0:0.3 25:0 75:1 75:0 100:0");
    EXPECT_FALSE(IsMouseConfined());

    // Four drags were made, and each must be one step.
    for (int step = 0; step < 4; ++step)
        Command(IDM_UNDO);
    EXPECT_EQ(SavedOutline("speed", kMedium), kMediumOutline);
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
}

TEST_F(EditorTest, ThePointsTellTheirTermAndWhetherTheyAreSelected) {
    OpenSpeed();
    // The points carry two window properties. "TH" is the same for the points of one term and
    // differs between terms, and the lowest bit of "PS" is set while the point is selected.
    const auto term = [](const Ui& point) { return GetPropA(point, "TH"); };
    const auto selected = [](const Ui& point) { return reinterpret_cast<UINT_PTR>(GetPropA(point, "PS")) & 1; };
    const std::vector<Ui> medium = DefPoints(editor);
    const HANDLE mediumTerm = term(medium[0]);
    ASSERT_NE(mediumTerm, nullptr);
    EXPECT_EQ(term(medium[4]), term(medium[0]));
    EXPECT_EQ(selected(medium[2]), 0u);
    medium[2].Click(kPointCentre);
    EXPECT_EQ(selected(medium[2]), 1u);
    // A plain click selects this point and lets go of the other.
    medium[1].Click(kPointCentre);
    EXPECT_EQ(selected(medium[1]), 1u);
    EXPECT_EQ(selected(medium[2]), 0u);

    list.Select(kSlow);
    // The points have to be fetched again, since they now belong to another term.
    const std::vector<Ui> slow = DefPoints(editor);
    ASSERT_EQ(slow.size(), 4u);
    EXPECT_NE(term(slow[0]), nullptr);
    EXPECT_NE(term(slow[0]), mediumTerm);
    EXPECT_EQ(selected(slow[1]), 0u);
}

TEST_F(EditorTest, TheSecondMoveOnlyTakesHoldOfThePoint) {
    OpenSpeed();
    const Ui point = DefPoints(editor)[2];
    const RECT before = point.Bounds();
    plot.MoveMouse(At(editor, 50, 1));
    SetMouseButton(true);
    plot.MoveMouse(At(editor, 55, 0.8));
    // After the second move the mouse is back on the centre of the point, which hasn't moved.
    // Letting go now must therefore change nothing.
    plot.MoveMouse(At(editor, 60, 0.5));
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, ToScreen(point, kPointCentre).x);
    EXPECT_EQ(cursor.y, ToScreen(point, kPointCentre).y);
    EXPECT_EQ(point.Bounds().left, before.left);
    EXPECT_EQ(point.Bounds().top, before.top);
    SetMouseButton(false);
    EXPECT_EQ(SavedOutline("speed", kMedium), kMediumOutline);
}

TEST_F(EditorTest, TheKeyboardSelectsAndMovesPoints) {
    OpenSpeed();
    list.Focus();
    // Two Tabs lead from the list to the second point, at 25, and Space selects it.
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    PressKey(VK_SPACE);
    EXPECT_EQ(editor[IDC_LVED_POINTX].Text(), "25.0000");
    PressKey(VK_TAB);
    // Ctrl+Space adds the next point to the selection. With two points selected, the fields are
    // disabled.
    PressKey(VK_SPACE, {VK_CONTROL});
    EXPECT_FALSE(editor[IDC_LVED_POINTX].IsEnabled());

    // The first key takes hold of the points.
    const LONG before = DefPoints(editor)[1].Bounds().left;
    for (int key = 0; key < 4; ++key)
        PressKey(VK_LEFT);
    PressKey(VK_RETURN);
    // Four keys move the points by three pixels, and Return ends the drag.
    EXPECT_EQ(DefPoints(editor)[1].Bounds().left, before - 3);
    const LingVar& speed = Saved("speed");
    // One pixel is 100 / (width - 9), so three are 300 / (width - 9). The tolerance leaves room
    // for rounding to codes and pixels.
    EXPECT_NEAR(LvCodeToBase(speed, speed.terms[kMedium]->points[2].x), 50 - 300.0 / (Width(plot.Bounds()) - 9), 0.3);

    // Two points are still selected, and Delete takes one at a time.
    Command(IDM_DELETE);
    AnswerBox(MBCAP_WARNING, IDS_LVED_DELETE_ONE_POINT);
    // Both points were moved in one step.
    Command(IDM_UNDO);
    EXPECT_EQ(SavedOutline("speed", kMedium), kMediumOutline);
}

TEST_F(EditorTest, AnInterruptedKeyboardDragFreesTheMouse) {
    OpenSpeed();
    const Ui point = DefPoints(editor)[2];
    point.Click(kPointCentre);
    // The point stays selected after the first round. Closing the editor must come second, since
    // it ends the test's use of the window.
    for (const auto& [window, message] : {std::pair{point, WM_CANCELMODE}, {editor, WM_CLOSE}}) {
        // The first key takes hold, the second moves the point, so the drag is under way when the
        // message comes. It must leave no undo step.
        PressKey(VK_DOWN);
        PressKey(VK_DOWN);
        ASSERT_TRUE(IsMouseConfined());
        window.Post(message);
        EXPECT_FALSE(IsMouseConfined());
        EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
    }
}

TEST_F(EditorTest, TheFieldsMoveTheSelectedPoint) {
    OpenSpeed();
    DefPoints(editor)[2].Click(kPointCentre);
    editor[IDC_LVED_POINTY].Enter("0.8");
    // Text that isn't a number is dropped, and the old value comes back.
    editor[IDC_LVED_POINTX].Enter("-");
    EXPECT_EQ(editor[IDC_LVED_POINTX].Text(), "50.0000");
    // The field keeps to the same limit as the mouse: 90 becomes 75, the place of the next point.
    editor[IDC_LVED_POINTX].Enter("90");
    EXPECT_EQ(editor[IDC_LVED_POINTX].Text(), "75.0000");
    // At 75 the degree 0 would put the point on top of its neighbour 75:0, so it is refused and
    // 0.8 stays.
    editor[IDC_LVED_POINTY].Enter("0");
    AnswerBox(MBCAP_ERROR, IDS_POINTS_COINCIDE);
    EXPECT_EQ(editor[IDC_LVED_POINTY].Text(), "0.8000");
    EXPECT_EQ(SavedOutline("speed", kMedium), "0:0 25:0 75:0.8 75:0 100:0");

    // Going to another window is leaving the field.
    editor[IDC_LVED_POINTX].Focus();
    editor[IDC_LVED_POINTX].SetText("60");
    OpenEditor("drive");
    EXPECT_EQ(SavedOutline("speed", kMedium), "0:0 25:0 60:0.8 75:0 100:0");
}

TEST_F(EditorTest, PointsAreInsertedAndDeleted) {
    OpenSpeed();
    plot.DoubleClick(At(editor, 10, 0.5));
    EXPECT_EQ(SavedOutline("speed", kMedium), "0:0 10:0.5 25:0 50:1 75:0 100:0");
    // The new point is selected at once, so Delete applies to it without a click.
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_LVED_CONFIRM_DELETE_POINT, IDYES);
    EXPECT_EQ(SavedOutline("speed", kMedium), kMediumOutline);

    DefPoints(editor)[0].Click(kPointCentre);
    Command(IDM_DELETE);
    // The question comes for an end point too. The refusal follows after Yes.
    AnswerBox(MBCAP_QUESTION, IDS_LVED_CONFIRM_DELETE_POINT, IDYES);
    AnswerBox(MBCAP_WARNING, IDS_LVED_END_POINT_STAYS);

    // Adds eleven points to the five, from 30 to 90 in steps of 6, which makes 16. The next one is
    // refused with that number in the text.
    for (int count = 5; count < 16; ++count)
        plot.DoubleClick(At(editor, 6 * count, count % 2 ? 0.3 : 0.7));
    EXPECT_EQ(DefPoints(editor).size(), 16u);
    plot.DoubleClick(At(editor, 10, 0.5));
    EXPECT_NE(AnswerBox(MBCAP_WARNING, IDS_LVED_POINT_LIMIT).find("16"), std::string::npos);
}

TEST_F(EditorTest, AnInverseTermIsSavedAndBecomesOrdinaryInAnOutput) {
    OpenSpeed();
    list.Select(kSlow);
    editor.Command(IDM_NEWINVERSETERM);
    // The question that comes up shows that the new inverse term counts as a change. Cancelling
    // keeps the project open for saving.
    Command(IDM_NEW);
    AnswerAnyBox(IDCANCEL);
    Command(IDM_SAVE);
    const std::string text = ReadWorkFile("PLANT.QVL");
    EXPECT_NE(text.find("INVERSE  = ON;"), std::string::npos);

    Quit();
    const std::string rule =
        "speed = \xAA"
        "slow";
    Start({.project = WriteWorkFile("PLANT.QVL", ReplaceAll(text, "speed = medium", rule))});
    EXPECT_NE(SavedRules().find(rule), std::string::npos);

    const Ui sheet = OpenVariableSheet("Inputs/speed");
    sheet[IDC_LVNAME_OUTPUT].Press();
    sheet[IDOK].Press();
    // An output can't keep the inverse term, so it becomes an ordinary one with its own points.
    // Slow is 1 up to 25 and 0 from 50, and the new term is 0 and 1 there.
    AnswerBox(MBCAP_INFORMATION, IDS_CONVERT_INVERSE_TERMS, IDYES);
    EXPECT_EQ(SavedOutline("speed", 3), "0:0 25:0 50:1 100:1");
    EXPECT_EQ(Saved("speed").terms[3]->colour, MakeColour(0, 255, 255));
    EXPECT_NE(SavedRules().find("speed = I_slow"), std::string::npos);
}

TEST_F(EditorTest, EqualPeaksAreSortedByNameAndTheLastTermStays) {
    // Puts the peak of slow at 90 and that of fast at 50, the same as medium. Sorting must give
    // fast and medium by name and then slow, and the rules must still mean the same terms.
    StartWithVariant({{"(0.0, 1.0), (25.0, 1.0), (50.0, 0.0)", "(0.0, 0.0), (90.0, 1.0)"},
                      {"(50.0, 0.0), (75.0, 1.0), (100.0, 1.0)", "(50.0, 1.0), (100.0, 0.0)"}});
    const std::string rules = SavedRules();
    editor = OpenEditor("speed");
    list = editor[IDC_LVED_TERMLIST];
    editor.Command(IDM_SORTTERMS);
    EXPECT_EQ(list.Items(), (Texts{"fast", "medium", "slow"}));
    EXPECT_EQ(SavedRules(), rules);

    // Runs twice and leaves one term, which the next Delete refuses to remove.
    for (int count = 3; count > 1; --count) {
        Command(IDM_DELETE);
        AnswerBox(MBCAP_QUESTION, IDS_CONFIRM_DELETE_TERM, IDYES);
    }
    Command(IDM_DELETE);
    AnswerBox(MBCAP_INFORMATION, IDS_LAST_TERM_STAYS);
}

TEST_F(EditorTest, TermsAreAddedRenamedAndDeleted) {
    OpenSpeed();
    const std::string rules = SavedRules();
    list.Select(kSlow);
    editor[IDC_LVED_NEWINVERSE].Press();
    // Slow has to be selected again before a second inverse is asked for, which is then refused.
    list.Select(kSlow);
    editor[IDC_LVED_NEWINVERSE].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_LVED_INVERSE_EXISTS);

    editor[IDC_LVED_NEWTERM].Press();
    // Cancelling adds no term: the list below holds a single new one, term1.
    WaitForDialog()[IDCANCEL].Press();
    editor[IDC_LVED_NEWTERM].Press();
    WaitForDialog()[IDOK].Press();
    EXPECT_EQ(list.Items(), (Texts{"slow", "medium", "term1", "fast", "\xACslow"}));
    EXPECT_EQ(list.Selection(), 2);
    EXPECT_EQ(SavedRules(), rules);

    list.Select(kSlow);
    list.Focus();
    // Return in the list opens the properties of the selected term.
    PressKey(VK_RETURN);
    const Ui dialog = WaitForDialog(IDC_TERM_NAME);
    dialog[IDC_TERM_NAME].SetText("");
    EXPECT_FALSE(dialog[IDOK].IsEnabled());
    dialog[IDC_TERM_NAME].SetText("crawl");
    dialog[IDC_TERM_SSHAPE].Press();
    // 0.991 is just above the highest value allowed and 0.99 is accepted. The dialog stays open
    // after the warning.
    dialog[IDC_TERM_SPARAM].SetText("0.991");
    dialog[IDOK].Press();
    AnswerBox(MBCAP_WARNING, IDS_LVED_S_PARAMETER);
    dialog[IDC_TERM_SPARAM].SetText("0.99");
    dialog[IDOK].Press();
    EXPECT_EQ(Saved("speed").terms[kSlow]->shape, (TermShape{SHAPE_S, 0.99}));
    // Renaming a term renames its inverse as well. The string is split because the "c" would
    // otherwise count as part of the hexadecimal number.
    EXPECT_EQ(Saved("speed").terms.back()->name,
              "\xAC"
              "crawl");

    const std::string renamedRules = SavedRules();
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_CONFIRM_DELETE_TERM, IDYES);
    // The inverse goes with its term, so five become three. One undo brings back both of them and
    // their rules.
    EXPECT_EQ(list.Items(), (Texts{"medium", "term1", "fast"}));
    EXPECT_EQ(SavedRules().find("crawl"), std::string::npos);
    Command(IDM_UNDO);
    EXPECT_EQ(list.Items().size(), 5u);
    EXPECT_EQ(SavedRules(), renamedRules);
}

TEST_F(EditorTest, TermsAreSortedAndMadeStandard) {
    OpenSpeed();
    const std::string rules = SavedRules();
    // The right point goes first. Otherwise the peak would stop at 75, the old place of its
    // neighbour.
    for (const auto& [point, x] : {std::pair{3, "98"}, {2, "95"}}) {
        DefPoints(editor)[point].Click(kPointCentre);
        editor[IDC_LVED_POINTX].Enter(x);
    }
    editor[IDC_LVED_SORT].Press();
    // Medium now has its peak at 95, behind fast at 75.
    EXPECT_EQ(list.Items(), (Texts{"slow", "fast", "medium"}));
    EXPECT_EQ(SavedRules(), rules);

    editor[IDC_LVED_DISTRIBUTE].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_LVED_CONFIRM_DISTRIBUTE);
    // The second term is now fast. Its peak stays at 75, and its feet move to where its neighbours
    // are highest: 25 for the end of slow and 95 for medium.
    EXPECT_EQ(SavedOutline("speed", 1), "0:0 25:0 75:1 95:0 100:0");
}

TEST_F(EditorTest, TermsWithoutShapesArePlacedByHand) {
    StartWith();
    const std::string rules = SavedRules();
    editor = OpenIntermediateEditor("level");
    EXPECT_TRUE(DefPoints(editor).empty());
    EXPECT_FALSE(editor[IDC_LVED_SORT].IsEnabled());

    editor.Command(IDM_NEWTERM);
    Ui dialog = WaitForDialog(IDC_TERM_POSITION);
    // For a moment two entries have one text.
    dialog[IDC_TERM_NAME].SetText("low");
    // The third entry is "high", so the new term goes before it. Renaming it afterwards must
    // change its own entry and not the other "low".
    dialog[IDC_TERM_POSITION].Select(2);
    dialog[IDC_TERM_NAME].SetText("lower");
    EXPECT_EQ(dialog[IDC_TERM_POSITION].Items(), (Texts{"low", "lower", "high", "---- End Of List ----"}));
    dialog[IDOK].Press();

    editor[IDC_LVED_TERMLIST].Select(0);
    editor.Command(IDM_PROPERTIES);
    dialog = WaitForDialog(IDC_TERM_POSITION);
    dialog[IDC_TERM_POSITION].Focus();
    // End goes to the last entry, behind all terms, and Down must not lead any further.
    PressKey(VK_END);
    PressKey(VK_DOWN);
    dialog[IDOK].Press();
    EXPECT_EQ(editor[IDC_LVED_TERMLIST].Items(), (Texts{"lower", "high", "low"}));
    EXPECT_EQ(SavedRules(), rules);
}

TEST_F(EditorTest, AnAddonBringsTheLearningButton) {
    // Written before the program starts, so that the editor already has the button when it opens.
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", TestProgramFolder() + kAddonFile);
    OpenSpeed();
    EXPECT_EQ(editor[IDC_LVED_LEARN].Bounds().left, 270);
    EXPECT_EQ(editor[IDC_LVED_HELP].Bounds().left, 302);
    // The button switches: the first press opens the learning range of medium, the second closes
    // it.
    for (const bool open : {true, false}) {
        editor[IDC_LVED_LEARN].Press();
        EXPECT_EQ(Saved("speed").terms[kMedium]->learnRange.open, open);
    }
}

TEST_F(EditorTest, TheLearningRangeOfATermIsCheckedAndSaved) {
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", TestProgramFolder() + kAddonFile);
    OpenSpeed();
    editor.Command(IDM_LEARNTERM);
    Ui dialog = WaitForDialog(IDC_LEARN_OPEN);
    // A closed term offers the variable's range, which it takes only when the box is checked.
    EXPECT_FALSE(dialog[IDC_LEARN_OPEN].IsChecked());
    EXPECT_FALSE(dialog[IDC_LEARN_LOW].IsEnabled());
    EXPECT_EQ(dialog[IDC_LEARN_LOW].Text() + " " + dialog[IDC_LEARN_HIGH].Text(), "0 100");
    dialog[IDC_LEARN_OPEN].Press();
    EXPECT_TRUE(dialog[IDC_LEARN_HIGH].IsEnabled());

    // Equal limits, one below 0, one that isn't a number and one above 100. The focus goes to the
    // lower field even when the upper one is wrong.
    for (const auto& [low, high] : {std::pair{"40", "40"}, {"-1", "60"}, {"x", "60"}, {"40", "100.5"}}) {
        dialog[IDC_LEARN_LOW].SetText(low);
        dialog[IDC_LEARN_HIGH].SetText(high);
        dialog[IDOK].Press();
        AnswerBox(MBCAP_ERROR, IDS_ADDON_BAD_RANGE);
        EXPECT_EQ(GetDlgCtrlID(FocusedWindow()), IDC_LEARN_LOW) << low << " " << high;
    }
    // The title has no asterisk, so the refused input hasn't changed the project.
    EXPECT_FALSE(Frame().Text().ends_with('*'));
    Screenshot("Learning.Term", dialog);

    // Its help is the add-on's.
    const std::string browser = WriteWorkFile("BROWSER.BAT", "@echo %~1>" + WorkPath("URL.TXT") + "\r\n");
    WriteRegistryText(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "", '"' + browser + R"(" "%1")");
    dialog[IDC_LEARN_HELP].Press();
    WaitUntil("the browser", [] { return ReadWholeFile(WorkPath("URL.TXT")).value_or("").ends_with('\n'); });
    EXPECT_TRUE(Split(ReadWorkFile("URL.TXT"), "\r").at(0).ends_with("English\\ZUDUZED\\157.html"))
        << ReadWorkFile("URL.TXT");

    dialog[IDC_LEARN_LOW].SetText("20");
    dialog[IDC_LEARN_HIGH].SetText("60");
    dialog[IDOK].Press();

    const LearnRange saved = Saved("speed").terms[kMedium]->learnRange;
    EXPECT_TRUE(saved.open);
    EXPECT_EQ(saved.low, 20);
    EXPECT_EQ(saved.high, 60);
}

TEST_F(EditorTest, AllTermsStartWithTheRangeThatTheOpenTermsShare) {
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", TestProgramFolder() + kAddonFile);
    // Slow and medium are open. If both have (0, 10), the dialog starts with it; if they differ,
    // it starts with the full range of the variable, 0 to 100.
    const std::pair<std::string, std::string> cases[] = {{"(0, 10)", "10"}, {"(0, 20)", "100"}};
    for (const auto& [second, expectedHigh] : cases) {
        StartWithVariant({{"(50.0, 0.0), (100.0, 0.0);", "(50.0, 0.0), (100.0, 0.0) : OPEN (0, 10);"},
                          {"(75.0, 0.0), (100.0, 0.0);", "(75.0, 0.0), (100.0, 0.0) : OPEN " + second + ";"}});
        editor = OpenEditor("speed");
        editor.Command(IDM_LEARNALLTERMS);
        const Ui dialog = WaitForDialog(IDC_LEARN_OPEN);
        EXPECT_TRUE(dialog[IDC_LEARN_OPEN].IsChecked());
        EXPECT_EQ(dialog[IDC_LEARN_LOW].Text() + " " + dialog[IDC_LEARN_HIGH].Text(), "0 " + expectedHigh);
        dialog[IDC_LEARN_HIGH].SetText("30");
        dialog[IDOK].Press();
        // Fast was closed before and must get the new limit as well.
        for (const auto& term : Saved("speed").terms)
            EXPECT_EQ(term->learnRange.high, 30) << term->name;
        // The next round starts the program again with another project.
        Quit();
    }
}

TEST_F(EditorTest, OnlyAVariableWithAnInterfaceLearnsAndTheDialogsSpeakGerman) {
    WriteRegistryText(HKEY_LOCAL_MACHINE, kProfileKey, "Add-on Library", TestProgramFolder() + kAddonFile);
    Start({.project = CopyIn(kPlant), .language = Language::German});
    const Ui level = OpenIntermediateEditor("level");
    for (const int command : {IDM_LEARNTERM, IDM_LEARNALLTERMS}) {
        level.Command(command);
        const Ui dialog = WaitForDialog(IDC_LEARN_OPEN);
        Screenshot(command == IDM_LEARNTERM ? "Learning.TermGerman" : "Learning.AllTermsGerman", dialog);
        // Level has no interface, so OK is refused for one term and for all of them. The dialog
        // stays open and has to be cancelled.
        dialog[IDC_LEARN_OPEN].SetChecked(true);
        dialog[IDOK].Press();
        AnswerBox(MBCAP_INFORMATION, IDS_LEARNING_NEEDS_INTERFACE);
        dialog[IDCANCEL].Press();
    }
    EXPECT_FALSE(Frame().Text().ends_with('*'));
}

TEST_F(EditorTest, ListAndToolBarGiveTheirRoomToThePlot) {
    OpenSpeed();
    const RECT whole = plot.Bounds();
    editor[IDC_LVED_SHOWLIST].Press();
    Command(IDM_TBVAREDIT);
    EXPECT_FALSE(list.IsVisible() || editor[IDC_LVED_SHOWLIST].IsVisible());
    // The plot now reaches into the place of the hidden list.
    EXPECT_LT(plot.Bounds().left, list.Bounds().right);
    // Without the tool bar the plot begins 33 pixels higher.
    EXPECT_EQ(plot.Bounds().top, whole.top - 33);

    Command(IDM_TBVAREDIT);
    editor.Command(IDM_TERMLIST);
    const RECT restored = plot.Bounds();
    EXPECT_TRUE(EqualRect(&restored, &whole));

    // The list stays hidden when the editor is closed and opened again, so the focus starts on the
    // button for the next term.
    editor.Command(IDM_TERMLIST);
    editor.Post(WM_CLOSE);
    editor.WaitUntilGone();
    OpenEditor("speed");
    EXPECT_EQ(GetDlgCtrlID(FocusedWindow()), IDC_LVED_NEXTTERM);
}

}  // namespace
}  // namespace qv::test
