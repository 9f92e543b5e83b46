/*
 * Checks the text form of the window layout in both directions and the name of the file that holds
 * it. One sample text and one structure describe the same layout and are compared by formatting
 * the one and parsing the other. The remaining tests put odd lines behind a sound beginning, to
 * show which of them end the reading, which are skipped and which are cut to size.
 */
#include "shell/app/logic/layout_file.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The header and the lines for the main windows. The tests append to it, because a layout without
// a complete beginning is refused as a whole.
const std::string kBeginning =
    "[WINDOWPOSITION]\r\n"
    "QV           1     1     1     1\r\n"
    "PROJECT      0     2   600   400       -15      1000\r\n"
    "TV         208     1\r\n";

// The first RB line has two numbers with no blank between them, -20000 and -10000, so the reader
// cannot rely on blanks alone to separate fields.
const std::string kEveryKind =
    kBeginning +
    "LVEDIT      -1    -1    -1    -1  1  Temp\r\n"
    "RB      -20000-10000   300   200  SS  RB1\r\n"
    "RB          10    20   300   200  MA  RB2   3   0   1  -1  -1   2  -1  -1  -1  -1  -1\r\n"
    "DBG          5     6   320   180\r\n"
    "FILEMODE    50    60   400   120\r\n"
    "TIMEPLOT     1     2   300   400  3  0  1  40\r\n"
    "             3  Temp  Temp.low  RB1.2.1  \r\n"
    "TRPLOT       1     2   300   400   1 2.00  2.00  a  b  out\r\n"
    "3DPLOT       1     2   300   400  3.50  a  b  out  0  1  6  4  30  85  1\r\n"
    "RA       1     2   300   400  out  2  10  20  30  40  50 60\r\n";

// Must describe exactly what kEveryKind says; a change to one needs the same change in the other.
WindowLayout EveryKind() {
    const LayoutRect plot{1, 2, 300, 400};
    WindowLayout layout;
    layout.editors.main = {LayoutRect::Maximised(), {0, 2, 600, 400}, -15, 1000, TreePlace{208, true}};
    layout.editors.variableEditors = {{LayoutRect::Minimised(), true, "Temp"}};
    // SS in the text goes with no matrix layout, and MA with one that takes the eleven numbers
    // after the name.
    layout.editors.ruleEditors = {{{-20000, -10000, 300, 200}, "RB1", std::nullopt},
                                  {{10, 20, 300, 200}, "RB2", MatrixLayout{3, 0, 1, {-1, -1, 2, -1, -1, -1, -1, -1}}}};
    layout.debug.debugWindow = {5, 6, 320, 180};
    layout.debug.fileMode = {50, 60, 400, 120};
    // The line holds 3 0 1 40, but the view takes only 3, 0 and 40; the 1 has no field here.
    layout.debug.timePlots = {{plot, {3, false, 40}, {"Temp", "Temp.low", "RB1.2.1"}}};
    layout.debug.transferPlots = {{plot, true, 2.0, {"a", "b", "out"}}};
    // The order differs from the text: the 6 stands third among the numbers there, but is kept
    // outside the view as the scheme.
    layout.debug.plots3d = {{plot, 3.5, {"a", "b", "out"}, {false, true, 4, 30, 85, true}, 6}};
    layout.debug.ruleAnalyzers = {{plot, "out", {2, {10, 20, 30, 40, 50, 60}}}};
    return layout;
}

std::string Repeated(const std::string& text, int times) {
    return times == 0 ? "" : text + Repeated(text, times - 1);
}

TEST(LayoutFile, WritesAndReadsEveryKindOfLine) {
    EXPECT_EQ(LayoutFormat(EveryKind()), kEveryKind);
    EXPECT_EQ(LayoutParse("words before it\r\n" + kEveryKind).layout, EveryKind());
}

TEST(LayoutFile, ReadsTheOlderForms) {
    const auto [verdict, layout] = LayoutParse(
        "[WINDOWPOSITION]\nQV 0 0 800 600\nPROJECT 0 0 500 300 0 0\nLV 1 2 3 4\n"
        "TIMEPLOT 1 2 300 400 5 1 1\n 1 Temp\n"
        "3DPLOT 1 2 300 400 5.00 a b out 9 1 4\n");
    ASSERT_EQ(verdict, LayoutVerdict::Read);
    // The sample has no TV line, so the tree stays unset instead of getting a default.
    EXPECT_FALSE(layout.editors.main->tree);
    // The line ends before the last number, and 50 is filled in.
    EXPECT_EQ(layout.debug.timePlots.at(0).view, (TimePlotView{5, true, 50}));
    // Only three numbers follow the names, so 60 and 25 are defaults.
    EXPECT_EQ(layout.debug.plots3d.at(0).view, (Plot3dView{true, true, 1, 60, 25, true}));
    EXPECT_EQ(layout.debug.plots3d.at(0).scheme, 4);
}

