/*
 * Checks how sets of input patterns are sized, stepped and edited, and how a cell cursor selects
 * and scrolls in a grid. The fixture turns a generated project into text, reads it back and builds
 * the pattern set from its inputs. A set keeps one row of from, to and step per value, and its
 * patterns are the combinations of the rows' values. The cursor tests need no project and compare
 * selections as small pictures.
 */
#include <gtest/gtest.h>

#include "debug/logic/cell_cursor.h"
#include "debug/logic/pattern_set.h"
#include "support/linear_project.h"
#include "support/project_text.h"

namespace qv {
namespace {

using enum PatternEntry;

class PatternTest : public testing::Test, protected TestProject {
protected:
    // The shared project is cleared first, so repeated calls within one test do not add up their
    // inputs.
    PatternSet Patterns(const LinearProject& source) {
        project.Clear();
        ReadProjectText(project, source.Text());
        return PatternSet(project.inputs(), {DFW_PATTERN, true, "Title", "DEMO"});
    }

    PatternSet WithInputs(int count) {
        LinearProject source;
        for (int i = 0; i < count; ++i)
            source.Input(Format("in%02d", i), 10);
        return Patterns(source);
    }

    // Writes the patterns one after another in index order, so a test sees both the values and the
    // order in which the rows change.
    static std::string All(const PatternSet& patterns) {
        std::string text;
        std::vector<double> values(patterns.rows().size());
        for (long index = 0; index < patterns.count(); ++index) {
            patterns.GetPattern(index, values);
            for (const double value : values)
                text += Format("%g ", value);
        }
        return std::string(Trim(text));
    }

    static std::string Row(const PatternSet& patterns) {
        const PatternRow& row = patterns.rows()[0];
        return Format("%g %g %g: %ld", row.from, row.to, row.step, patterns.count());
    }
};

TEST_F(PatternTest, StartsWithTenStepsForEachCrispInputAndFuzzyTerm) {
    const PatternSet patterns = Patterns(DemoProject());
    EXPECT_EQ(patterns.count(), 11 * 11 * 11 * 11);
    EXPECT_EQ(patterns.rows()[3].name, "Mood.high");
    // Four columns of 11 characters, labels of 8 + 1, and a header of 5 + 4 + 5 + 2 * 53.
    EXPECT_DOUBLE_EQ(patterns.kilobytes(), (54.0 * 14641 + 120) / 1024);
}

// Steps grow until count and size are acceptable: 12 inputs with 3 values are 531441 records of
// 143 bytes, about 72 MB. When even two values per row are too many, rows from the top get step 0
// and keep a single value.
TEST_F(PatternTest, ManyInputsStartCoarseEnoughForTheLimits) {
    EXPECT_EQ(WithInputs(6).count(), 46656);    // steps of 2: 6 values each
    EXPECT_EQ(WithInputs(12).count(), 4096);    // 3 values each would take 72 MB, so only the two ends
    EXPECT_EQ(WithInputs(18).count(), 131072);  // 2^18 records of 209 bytes are too large: the first row goes

    const PatternSet wide = WithInputs(25);  // 286 bytes a record
    // Rows 0 to 7 stand still and the other 17 take two values: 2^17 = 131072 records of 286
    // bytes, or 35.75 MB.
    EXPECT_EQ(wide.count(), 131072);
    EXPECT_EQ(wide.rows()[7].step, 0);
    EXPECT_EQ(wide.rows()[8].step, 10);
}

// 0.3 / 0.1 comes out just below 3 in floating point, so plain truncation would lose the last
// value. An end that the steps already reach must not appear twice, and step 0 yields the start
// alone.
TEST_F(PatternTest, ValuesReachTheEndOfTheirRangeDespiteRounding) {
    const struct {
        double to, step;
        bool includesEnds;
        const char* values;
    } cases[] = {
        {1, 0.3, true, "0 0.3 0.6 0.9 1"},
        {1, 0.3, false, "0 0.3 0.6 0.9"},
        {1, 0.25, true, "0 0.25 0.5 0.75 1"},
        {1, 0.25, false, "0 0.25 0.5 0.75 1"},
        {0.3, 0.1, false, "0 0.1 0.2 0.3"},
        {0.3, 0.1, true, "0 0.1 0.2 0.3"},
        {1, 0.05, false, "0 0.05 0.1 0.15 0.2 0.25 0.3 0.35 0.4 0.45 0.5 0.55 0.6 0.65 0.7 0.75 0.8 0.85 0.9 0.95 1"},
        {1, 0, true, "0"},
    };
    for (const auto& c : cases) {
        PatternSet patterns = WithInputs(1);
        patterns.SetCell(0, kPatternTo, c.to);
        patterns.SetCell(0, kPatternStep, c.step);
        patterns.SetIncludesEnds(c.includesEnds);
        EXPECT_EQ(All(patterns), c.values);
    }
}

TEST_F(PatternTest, TheLastRowChangesFastest) {
    PatternSet patterns = WithInputs(2);
    patterns.SetCell(0, kPatternFrom, 9);
    patterns.SetCell(1, kPatternStep, 5);
    // Row 0 takes 9 and 10, row 1 takes 0, 5 and 10, which makes six pairs.
    EXPECT_EQ(All(patterns), "9 0 9 5 9 10 10 0 10 5 10 10");
}

TEST_F(PatternTest, EntriesKeepTheRowSoundAndTheCountCurrent) {
    // The entries build on each other. A refused one leaves the row as it was; an accepted one
    // pulls the rest along: to = 0.5 cuts the step to 0.5, and from = 4 lifts the end to 4 with
    // step 0. Dividing 10 by 1e-310 overflows to infinity, which must still be refused as too
    // large.
    const struct {
        PatternColumn column;
        double value;
        PatternEntry entry;
        const char* row;
    } steps[] = {
        {kPatternFrom, -1, OutOfRange, "0 10 1: 11"},   {kPatternStep, 11, OutOfRange, "0 10 1: 11"},
        {kPatternStep, -1, OutOfRange, "0 10 1: 11"},   {kPatternStep, 1e-5, TooLarge, "0 10 1: 11"},
        {kPatternStep, 1e-310, TooLarge, "0 10 1: 11"}, {kPatternTo, 0.5, Accepted, "0 0.5 0.5: 2"},
        {kPatternFrom, 4, Accepted, "4 4 0: 1"},        {kPatternTo, 3, Accepted, "3 3 0: 1"},
    };
    PatternSet patterns = WithInputs(1);
    for (const auto& step : steps) {
        EXPECT_EQ(patterns.SetCell(0, step.column, step.value), step.entry) << step.value;
        EXPECT_EQ(Row(patterns), step.row);
    }
}

// One word per row: '#' for a selected cell, '.' for any other.
std::string Picture(const CellCursor& cursor, int rows) {
    std::string picture;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 3; ++column)
            picture += cursor.IsSelected({column, row}) ? '#' : '.';
        picture += ' ';
    }
    return picture;
}

