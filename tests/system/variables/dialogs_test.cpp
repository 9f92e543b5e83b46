/*
 * Works through the two ways of setting a variable's properties: the sheet for an existing
 * variable and the wizard, which makes a new one or lays out its terms. The tests fill in fields,
 * answer the boxes that come up and then check the saved project, mostly as the outline of a term
 * in x:y pairs. Wrong input must leave the dialog open, so many tests go on in the same window
 * after a warning. Undo is used to show that one confirmed dialog is one step.
 */
#include "system/variables/fixture.h"

#include <commctrl.h>

#include "resources/ids/project_file.h"
#include "resources/ids/project_wizards.h"

namespace qv::test {
namespace {

using SheetTest = VariablesTest;

class WizardTest : public VariablesTest {
protected:
    // The new interface follows the mouse until it is dropped.
    void Finish(Ui wizard) const {
        wizard[IDC_LVWIZ_FINISH].Press();
        wizard.WaitUntilGone();
        // The wizard must be gone first, as the key is meant for the new interface.
        PressKey(VK_RETURN);
    }

    // Whether a term's line comes near the top of the preview, at that share of the range.
    static bool PreviewHasPeak(Ui wizard, double share) {
        // The range is drawn with 20 pixels free on either side. In a preview 240 wide, the share
        // 0.25 is at 20 + 0.25 * 200 = 70. The search goes 6 pixels to both sides of it, because
        // the drawn line may be slightly off.
        const Ui preview = wizard[IDC_LVTERMS_PREVIEW];
        const LONG centre = 20 + std::lround(share * (Width(preview.Bounds()) - 40));
        for (LONG x = centre - 6; x <= centre + 6; ++x)
            if (ScreenColour(preview, {x, 15}) == RGB(255, 255, 0))
                return true;
        return false;
    }
};

TEST_F(SheetTest, GivesAndTakesAnInterface) {
    StartWith();
    const auto interfaces = [this] { return Frame().All("Quorvel_interface").size(); };
    Ui sheet = OpenVariableSheet("Intermediates/level");
    sheet[IDC_LVNAME_OUTPUT].Press();
    sheet[IDCANCEL].Press();
    // A cancelled sheet leaves no step to undo, though the kind was changed in it.
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));

    sheet = OpenVariableSheet("Intermediates/level");
    sheet[IDC_LVNAME_OUTPUT].Press();
    sheet[IDC_LVNAME_PARAM].SetText("port 7");
    sheet.ShowPage(2);
    sheet[IDC_LVTEXT_COMMENT].SetText("In the tank.");
    sheet[IDOK].Press();
    // Drops the new interface, as at the end of the wizard.
    PressKey(VK_RETURN);
    EXPECT_EQ(interfaces(), 3u);
    const LingVar& level = Saved("level");
    EXPECT_EQ(level.method, ITFC_OUT_COM);
    EXPECT_EQ(level.paramStr, "port 7");
    EXPECT_EQ(Trim(level.comment), "In the tank.");

    // The editor stays open through the changes that follow: its title must follow the name, and
    // its value field is there only while the variable has an interface.
    const Ui editor = OpenEditor("level");
    sheet = OpenVariableSheet("Outputs/level");
    sheet[IDC_LVNAME_NAME].SetText("stage");
    sheet[IDC_LVNAME_NONE].Press();
    sheet[IDOK].Press();
    EXPECT_EQ(interfaces(), 2u);
    EXPECT_EQ(editor.Text(), "stage");
    EXPECT_FALSE(editor[IDC_LVED_VALUE].IsVisible());

    // One step brings back both the name and the interface.
    Command(IDM_UNDO);
    EXPECT_EQ(interfaces(), 3u);
    EXPECT_EQ(editor.Text(), "level");
    EXPECT_TRUE(editor[IDC_LVED_VALUE].IsVisible());
}

TEST_F(SheetTest, ConfirmingChangesNothingThatWasNotTouched) {
    StartWithVariant({{"MIN(0.0)", "MIN(-1234567.0)"}});
    // The option gives the inputs a method for which the sheet has no line.
    Command(CMD_OPTIONS);
    const Ui options = WaitForDialog(IDC_OPT_FAST_CMBF);
    options[IDC_OPT_FAST_CMBF].SetChecked(true);
    options[IDOK].Press();

    const Ui sheet = OpenVariableSheet("Inputs/speed");
    // No line is selected, and confirming must not put a listed method in place of the variable's
    // own.
    EXPECT_EQ(sheet[IDC_LVNAME_METHOD].Selection(), -1);
    sheet.ShowPage(1);
    // The field shows six digits. Were its text read back on OK, the minimum would become
    // -1234570, so an untouched field must leave the stored number alone.
    EXPECT_EQ(sheet[IDC_LVRANGE_MIN].Text(), "-1.23457e+06");
    sheet[IDOK].Press();
    EXPECT_EQ(Saved("speed").min, -1234567);
    EXPECT_NE(ReadWorkFile("PLANT.QVL").find("(speed, FCMBF)"), std::string::npos);
}

