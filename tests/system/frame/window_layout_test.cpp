/*
 * Checks that the arrangement of the windows is written to a CFG file beside the project on saving
 * and is put back later. The tests place windows, save, quit and start again with the same
 * project, then compare the bounds. Others cover the arrange command, a layout that cannot be
 * written and layouts that are damaged or do not fit the project.
 */
#include "base/text.h"
#include "system/frame/frame_test.h"

namespace qv::test {
namespace {

using WindowLayouts = FrameTest;

// Constant references let a test pass the expected bounds as a braced list of left, top, right and
// bottom.
bool Same(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b);
}

TEST_F(WindowLayouts, SavingAndReopeningRestoresTheEditors) {
    StartWithCrane();
    Command(IDM_ARRANGEINPUTS);
    const RECT place{30, 120, 560, 400};
    PlaceWindow(Frame().Child("Quorvel_editlv", "Distance"), place);
    Frame().Child("Quorvel_editlv", "Sway").Post(WM_SYSCOMMAND, SC_MINIMIZE);
    PlaceWindow(Frame(), {20, 30, 920, 680});
    Command(IDM_SHOWTREE);
    Command(IDM_SAVE);

    const std::vector<std::string> lines = Split(ReadWorkFile("CRANE.CFG"), "\r\n");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "[WINDOWPOSITION]");
    // The file holds position and size, while RECT holds edges: 920 - 20 gives the width 900 and
    // 680 - 30 the height 650.
    EXPECT_EQ(lines[1], "QV          20    30   900   650");
    EXPECT_TRUE(lines[2].starts_with("PROJECT "));
    // The tree was switched off before the save, and the 0 at the end records that.
    EXPECT_TRUE(lines[3].starts_with("TV      ") && lines[3].ends_with("     0"));
    EXPECT_EQ(lines[4], "LVEDIT      30   120   530   280  0  Distance");
    EXPECT_EQ(lines[5], "LVEDIT      -1    -1    -1    -1  0  Sway");
    // The minimised editor has -1 in place of all four numbers, so it has no position of its own
    // to return to.
    Quit();

    Start({.project = WorkPath("CRANE.QVL")});
    EXPECT_TRUE(Same(WindowRect(Frame()), {20, 30, 920, 680}));
    EXPECT_TRUE(Same(Frame().Child("Quorvel_editlv", "Distance").Bounds(), place));
    EXPECT_TRUE(IsIconic(Frame().Child("Quorvel_editlv", "Sway")));
    EXPECT_TRUE(Frame().All("TREEVIEW_PARENT").empty());
    EXPECT_TRUE(Title().ends_with("CRANE.QVL"));

    Frame().Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    WaitUntil("the frame is maximised", [&] { return IsZoomed(Frame()) != 0; });
    EditProject();
    Command(IDM_SAVE);
    // Four ones stand for a maximised frame, whatever its size on the screen.
    EXPECT_EQ(Split(ReadWorkFile("CRANE.CFG"), "\r\n")[1], "QV           1     1     1     1");
    Quit();
    Start({.project = WorkPath("CRANE.QVL")});
    EXPECT_TRUE(IsZoomed(Frame()));
}

TEST_F(WindowLayouts, TheDebugWindowComesBackWhereItWas) {
    StartWithCrane();
    Command(IDM_DEBUGINTERACTIVE);
    const RECT place{40, 100, 600, 330};
    PlaceWindow(Frame().Child("Quorvel_debug"), place);
    Command(IDM_SAVE);
    Quit();

    Start({.project = WorkPath("CRANE.QVL")});
    // The window is opened by command after the restart, and it must take the saved place at that
    // moment.
    Command(IDM_DEBUGINTERACTIVE);
    EXPECT_TRUE(Same(Frame().Child("Quorvel_debug").Bounds(), place));
}

TEST_F(WindowLayouts, ArrangingLinesTheWindowsUpEvenIfOneWasMaximised) {
    StartWithCrane();
    Command(IDM_ARRANGEINPUTS);
    const Ui second = Frame().Child("Quorvel_editlv", "Sway");
    second.Post(WM_SYSCOMMAND, SC_MAXIMIZE);
    Command(IDM_ARRANGEALL);
    EXPECT_FALSE(IsZoomed(second));
    const RECT first = Frame().Child("Quorvel_editlv", "Distance").Bounds();
    // Both windows get the same size, side by side from the left edge: if the first ends at 400,
    // the second must run from 400 to 800.
    EXPECT_TRUE(Same(second.Bounds(), {first.right, 0, 2 * first.right, first.bottom}));
}

TEST_F(WindowLayouts, OneThatCannotBeWrittenIsReportedAndDoesNotFailTheSave) {
    StartWithCrane();
    EditProject();
    // A folder of that name keeps the layout file from being created, while the project itself can
    // still be written.
    ASSERT_TRUE(CreateDirectoryA(WorkPath("CRANE.CFG").c_str(), nullptr));
    Command(IDM_SAVE);
    EXPECT_TRUE(Contains(AnswerBox(MBCAP_WARNING, IDS_CANNOT_CREATE_FILE), "CRANE.CFG"));
    EXPECT_TRUE(Title().ends_with("CRANE.QVL"));
}

TEST_F(WindowLayouts, ADamagedOrOutdatedLayoutHarmsNothing) {
    WriteWorkFile("CRANE.CFG", "[WINDOWPOSITION]\r\nQV 1 2 three\r\n");
    Launch({.project = CopyIn("examples/CRANE.QVL")});
    AnswerBox(MBCAP_WARNING, IDS_LAYOUT_DAMAGED);
    Frame().Child("Quorvel_showrule");

    Command(IDM_LOADLAYOUT);
    // The numbers lie far off any usual screen, and some entries name things that may not be in
    // the project. Of the two LVEDIT entries just one may open an editor, the frame must come back
    // to the left edge, and the area for the editors must keep some width.
    ChooseFile(
        WriteWorkFile("OLD.CFG",
                      "[WINDOWPOSITION] QV 30000 30000 800 600 PROJECT 0 0 500 300 99999 -99999 TV 32000 1\r\n"
                      "LVEDIT 0 0 400 300 0 Gone\r\nLVEDIT 0 0 400 300 0 Drive\r\nRB 0 0 400 300 SS Gone\r\nDBG x"));
    EXPECT_EQ(Frame().All("Quorvel_editlv").size(), 1u);
    EXPECT_EQ(WindowRect(Frame()).left, 0);
    EXPECT_GT(Width(Frame().Child("MDIClient").Bounds()), 0);
    Quit();
}

}  // namespace
}  // namespace qv::test