TEST(CellCursorTest, RangesGrowAndShrinkAroundTheirAnchor) {
    CellCursor cursor(3, 4, 4);
    // The anchor stays at column 0, row 0 while the cursor goes down to row 3, right to column 1
    // and back up to row 2, so row 3 drops out again.
    for (const CellMove move : {CellMove::Down, CellMove::Down, CellMove::Down, CellMove::Right, CellMove::Up})
        cursor.Move(move, true);
    EXPECT_EQ(Picture(cursor, 4), "##. ##. ##. ... ");
    cursor.Move(CellMove::Right, false);
    EXPECT_EQ(Picture(cursor, 4), "... ... ..# ... ");

    cursor.Press({1, 2}, false);
    cursor.DragTo({2, 3});
    cursor.DragTo({0, 1});
    // The range runs from the pressed cell to the last drag position only; column 2 and row 3 from
    // the first drag are released.
    EXPECT_EQ(Picture(cursor, 4), "... ##. ##. ... ");
}

TEST(CellCursorTest, KeysMoveTheCursorAndKeepItOnThePage) {
    using enum CellMove;
    // Five of twelve rows are visible, so the top row is at most 7. A page moves by 4 rows to keep
    // one in view, and by just 3 when the top goes from 4 to 7. Left and Right wrap between rows
    // but stop at the first and last cell, and Home in column 0 goes to the first row.
    const struct {
        CellMove move;
        int column, row, topRow;
    } steps[] = {
        {Left, 0, 0, 0},      {End, 2, 0, 0},  {Right, 0, 1, 0},  {PageDown, 0, 5, 4}, {PageDown, 0, 8, 7},
        {PageDown, 0, 11, 7}, {End, 2, 11, 7}, {Right, 2, 11, 7}, {PageUp, 2, 7, 3},   {Down, 2, 8, 4},
        {Home, 0, 8, 4},      {Left, 2, 7, 4}, {Home, 0, 7, 4},   {Home, 0, 0, 0},
    };
    CellCursor cursor(3, 12, 5);
    for (const auto& step : steps) {
        cursor.Move(step.move, false);
        // The pointer difference is the index of the step, which identifies a failing entry.
        EXPECT_EQ(cursor.cell(), (Cell{step.column, step.row})) << &step - steps;
        EXPECT_EQ(cursor.topRow(), step.topRow) << &step - steps;
    }
}

}  // namespace
}  // namespace qv