TEST_F(SheetTest, TermsAreStretchedWithTheRangeOrKeepTheirValues) {
    StartWith();
    const Ui editor = OpenEditor("speed");
    // Leaves the sheet open for the caller. The focus goes to another field last, so that the new
    // maximum counts as entered before the caller looks at the sheet.
    const auto changeMax = [&](const char* max, bool keep) {
        editor.Command(IDM_LVRANGE);
        const Ui sheet = WaitForDialog(IDC_LVRANGE_MAX);
        sheet[IDC_LVRANGE_MAX].SetText(max);
        sheet[IDC_LVRANGE_KEEPTERMS].SetChecked(keep);
        sheet[IDC_LVRANGE_DEFAULT].Focus();
        return sheet;
    };

    Ui sheet = changeMax("200", false);
    EXPECT_EQ(sheet.Child("SysTabControl32").Send(TCM_GETITEMCOUNT), 2);
    EXPECT_EQ(sheet[IDC_LVGRID_X].Text(), "20");
    sheet[IDOK].Press();
    // Doubling the range doubles each x: the peak goes from 50 to 100.
    EXPECT_EQ(SavedOutline("speed", 1), "0:0 50:0 100:1 150:0 200:0");
    Command(IDM_UNDO);

    changeMax("200", true)[IDOK].Press();
    // The points keep their values, and one more at 200 carries the last degree to the new end.
    EXPECT_EQ(SavedOutline("speed", 1), "0:0 25:0 50:1 75:0 100:0 200:0");

    // Cancelling the question returns to the sheet, where the maximum can be changed again.
    sheet = changeMax("2000", true);
    sheet[IDOK].Press();
    AnswerBox(MBCAP_QUESTION, IDS_LVPROP_MUCH_WIDER, IDCANCEL);
    sheet[IDC_LVRANGE_MAX].SetText("20");
    sheet[IDOK].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_LVPROP_NARROWER);
    // Here the terms are stretched although they were to be kept. From 200 to 20 is a tenth, so 25
    // becomes 2.5 and the peak at 50 becomes 5.
    EXPECT_EQ(SavedOutline("speed", 1), "0:0 2.5:0 5:1 7.5:0 10:0 20:0");
}

TEST_F(SheetTest, TheRangePageStaysUntilItsFieldsAreRight) {
    StartWith();
    const Ui editor = OpenEditor("speed");
    editor[IDC_LVED_GRID].Press();
    const Ui sheet = WaitForDialog(IDC_LVGRID_X);
    // The grid button leads straight to the grid's field on the range page.
    EXPECT_EQ(GetDlgCtrlID(FocusedWindow()), IDC_LVGRID_X);

    sheet[IDC_LVRANGE_MIN].Focus();
    sheet[IDC_LVRANGE_MIN].SetText("150");
    // The order of the limits is checked on leaving the field: 150 is above the maximum of 100,
    // and the old 0 comes back.
    PressKey(VK_TAB);
    AnswerBox(MBCAP_WARNING, IDS_LVPROP_RANGE_ORDER);
    EXPECT_EQ(sheet[IDC_LVRANGE_MIN].Text(), "0");

    // The span of the codes is checked on OK. This time the wrong text stays and gets the focus,
    // so the test has to put it right with the button.
    sheet[IDC_LVRANGE_MAXCODE].SetText("30");
    sheet[IDOK].Press();
    AnswerBox(MBCAP_WARNING, IDS_LVPROP_CODE_SPAN);
    EXPECT_EQ(GetDlgCtrlID(FocusedWindow()), IDC_LVRANGE_MAXCODE);
    sheet[IDC_LVRANGE_HIGHESTCODE].Press();

    sheet[IDC_LVGRID_X].SetText("0");
    // A step of 0 gives an endless count in the field and is refused on OK.
    EXPECT_EQ(sheet[IDC_LVGRID_XCOUNT].Text(), "inf");
    sheet[IDOK].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_LVPROP_GRID_LIMITS);
    sheet[IDC_LVGRID_X].SetText("0.0031");
    sheet[IDOK].Press();
    // 0.0031 is accepted, but it is saved as 0.004.
    EXPECT_DOUBLE_EQ(Saved("speed").xGrid, 0.004);
}