TEST(LayoutFile, TellsAForeignFileFromADamagedBeginning) {
    EXPECT_EQ(LayoutParse("").verdict, LayoutVerdict::NoLayout);
    EXPECT_EQ(LayoutParse("[Settings]\r\nsize=3\r\n").verdict, LayoutVerdict::NoLayout);
    // All of these have the header, so they count as damaged and not as foreign: nothing after it,
    // a missing or shortened QV line, no TV line, a negative width and a number too large for 32
    // bits.
    for (const char* rest :
         {"", "PROJECT 0 0 5 5 0 0", "QV 0 0 800 PROJECT 0 0 5 5 0 0 TV 1 1", "QV 0 0 800 600 PROJECT 0 0 5 5 0 0 RB",
          "QV 0 0 -800 600 PROJECT 0 0 5 5 0 0 TV 1 1", "QV 0 0 99999999999 600 PROJECT 0 0 5 5 0 0 TV 1 1"})
        EXPECT_EQ(LayoutParse(std::string("[WINDOWPOSITION] ") + rest).verdict, LayoutVerdict::DamagedBeginning)
            << rest;
}

TEST(LayoutFile, KeepsWhatCameBeforeLaterDamage) {
    const std::string first = kBeginning + "LVEDIT 1 2 300 400 0 first\n";
    for (const char* damage : {"LVEDIT 1 2 x\n", "nonsense\n", "DBG 1 2 3 4\n"}) {
        const auto [verdict, layout] = LayoutParse(first + damage + "LVEDIT 1 2 300 400 0 second\n");
        EXPECT_EQ(verdict, LayoutVerdict::Read);
        // The sound line after the damage is not read, as the reader cannot tell where to take up
        // again.
        EXPECT_EQ(layout.editors.variableEditors.size(), 1u) << damage;
    }
}

TEST(LayoutFile, LeavesOutAnImpossibleEntryAndReadsOn) {
    // These lines can be read to their end but hold values that cannot be used, so just the entry
    // is dropped. For the time plots that includes the second line.
    const std::string entries[] = {
        "LVEDIT 1 2 300 400 0 " + std::string(500, 'x'),
        "RB 1 2 300 400 XY RB1 7 7",
        "RB 1 2 -300 400 SS RB1",
        "TIMEPLOT 1 2 300 400 0 0 1 50\n 1 Temp",
        "TIMEPLOT 1 2 300 400 3 0 1 50\n 0",
        "TRPLOT 1 2 300 400 0 0.00 0.00 a b out",
        "TRPLOT 1 2 300 400 0 nan nan a b out",
        "3DPLOT 1 2 300 400 5.00 a b out 1 1 7 1 60 25 0",
        "3DPLOT 1 2 300 400 5.00 a b out 1 1 0 5 60 25 0",
    };
    const std::string last = "RA 1 2 300 400 out 0 1 2 3 4 5 6\n";
    const WindowLayout expected = LayoutParse(kBeginning + last).layout;
    // If the last line were not read even on its own, the comparisons below would pass without
    // showing that reading went on.
    ASSERT_EQ(expected.debug.ruleAnalyzers.size(), 1u);
    for (const std::string& entry : entries)
        EXPECT_EQ(LayoutParse(kBeginning + entry + "\n" + last).layout, expected) << entry;
}

TEST(LayoutFile, TakesNoMoreThanThereIsRoomFor) {
    const WindowLayout layout =
        LayoutParse(kBeginning + "TIMEPLOT 1 2 300 400 3 0 1 50\n 200 " + Repeated("v ", 200) + "\n" +
                    Repeated("TRPLOT 1 2 300 400 0 2 2 a b out\n", 12) + "3DPLOT 1 2 300 400 5 a b out 9 1 4\n")
            .layout;
    // The line announces 200 items and 20 are kept. The rest must still be read past, or the plots
    // after it would be lost.
    EXPECT_EQ(layout.debug.timePlots.at(0).items.size(), 20u);
    EXPECT_EQ(layout.debug.transferPlots.size(), 10u);
    EXPECT_EQ(layout.debug.plots3d.size(), 1u);
}

TEST(LayoutFile, IsNeverTheProjectFileItself) {
    // Only the last extension is replaced. A dot in a folder name is no extension, and a project
    // already ending in .cfg, in any case, would share its name with the layout, so both give
    // nothing.
    EXPECT_EQ(LayoutGetFileName(R"(C:\V1.0\PLANT.A.QVL)"), R"(C:\V1.0\PLANT.A.CFG)");
    for (const char* project : {"PLANT", R"(C:\V1.0\PLANT)", R"(C:\PLANT.cfg)"})
        EXPECT_EQ(LayoutGetFileName(project), std::nullopt) << project;
}

}  // namespace
}  // namespace qv
