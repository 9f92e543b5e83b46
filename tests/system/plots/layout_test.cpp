/*
 * Saves a project's plots with their settings, starts the program again and checks what comes
 * back. Each test runs the program twice on one work folder: the first run saves the open plots to
 * DEMO.CFG and quits, the second opens DEMO.QVL and restores them. Between the runs a test may
 * rewrite either file to see how the second run copes.
 */
#include "base/text.h"
#include "system/plots/plots_test.h"

namespace qv::test {
namespace {

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& keyword) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(text, "\r\n")) {
        if (line.starts_with(keyword))
            lines.push_back(line);
    }
    return lines;
}

TEST_F(PlotTest, TheLayoutFileKeepsThePlotsAndTheirViews) {
    Debug();
    Command(IDM_PLOT3D);
    const Ui surface = Dialog(Plot3d());
    surface[IDC_3D_STEP].Select(5);
    surface[IDC_3D_LEFT].Press();
    surface[IDC_3D_SCHEME].Press();
    surface[IDC_3D_INVERT].Press();
    Command(IDM_TRPLOT);
    Transfer().Command(IDM_TRPLOTPANES);
    Dialog(Transfer())[IDC_TR_STEP].Select(4);
    Command(IDM_SAVE);

    const std::string layout = ReadWorkFile("DEMO.CFG");
    const std::vector<std::string> plots3d = LinesStartingWith(layout, "3DPLOT");
    ASSERT_EQ(plots3d.size(), 1u) << layout;
    // The tail holds the step of 20 %, the variables and, after two more values, scheme 1,
    // quadrant 1, tilt 60, azimuth 35 and 1 for inverted. The one press of the left button turned
    // the plot by 10, from 25 to 35.
    EXPECT_TRUE(plots3d[0].ends_with("20.00  A  B  Z  1  1  1  1  60  35  1")) << plots3d[0];
    const std::vector<std::string> transfers = LinesStartingWith(layout, "TRPLOT");
    ASSERT_EQ(transfers.size(), 1u) << layout;
    EXPECT_TRUE(transfers[0].ends_with(" 1 10.00  10.00  A  B  Z")) << transfers[0];
    Quit();

    Start({.project = WorkPath("DEMO.QVL")});
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_EQ(Dialog(Plot3d())[IDC_3D_STEP].Text(), "20 %");
    EXPECT_EQ(Dialog(Transfer())[IDC_TR_STEP].Text(), "10 %");
    EXPECT_FALSE(Dialog(Transfer())[IDC_TR_PROFILE_X].IsVisible());
    Screenshot("plots_restored");
    Command(IDM_SAVE);
    // Saving what was just restored must give the same line, so no setting is lost or changed on
    // the way.
    EXPECT_EQ(LinesStartingWith(ReadWorkFile("DEMO.CFG"), "3DPLOT"), plots3d);
}

TEST_F(PlotTest, StoredViewsOffTheirStepsAreMovedOntoThem) {
    Debug();
    Command(IDM_PLOT3D);
    Command(IDM_TRPLOT);
    Command(IDM_SAVE);
    Quit();
    std::string layout = ReadWorkFile("DEMO.CFG");
    const std::string plot3d = LinesStartingWith(layout, "3DPLOT").at(0);
    const std::string transfer = LinesStartingWith(layout, "TRPLOT").at(0);
    // Step 3.3, scheme 6, quadrant 4, tilt 89 and azimuth 86; a transfer step of 4.
    layout = ReplaceAll(layout, plot3d, plot3d.substr(0, plot3d.find("5.00")) + "3.30  A  B  Z  1  1  6  4  89  86  0");
    layout = ReplaceAll(layout, transfer, ReplaceAll(transfer, "2.00", "4.00"));
    WriteWorkFile("DEMO.CFG", layout);

    Start({.project = WorkPath("DEMO.QVL")});
    Command(IDM_DEBUGINTERACTIVE);
    const Ui surface = Dialog(Plot3d());
    EXPECT_EQ(surface[IDC_3D_STEP].Text(), "5 %");
    EXPECT_EQ(Dialog(Transfer())[IDC_TR_STEP].Text(), "2 %");
    // Turning on from 85 reaches the next quadrant instead of turning for ever.
    surface[IDC_3D_LEFT].Press();
    Command(IDM_SAVE);
    // Reading moved tilt 89 to 90 and azimuth 86 to 85. The turn of 10 then reaches 95, which is 5
    // in the next quadrant, and quadrant 4 is followed by 1.
    EXPECT_TRUE(LinesStartingWith(ReadWorkFile("DEMO.CFG"), "3DPLOT").at(0).ends_with("6  1  90  5  0"));
}

TEST_F(PlotTest, AStoredPlotOfAVariableThatNoLongerFitsIsLeftOut) {
    Debug();
    Command(IDM_PLOT3D);
    Command(IDM_SAVE);
    Quit();
    LinearProject project;
    project.Input("A", 10, "FUZZY").Input("B", 10).Output("Z", 10).Follow("Z", {"A", "B"});
    // Only the project is replaced: DEMO.CFG still names A as an axis, but A is now a fuzzy input,
    // which a 3D plot cannot take.
    WriteWorkFile("DEMO.QVL", project.Text());
    Start({.project = WorkPath("DEMO.QVL")});
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_TRUE(Frame().All("Quorvel_3dplot").empty());
}

}  // namespace
}  // namespace qv::test