TEST_F(SheetTest, UnderGermanSettingsTheCommaIsTheDecimalPoint) {
    StartWith(kPlant, Language::German);
    OpenEditor("speed")[IDC_LVED_GRID].Press();
    const Ui sheet = WaitForDialog(IDC_LVGRID_X);
    sheet[IDC_LVRANGE_DEFAULT].SetText("");
    TypeText("12,5");
    // The comma turns into a point in the field. The saved 12.5 shows that the number wasn't cut
    // off at the comma.
    EXPECT_EQ(sheet[IDC_LVRANGE_DEFAULT].Text(), "12.5");
    Screenshot("range_comma_de", sheet);
    sheet[IDOK].Press();
    EXPECT_DOUBLE_EQ(Saved("speed").defaultOutput, 12.5);
}

TEST_F(SheetTest, AGridThatCostsPointsCanBeTakenBack) {
    StartWith();
    OpenEditor("speed")[IDC_LVED_GRID].Press();
    const Ui sheet = WaitForDialog(IDC_LVGRID_X);
    sheet[IDC_LVGRID_X].SetText("50");
    sheet[IDC_LVGRID_SNAP].SetChecked(true);
    sheet[IDOK].Press();
    AnswerBox(MBCAP_INFORMATION, IDS_LVPROP_POINTS_LOST, IDNO);
    EXPECT_EQ(SavedOutline("speed", 1), "0:0 25:0 50:1 75:0 100:0");
    // The answer No takes back the snapping along with the grid, even though OK was pressed.
    EXPECT_FALSE(Saved("speed").snapToGrid);
}

TEST_F(WizardTest, CreatesAnInputStepByStep) {
    StartWith();
    Command(IDM_NEWLV);
    const Ui wizard = WaitForDialog(IDC_LVWIZ_NEXT);
    EXPECT_EQ(wizard[IDC_LVNAME_NAME].Text(), "var1");
    EXPECT_FALSE(wizard[IDC_LVWIZ_BACK].IsEnabled());
    wizard[IDC_LVWIZ_NEXT].Press();

    // With the minimum at 0 this range is empty, and Next stays on the page. The same happens
    // below with a lowest code that isn't under the highest.
    wizard[IDC_LVRANGE_MAX].SetText("0");
    wizard[IDC_LVWIZ_NEXT].Press();
    AnswerBox(MBCAP_WARNING, IDS_WIZ_EMPTY_RANGE);
    wizard[IDC_LVRANGE_MAX].SetText("100");
    wizard[IDC_LVRANGE_MINCODE].SetText("65535");
    wizard[IDC_LVWIZ_NEXT].Press();
    AnswerBox(MBCAP_WARNING, IDS_LVPROP_CODE_ORDER);
    wizard[IDC_LVRANGE_LOWESTCODE].Press();
    wizard[IDC_LVWIZ_NEXT].Press();

    wizard[IDC_LVTERMS_COUNT].SetText("9e9");
    // The number is checked on leaving the field, and the proposal of 3 returns.
    PressKey(VK_TAB);
    AnswerBox(MBCAP_WARNING, IDS_WIZ_TERM_COUNT);
    EXPECT_EQ(wizard[IDC_LVTERMS_COUNT].Text(), "3");
    wizard[IDC_LVTERMS_COUNT].SetText("5");
    wizard[IDC_LVTERMS_MARGINBAR].Focus();
    // At the lowest margin five peaks stand evenly at 0, 25, 50, 75 and 100 percent, so the second
    // is at 0.25.
    PressKey(VK_HOME);
    EXPECT_TRUE(PreviewHasPeak(wizard, 0.25));
    wizard[IDC_LVTERMS_ONESIDED].Press();
    wizard[IDC_LVTERMS_DISTORTIONBAR].Focus();
    for (int page = 0; page < 12; ++page)
        PressKey(VK_NEXT);
    EXPECT_EQ(wizard[IDC_LVTERMS_DISTORTION].Text(), "100");
    EXPECT_TRUE(PreviewHasPeak(wizard, 0.8));
    EXPECT_FALSE(PreviewHasPeak(wizard, 0.25));
    Finish(wizard);

    // At full one-sided distortion each gap is half the one before it: 53.3, 26.7, 13.3 and 6.7.
    // This puts the peaks at 0, 53.3, 80, 93.3 and 100. The middle term has its peak at 80 and its
    // feet under the peaks of its neighbours.
    EXPECT_EQ(SavedOutline("var1", 2), "0:0 53.3:0 80:1 93.3:0 100:0");
    EXPECT_EQ(OpenEditor("var1")[IDC_LVED_TERMLIST].Items(), (Texts{"very_low", "low", "medium", "high", "very_high"}));
}

