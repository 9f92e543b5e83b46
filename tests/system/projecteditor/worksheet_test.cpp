/*
 * Works the worksheet as a user would, with mouse drags, keys and commands, and checks where
 * objects stand, what is saved and which lines are drawn. The helpers of Worksheet take points in
 * worksheet coordinates, while LinesBetween reads pixels from the screen and needs the sheet in
 * view. Later tests start a debug run or send messages as an outside client does. A drag is a
 * fixed sequence: move, button down, glide, button up.
 */
#include <algorithm>

#include "engine/api/bus_messages.h"
#include "platform/win/gdi.h"
#include "resources/ids/debug.h"
#include "resources/ids/objects.h"
#include "resources/ids/records.h"
#include "resources/ids/rule_blocks.h"
#include "resources/ids/variable_sheet.h"
#include "resources/ids/worksheet.h"
#include "system/projecteditor/editor_test.h"

namespace qv::test {
namespace {

using Point = std::pair<LONG, LONG>;

// Returns a pair because POINT has no comparison operator for EXPECT_EQ.
Point CornerOf(const Ui& object) {
    return {object.Bounds().left, object.Bounds().top};
}

struct Worksheet : EditorTest {
    // In steps, as a hand moves it. Points are the worksheet's.
    void Glide(POINT from, POINT to) const {
        constexpr int kSteps = 6;
        // Multiplying before dividing makes the last step land exactly on the target. A distance
        // of 40 gives 6, 13, 20, 26, 33 and 40.
        for (int step = 1; step <= kSteps; ++step)
            Sheet().MoveMouse({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
    }

    void DragBy(const Ui& object, POINT grab, POINT distance) const {
        // The start is worked out once, before the button goes down, because the object's bounds
        // change during the drag.
        const POINT from{object.Bounds().left + grab.x, object.Bounds().top + grab.y};
        Sheet().MoveMouse(from);
        SetMouseButton(true);
        Glide(from, {from.x + distance.x, from.y + distance.y});
        SetMouseButton(false);
    }

    // Carries the object that hangs on the mouse to a point and clicks.
    void DropAt(const Ui& object, POINT point) const {
        // The glide starts at the object's lower right corner, and the drop must leave the
        // object's centre on the mouse. The tolerance of 1 covers the halving of odd sizes.
        const RECT start = object.Bounds();
        Glide({start.right, start.bottom}, point);
        SetMouseButton(true);
        SetMouseButton(false);
        const RECT end = object.Bounds();
        EXPECT_NEAR((end.left + end.right) / 2, point.x, 1);
        EXPECT_NEAR((end.top + end.bottom) / 2, point.y, 1);
    }

    // How many lines pass between two objects that stand side by side.
    int LinesBetween(const Ui& left, const Ui& right) const {
        const RECT editor = WindowRect(GetParent(Sheet()));
        // Samples one pixel column halfway between the objects. Given the same object twice, it is
        // the column through that object's own middle.
        const int x = (WindowRect(left).right + WindowRect(right).left) / 2;
        const ClientDc screen(nullptr);
        // The column reaches 30 pixels above and below the objects to catch lines that pass beside
        // them, but stops 40 short of the editor's bottom edge.
        const int top = std::min(WindowRect(left).top, WindowRect(right).top) - 30;
        const int bottom =
            std::min(editor.bottom - 40, std::max(WindowRect(left).bottom, WindowRect(right).bottom) + 30);
        int lines = 0;
        bool onLine = false;
        for (int y = top; y < bottom; ++y) {
            const bool black = GetPixel(screen, x, y) == RGB(0, 0, 0);
            // Counts the change from another colour to black, so a line two pixels thick still
            // counts once.
            lines += black && !onLine;
            onLine = black;
        }
        return lines;
    }

    void StartDebugging(const SmallProject& project) {
        Start({.project = WriteWorkFile(kFile, project.Text())});
        Command(IDM_DEBUGINTERACTIVE);
    }
};

TEST_F(Worksheet, ShowsEveryObjectWithItsOperators) {
    // With the parameter at zero the boxes show the plain operator names that are expected below.
    const std::string gamma = ReplaceAll(*ReadWholeFile("examples/WASHER.QVL"), "PAR (0.250000)", "PAR (0.000000)");
    Start({.project = WriteWorkFile(kFile, gamma)});
    EXPECT_EQ(Sheet().All("Quorvel_interface").size(), 9u);
    EXPECT_EQ(Sheet().All("Quorvel_remark").size(), 2u);
    const std::pair<const char*, Texts> blocks[] = {{"Spinning", {"MIN", "MAX"}}, {"Washing", {"PROD", "MAX"}}};
    for (const auto& [name, expected] : blocks) {
        std::vector<Ui> boxes = Block(name).All("Quorvel_opbox");
        ASSERT_EQ(boxes.size(), 2u);
        // Sorted by height, so that the upper box is compared with the first name whatever order
        // the windows are found in.
        std::ranges::sort(boxes, {}, [](const Ui& box) { return box.Bounds().top; });
        EXPECT_EQ((Texts{boxes[0].Text(), boxes[1].Text()}), expected);
    }
}

TEST_F(Worksheet, ADragMovesTheStoredPositionAndZoomingDoesNot) {
    Open("CRANE");
    // The whole list is compared each time, which also shows that no other object has moved. The
    // block's position is the last entry.
    Texts positions = ValuesOf(Saved(), "POS");
    ASSERT_EQ(positions.back(), "-65,-27");

    Block().Click({10, 10});
    DragBy(Block(), {Width(Block().Bounds()) - 10, 8}, {40, 0});  // by its operator box
    // At full size 40 pixels are 40 stored units: -65 becomes -25.
    positions.back() = "-25,-27";
    EXPECT_EQ(ValuesOf(Saved(), "POS"), positions);

    const RECT before = Block().Bounds();
    Command(IDM_ZOOM50);
    EXPECT_LT(Width(Block().Bounds()), Width(before) * 2 / 3);
    EXPECT_EQ(ValuesOf(Saved(), "POS"), positions);
    Command(IDM_ZOOM100);
    EXPECT_EQ(CornerOf(Block()), Point(before.left, before.top));
    EXPECT_EQ(ValuesOf(Saved(), "POS"), positions);

    // A drag made at half size must still be stored in unzoomed units. Entry 4 belongs to Drive.
    Command(IDM_ZOOM50);
    DragBy(Interface("Drive"), {20, 5}, {30, 12});
    positions[4] = "220,20";
    EXPECT_EQ(ValuesOf(Saved(), "POS"), positions);
}

TEST_F(Worksheet, TheKeyboardSelectsMovesAndScrolls) {
    Open("CRANE");
    Interface("Sway").Click({10, 10});
    PressKey(VK_TAB);
    ASSERT_EQ(FocusedWindow().Text(), "Drive");

    const auto [x, y] = CornerOf(Interface("Drive"));
    for (int i = 0; i < 11; ++i)  // the first one takes hold
        PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    // Eleven presses move it by 10, one unit each after the first.
    EXPECT_EQ(CornerOf(Interface("Drive")), Point(x, y + 10));

    const auto [left, top] = CornerOf(Sheet());
    PressKey(VK_RIGHT, {VK_SHIFT});
    PressKey(VK_END);
    PressKey(VK_NEXT);
    // Scrolling moves the sheet within its parent, so its own corner shows the distance: 20 to the
    // side and 1000 down for the three keys together.
    EXPECT_EQ(CornerOf(Sheet()), Point(left - 20, top - 1000));

    PressKey(VK_TAB);
    PressKey(VK_TAB);
    EXPECT_EQ(FocusedWindow().Text(), "Gantry crane");
}

TEST_F(Worksheet, NewObjectsFollowTheMouseUntilDropped) {
    Start();
    Command(IDM_NEWLV);
    WaitForDialog(IDC_LVWIZ_FINISH)[IDC_LVWIZ_FINISH].Press();
    DropAt(Interface("var1"), {900, 950});
    EXPECT_EQ(Tree().Children("Inputs"), Texts{"var1"});

    Command(IDM_NEWREMARK);
    const Ui dialog = WaitForDialog(IDC_REMARK_TEXT);
    dialog[IDC_REMARK_TEXT].SetText("Boiler");
    dialog[IDOK].Press();
    DropAt(Sheet().Child("Quorvel_remark"), {1100, 1050});

    // Undo may take an object away while it still hangs on the mouse.
    Command(IDM_COPYREMARK);
    WaitForDialog(IDC_REMARK_TEXT)[IDOK].Press();
    EXPECT_EQ(Tree().Children("Remarks"), (Texts{"Boiler", "Boiler"}));
    Command(IDM_UNDO);
    // The click must select var1. If the mouse still carried the removed remark, the click would
    // go to the drop instead.
    Interface("var1").Click({10, 10});
    EXPECT_EQ(FocusedWindow().Text(), "var1");
    EXPECT_EQ(Sheet().All("Quorvel_remark").size(), 1u);
}

TEST_F(Worksheet, ACopiedBlockGetsTheRulesAndANameOfItsOwn) {
    SmallProject plant;
    plant.Variable("a", "INPUT").Variable("y", "OUTPUT").Block("RB1", {"a"}, "y");
    Start({.project = WriteWorkFile(kFile, plant.Text())});
    // Clicks the block to select it, since the commands below act on the selection.
    Block().Click({10, 40});
    Command(IDM_PROPERTIES);
    WaitForDialog(IDC_RBIO_NAME)[IDCANCEL].Press();
    // Looking at the properties and cancelling is not a change, so nothing can be undone yet.
    EXPECT_FALSE(IsCommandEnabled(IDM_UNDO));

    // A copy shows its properties before it is placed.
    Command(IDM_COPYRULEBLOCK);
    WaitForDialog(IDC_RBIO_NAME)[IDOK].Press();
    DropAt(Block("RB1_"), {900, 900});
    EXPECT_TRUE(IsCommandEnabled(IDM_UNDO));
    Tree().Select("Rule Blocks/RB1");
    Command(IDM_COPYRULEBLOCK);
    WaitForDialog(IDC_RBIO_NAME)[IDOK].Press();
    // RB1_ is taken by the first copy, so the second copy of RB1 gets another underscore.
    DropAt(Block("RB1__"), {1100, 900});
    EXPECT_EQ(Tree().Children("Rule Blocks/RB1__/Inputs"), Texts{"a"});
    Command(IDM_UNDO);

    const std::string saved = Saved();
    EXPECT_EQ(ValuesOf(saved, "NAME"), (Texts{kFile, "a", "y", "RB1", "RB1_"}));
    // Two rules for each of the two blocks that are left. ValuesOf drops the blanks, which turns
    // "THEN y" into the keyword THENy.
    EXPECT_EQ(ValuesOf(saved, "THENy"), (Texts{"lowWITH1.000", "highWITH1.000", "lowWITH1.000", "highWITH1.000"}));
}

TEST_F(Worksheet, ShiftKeepsADraggedObjectInItsRow) {
    Open("CRANE");
    const auto [x, y] = CornerOf(Block());
    Sheet().MoveMouse({x + 10, y + 10});
    SetMouseButton(true);
    SetKey(VK_SHIFT, true);
    // The mouse goes 60 to the right and 24 down; with Shift held the 24 are dropped. Shift is
    // released after the button, so it still counts at the drop.
    Glide({x + 10, y + 10}, {x + 70, y + 34});
    SetMouseButton(false);
    SetKey(VK_SHIFT, false);
    EXPECT_EQ(CornerOf(Block()), Point(x + 60, y));
}

TEST_F(Worksheet, DeletingABlockAsksAndUndoBringsItBackWithItsLines) {
    Open("CRANE");
    const Texts rules = ValuesOf(Saved(), "THENDrive");
    // The block has two inputs, and both of their lines cross this column; towards Drive there is
    // a single one.
    EXPECT_EQ(LinesBetween(Interface("Distance"), Block()), 2);
    Block().Click({10, 10});
    PressKey(VK_DELETE);
    // Answering no must leave the block selected, as the next command asks about it again.
    AnswerBox(MBCAP_QUESTION, IDS_ASK_DELETE_OBJECT, IDNO);
    Command(IDM_DELETE);
    AnswerBox(MBCAP_QUESTION, IDS_ASK_DELETE_OBJECT, IDYES);
    EXPECT_TRUE(Sheet().All("Quorvel_showrule").empty());
    EXPECT_EQ(Tree().Children("Rule Blocks"), Texts{});
    EXPECT_EQ(LinesBetween(Interface("Distance"), Interface("Distance")), 2);  // its own frame, and nothing else
    EXPECT_EQ(FocusedWindow().Text(), "Gantry crane");

    Command(IDM_UNDO);
    EXPECT_EQ(LinesBetween(Block(), Interface("Drive")), 1);
    EXPECT_EQ(Tree().Children("Rule Blocks/Positioning/Inputs"), (Texts{"Distance", "Sway"}));
    EXPECT_EQ(rules.size(), 20u);
    // The rules must return in their old order with their old weights, since the lists are
    // compared entry by entry.
    EXPECT_EQ(ValuesOf(Saved(), "THENDrive"), rules);
}

TEST_F(Worksheet, ARestingMouseShowsTheComment) {
    Open("CRANE");
    // The popup is a top-level window and not a child of the sheet. If it does not exist,
    // IsWindowVisible gets null and returns FALSE, so both waits work.
    const auto popupShown = [] { return IsWindowVisible(FindWindowA("Quorvel_comment", nullptr)) != FALSE; };
    Block().Click({10, 10});
    Block().MoveMouse({15, 15});
    WaitUntil("the comment popup", popupShown);
    Sheet().MoveMouse({1000, 1150});
    WaitUntil("the comment popup to go", [&] { return !popupShown(); });
}

TEST_F(Worksheet, ACommentInTheScreensCornerMovesIntoSight) {
    Open("CRANE");
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT frame = WindowRect(Frame());
    const RECT block = WindowRect(Block());
    // Moves the frame so that the block's corner is 30 pixels from the right and bottom edges of
    // the screen. A popup there would run off both sides; it has to be pushed back to a margin of
    // 5.
    const POINT shift{screen.cx - 30 - block.left, screen.cy - 30 - block.top};
    PlaceWindow(Frame(), {frame.left + shift.x, frame.top + shift.y, frame.right + shift.x, frame.bottom + shift.y});
    Block().Click({10, 10});
    Block().MoveMouse({15, 15});
    const Ui popup = FindWindowA("Quorvel_comment", nullptr);
    WaitUntil("the comment popup", [&] { return IsWindowVisible(popup) != FALSE; });
    const RECT place = WindowRect(popup);
    EXPECT_EQ(place.right, screen.cx - 5);
    EXPECT_EQ(place.bottom, screen.cy - 5);
}

TEST_F(Worksheet, BlocksThatFeedEachOtherAreListedAndNotRun) {
    // R1 needs y to compute m, and R2 needs m to compute y, so no order of computation exists. The
    // run must end in one message and without a debug window.
    SmallProject loop;
    loop.Variable("a", "INPUT").Variable("y", "OUTPUT").Variable("m");
    StartDebugging(loop.Block("R1", {"a", "y"}, "m").Block("R2", {"m"}, "y"));
    const Texts lines = Frame().Child("Quorvel_errscan")[1].Items();
    EXPECT_EQ(CountOf(Join(lines, "\n"), ResourceText(IDS_STRUCTURE_CYCLE)), 1u);
    EXPECT_TRUE(Frame().All("Quorvel_debug").empty());
}

// The parameter tells whether R1, which feeds R2, is also written first in the file.
struct Chain : Worksheet, ::testing::WithParamInterface<bool> {};

TEST_P(Chain, IsComputedInOnePassWhicheverBlockCameFirst) {
    SmallProject chain;
    chain.Variable("a", "INPUT").Variable("y", "OUTPUT").Variable("m");
    StartDebugging(GetParam() ? chain.Block("R1", {"a"}, "m").Block("R2", {"m"}, "y")
                              : chain.Block("R2", {"m"}, "y").Block("R1", {"a"}, "m"));
    const Ui watch = Frame().Child("Quorvel_debug");
    watch[IDC_WATCH_INPUTS].Select(0);
    // 0.25 is low to 0.75 and high to 0.25, and both blocks pass that on, so y shows 0.25 too. If
    // R2 ran before R1, it would still work with the old m.
    watch[IDC_WATCH_VALUE].Enter("0.25");
    const std::string row = watch[IDC_WATCH_OUTPUTS].Items().at(0);
    EXPECT_EQ(CountOf(row, "0.25"), 1u) << row;

    // While the kernel holds the structure, nothing can be taken out of it.
    Tree().Select("Rule Blocks/R1");
    Command(IDM_DELETE);
    EXPECT_EQ(Sheet().All("Quorvel_showrule").size(), 2u);
}

// Bool() runs the test with both orders.
INSTANTIATE_TEST_SUITE_P(Worksheet, Chain, ::testing::Bool());

TEST_F(Worksheet, TakesDegreesOfSupportFromALearningClient) {
    SmallProject plant;
    plant.Variable("a", "INPUT").Variable("y", "OUTPUT").Block("R1", {"a"}, "y");
    Start({.project = WriteWorkFile(kFile, plant.Text())});
    const RemoteMemory remote(sizeof(RuleDosRecord));
    // The plant has two rules, 0 and 1. The first record sets the second rule to zero. The others
    // carry 7, 2 and -1, which fit nothing in it, and must change nothing: low keeps its 1.000.
    const RuleDosRecord records[] = {{0, 0, 1, 0.0}, {0, 7, 0, 0.0}, {0, 0, 2, 0.0}, {0, 0, -1, 0.0}};
    for (const RuleDosRecord& record : records) {
        // A message carries just an address, so the record has to lie in memory that the receiving
        // process can read.
        remote.Write(&record, sizeof record);
        Sheet().Send(DBGM_SETRULEDOS, RULEDOS_SET, reinterpret_cast<LPARAM>(remote.address()));
    }
    Sheet().Post(DBGM_SAVEPRJCOPY, PRJCOPY_MAX);
    // The copy is written under the project's name with the extension MAX, and the new weight is
    // read from there.
    EXPECT_EQ(ValuesOf(ReadWorkFile("PLANT.MAX"), "THENy"), (Texts{"lowWITH1.000", "highWITH0.000"}));
}

}  // namespace
}  // namespace qv::test
