#include <set>
#include <string>
#include <tuple>

#include "platform/win/geometry.h"
#include "platform/win/window.h"
#include "system/plots/plots_test.h"

namespace qv::test {
namespace {

TEST_F(PlotTest, ATransferPlotMapsTheOutputOverTwoInputsAndAClickSetsBoth) {
    LinearProject project;
    project.Input("A", 10).Input("B", 10).Output("Z", 10).Follow("Z", {"A", "B"}, {"low", "high"});
    Debug(project);
    Command(IDM_TRPLOT);
    const Ui plot = Transfer();
    EXPECT_EQ(plot.Text(), "Transfer Plot - 1");
    const Ui dialog = Dialog(plot);
    EXPECT_EQ(dialog[IDC_TR_X].Text(), "A");
    EXPECT_EQ(dialog[IDC_TR_Y].Text(), "B");
    EXPECT_EQ(dialog[IDC_TR_OUTPUT].Text(), "Z");
    EXPECT_EQ(dialog[IDC_TR_STEP].Text(), "2 %");
    Screenshot("trplot_first");

    const Ui map = dialog[IDC_TR_MAP];
    EXPECT_FALSE(PointsOf(map, RGB(0xFF, 0xFF, 0x8C)).empty()) << "the lowest colour";
    EXPECT_FALSE(PointsOf(map, RGB(0x8A, 0x00, 0x00)).empty()) << "the highest colour";
    EXPECT_FALSE(PointsOf(map, RGB(0, 0, 0)).empty()) << "where no rule fires";

    // While the button is down the cross-hair is off the map; it comes back where the button comes up.
    constexpr COLORREF kCross = RGB(0, 0, 255);
    EXPECT_FALSE(PointsOf(map, kCross).empty());
    const RECT area = ClientRect(map);
    const LPARAM at = MAKELPARAM(Width(area) * 3 / 4, Height(area) / 2);
    map.Post(WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_TRUE(PointsOf(map, kCross).empty());
    map.Post(WM_LBUTTONUP, 0, at);
    EXPECT_FALSE(PointsOf(map, kCross).empty());
    EXPECT_NEAR(std::stod(Shown(IDC_WATCH_INPUTS, 0)), 7.5, 0.1);
    EXPECT_NEAR(std::stod(Shown(IDC_WATCH_INPUTS, 1)), 5, 0.1);

    Command(IDM_TRPLOTTRACE);
    EXPECT_FALSE(dialog[IDC_TR_PROFILE_X].IsVisible());
    EXPECT_FALSE(dialog[IDC_TR_PROFILE_Y].IsVisible());
    Screenshot("trplot_trace");
}

TEST_F(PlotTest, TheClickThatBringsAPlotToTheFrontSetsNothing) {
    Debug();
    Command(IDM_TRPLOT);
    const Ui map = Dialog(Transfer())[IDC_TR_MAP];
    Command(IDM_PLOT3D);
    PlaceWindow(Plot3d(), {420, 260, 820, 560});
    const RECT area = ClientRect(map);
    map.Click({Width(area) / 2, Height(area) / 2});
    EXPECT_EQ(Frame().Child("MDIClient").Send(WM_MDIGETACTIVE), reinterpret_cast<LRESULT>(HWND(Transfer())));
    EXPECT_EQ(Shown(IDC_WATCH_INPUTS, 0), "1.0000");
    map.Click({Width(area) / 2, Height(area) / 2});
    EXPECT_NEAR(std::stod(Shown(IDC_WATCH_INPUTS, 0)), 5, 0.1);
}

TEST_F(PlotTest, TheTransferPlotsSelectorsTakeASecondRowInANarrowWindow) {
    Debug();
    Command(IDM_TRPLOT);
    const Ui dialog = Dialog(Transfer());
    EXPECT_GT(dialog[IDC_TR_OUTPUT].Bounds().top, dialog[IDC_TR_X].Bounds().top);
    PlaceWindow(Frame(), {0, 0, 1270, 900});
    Transfer().Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    Program::Current().Settle();
    EXPECT_EQ(dialog[IDC_TR_OUTPUT].Bounds().top, dialog[IDC_TR_X].Bounds().top);
    Screenshot("trplot_wide");
    const RECT withBars = dialog[IDC_TR_MAP].Bounds();
    Command(IDM_TBTRPLOT);
    Transfer().Command(IDM_TRPLOTSELECTORS);
    EXPECT_FALSE(dialog[IDC_TR_X].IsVisible());
    EXPECT_LT(dialog[IDC_TR_MAP].Bounds().top, withBars.top) << "the map takes the room of the bars";
    Screenshot("trplot_bare");
}

// Cells of 2 % of the ranges make 50 columns, of 3 % 34, the last of them cut by the edge. Z follows A alone, so that
// along a line the colour changes only where a cell ends, and the last cell reaches the right edge.
TEST_F(PlotTest, TheTransferCellsTileTheMapToItsEdge) {
    LinearProject project;
    project.Input("A", 10).Input("B", 10).Output("Z", 10).Follow("Z", {"A"});
    Debug(project);
    Command(IDM_TRPLOT);
    const Ui dialog = Dialog(Transfer());
    const Ui map = dialog[IDC_TR_MAP];
    // Z does not reach below zero: its profiles show no lines.
    EXPECT_TRUE(PointsOf(dialog[IDC_TR_PROFILE_X], RGB(0, 0, 255)).empty());
    for (const auto& [entry, step, cells] : {std::tuple{1, 2.0, 50}, std::tuple{2, 3.0, 34}}) {
        dialog[IDC_TR_STEP].Select(entry);
        const RECT client = ClientRect(map);
        const RECT window = WindowRect(map);
        const POINT origin = ToScreen(map, {0, 0});
        const int width = Width(window);
        const std::vector<COLORREF> pixels = Pixels(map);
        const int y = origin.y - window.top + Height(client) / 2;
        const auto at = [&](int x) { return pixels[static_cast<size_t>(y * width + origin.x - window.left + x)]; };
        const double cell = Width(client) * step / 100;
        std::set<int> ends;
        for (int k = 1; k < cells; ++k)
            ends.insert(static_cast<int>(k * cell));
        // The blue line of the cross at the inputs' values is passed over.
        constexpr COLORREF kCross = RGB(0, 0, 255);
        int changes = 0;
        COLORREF before = at(0);
        for (int x = 1; x < Width(client); ++x) {
            if (at(x) == kCross)
                continue;
            if (at(x) != before) {
                EXPECT_TRUE(ends.contains(x)) << step << " % at " << x;
                ++changes;
            }
            before = at(x);
        }
        EXPECT_GE(changes, 10) << step;
        EXPECT_EQ(at(Width(client) - 1), at(static_cast<int>((cells - 1) * cell))) << step;
    }
}

// Z follows A alone, from 0 to 10 in a range from -10 to 10. The upper profile rises to the highest colour at the right
// end; and as the range reaches below zero, both profiles show the output's zero and where the cross-hair stands.
TEST_F(PlotTest, TheProfilesShowTheOutputAlongTheCrossHair) {
    LinearProject project;
    project.Input("A", 10).Input("B", 10).Output("Z", 10).Follow("Z", {"A"});
    const std::string text = ReplaceAll(project.Text(), "NAME = Z; BASEVAR = Units;\nLVRANGE = MIN(0.0)",
                                        "NAME = Z; BASEVAR = Units;\nLVRANGE = MIN(-10.0)");
    ASSERT_NE(text, project.Text());
    Start({.project = WriteWorkFile("DEMO.QVL", text)});
    Command(IDM_DEBUGINTERACTIVE);
    Command(IDM_TRPLOT);
    const Ui dialog = Dialog(Transfer());
    for (const int pane : {IDC_TR_PROFILE_X, IDC_TR_PROFILE_Y}) {
        EXPECT_FALSE(PointsOf(dialog[pane], RGB(0, 0, 0)).empty()) << pane;
        EXPECT_FALSE(PointsOf(dialog[pane], RGB(0, 0, 255)).empty()) << pane;
    }
    const RECT upper = WindowRect(dialog[IDC_TR_PROFILE_X]);
    const std::vector<POINT> highest = PointsOf(dialog[IDC_TR_PROFILE_X], RGB(0x8A, 0x00, 0x00));
    ASSERT_FALSE(highest.empty());
    EXPECT_GT(highest.front().x, upper.left + Width(upper) * 3 / 4);
    Screenshot("trplot_profiles", Transfer());
}

TEST_F(PlotTest, TheTransferPlotSpeaksGerman) {
    Debug(TwoInputs(), Language::German);
    Command(IDM_TRPLOT);
    EXPECT_EQ(Transfer().Text(), "Kennfeld - 1");
    Screenshot("trplot_german");
}

}  // namespace
}  // namespace qv::test