TEST_F(WizardTest, ItsProposalsMakeAUsableVariable) {
    Start();
    // Accepts the first page as it stands, twice, so that names and colours must differ by
    // themselves.
    for (int count = 0; count < 2; ++count) {
        Command(IDM_NEWLV);
        Finish(WaitForDialog(IDC_LVWIZ_NEXT));
    }
    EXPECT_EQ(ProjectTree(Frame()).Children("Inputs"), (Texts{"var1", "var2"}));
    EXPECT_EQ(Frame().All("Quorvel_interface").size(), 2u);
    SaveAs("NEW.QVL");
    EXPECT_EQ(SavedOutline("var1", 1), "0:0 0.25:0 0.5:1 0.75:0 1:0");
    const LingVar& first = Saved("var1");
    EXPECT_EQ(first.kind, ITFC_KIND_INPUT);
    EXPECT_EQ(first.baseVar, "Units");
    EXPECT_DOUBLE_EQ(first.xGrid, 0.1);
    EXPECT_EQ(first.colour, MakeColour(255, 0, 0));
    EXPECT_EQ(Saved("var2").colour, MakeColour(0, 128, 0));
}

TEST_F(WizardTest, TheMethodDecidesOnPagesAndTerms) {
    const struct {
        int kind;
        int method;
        std::vector<int> pages;  // after the first, each by one of its fields
        // The number of terms that the saved variable should have.
        size_t terms;
    } cases[] = {
        {IDC_LVNAME_INPUT, IDS_METHOD_FUZZY, {IDC_LVTERMS_COUNT, IDC_LVTEXT_COMMENT}, 3},
        {IDC_LVNAME_INPUT, IDS_METHOD_DISPLAY, {IDC_LVRANGE_MIN, IDC_LVTEXT_COMMENT}, 1},
        {IDC_LVNAME_OUTPUT, IDS_METHOD_FORCE, {IDC_LVRANGE_MIN, IDC_LVTEXT_COMMENT}, 0},
    };
    StartWith();
    for (const auto& [kind, method, pages, terms] : cases) {
        Command(IDM_NEWLV);
        const Ui wizard = WaitForDialog(IDC_LVWIZ_NEXT);
        const std::string name = wizard[IDC_LVNAME_NAME].Text();
        wizard[kind].Press();
        const Texts methods = wizard[IDC_LVNAME_METHOD].Items();
        // Looks the method up by its text, since its place in the list can depend on the kind
        // chosen just before.
        wizard[IDC_LVNAME_METHOD].Select(std::ranges::find(methods, ResourceText(method)) - methods.begin());
        for (const int field : pages) {
            wizard[IDC_LVWIZ_NEXT].Press();
            EXPECT_TRUE(wizard[field].IsVisible()) << name << " " << field;
        }
        Finish(wizard);
        EXPECT_EQ(Saved(name).terms.size(), terms);
    }
    // The second case made var2, whose single term has this name.
    EXPECT_EQ(Saved("var2").terms.at(0)->name, "dummy");
}

TEST_F(WizardTest, CopiesAVariable) {
    StartWith();
    ProjectTree(Frame()).Select("Inputs/speed");
    Command(IDM_COPYLV);
    const Ui wizard = WaitForDialog(IDC_LVWIZ_NEXT);
    // A copy can't be made into an output here.
    EXPECT_FALSE(wizard[IDC_LVNAME_OUTPUT].IsEnabled());
    Finish(wizard);
    EXPECT_EQ(SavedOutline("speed_", 1), "0:0 25:0 50:1 75:0 100:0");
}

TEST_F(WizardTest, LaysExistingTermsOutAnew) {
    StartWith();
    const Ui editor = OpenEditor("speed");
    editor[IDC_LVED_WIZARD].Press();
    const Ui wizard = WaitForDialog(IDC_LVWIZ_NEXT);
    EXPECT_FALSE(wizard[IDC_LVTERMS_COUNT].IsEnabled());
    wizard[IDC_LVTERMS_TRIANGLES].Press();
    wizard[IDC_LVTERMS_MARGIN].SetText("40");
    // Doesn't use Finish, because no new interface has to be dropped.
    wizard[IDC_LVWIZ_FINISH].Press();
    EXPECT_EQ(editor[IDC_LVED_TERMLIST].Items(), (Texts{"slow", "medium", "fast"}));
    // Slow loses its flat start and becomes a triangle with its peak at 10. A single undo must
    // bring the old shape back.
    EXPECT_EQ(SavedOutline("speed", 0), "0:0 10:1 50:0 100:0");

    Command(IDM_UNDO);
    EXPECT_EQ(SavedOutline("speed", 0), "0:1 25:1 50:0 100:0");
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));
}

}  // namespace
}  // namespace qv::test
