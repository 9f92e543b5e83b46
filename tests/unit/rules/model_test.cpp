/*
 * Tests the rule sheet without a window: a model that shows a rule block as rows, the column
 * geometry, the popup tables and two small view helpers. The tests put rules in a block, build a
 * sheet over it, edit through the sheet, and then compare the block's rules, the cells that refer
 * to them and the message boxes raised. Block and sheet must agree after each edit, because a cell
 * refers to its rule by position in the block. The session is shared with the sheet, so changing
 * one of its fields in mid-test affects the next edit. Geometry and view helpers are checked on
 * plain numbers, without a block.
 */
#include "editors/rules/logic/cell_popups.h"
#include "editors/rules/logic/sheet_geometry.h"
#include "editors/rules/logic/sheet_model.h"
#include "editors/rules/logic/view_steps.h"
#include "unit/records/records_test.h"

#include <set>

namespace qv {
namespace {

// Answers the model's questions from plain fields, so a test can change the conditions between two
// edits. Both plot queries answer no, so a plotted rule plays no part in these tests.
class FakeSession final : public RuleEditSession {
public:
    bool Debugging() const override { return debugging; }
    bool OnlineEdit() const override { return onlineEdit; }
    bool TargetConnected() const override { return targetConnected; }
    bool Allows(DbgOperation operation, bool) const override { return !refused.contains(operation); }
    bool RuleStatistics() const override { return statistics; }
    int RuleLimit() const override { return ruleLimit; }
    bool RowPlotted(const RuleBlock&, int, bool) const override { return false; }
    bool RulesPlotted(const RuleBlock&, std::span<const int>, bool) const override { return false; }

    bool debugging = false;
    bool onlineEdit = false;
    bool targetConnected = false;
    bool statistics = false;
    int ruleLimit = 1000;
    // Operations put in here are denied; while the set is empty, everything is allowed.
    std::set<DbgOperation> refused;
};

// Supplies the variables, the session and the helpers. Inputs and outputs have three terms unless
// a count is given, which is why two inputs make nine combinations further down. The session is a
// member and so outlives the sheets that tests hold as locals.
class SheetModelTest : public RecordsTest {
protected:
    LingVar& a = Input("A");
    LingVar& b = Input("B");
    LingVar& y = Output("Y");
    LingVar& z = Output("Z");
    FakeSession session;

    // Builds at once, so a test starts with rows read from the block. When a test changes the
    // block other than through the sheet, it has to build again or make a new sheet.
    std::unique_ptr<SheetModel> Sheet(RuleBlock& block) {
        auto sheet = std::make_unique<SheetModel>(block, session);
        sheet->Build();
        return sheet;
    }
    // "row:output" of every cell with a rule, in the order of the rules they show.
    static std::string Cells(const SheetModel& sheet) {
        // Cell references are one-based, with the first rule as 1. With one entry for each rule in
        // the block, a reference past the end makes at() throw, and a rule that no cell shows
        // leaves an empty entry that spoils the comparison.
        std::vector<std::string> cells(sheet.block().rules.size());
        for (int r = 0; r < sheet.rowCount(); ++r)
            for (int o = 0; o < kSheetOutputs; ++o)
                if (sheet.rows[r].HasRule(o))
                    cells.at(sheet.rows[r].rule[o] - 1) = std::to_string(r) + ":" + std::to_string(o);
        std::string text;
        for (const std::string& cell : cells)
            text += (text.empty() ? "" : " ") + cell;
        return text;
    }
};

TEST_F(SheetModelTest, ARuleComesIntoBeingWhenItsCellIsCompleteAndKeepsTheReadingOrder) {
    // In the rule texts the digits before ">" are the IF terms in input order, 0 meaning no
    // condition. The letter is the output by position and the last digit its THEN term, so "22>a2"
    // concludes term 2 of the first output.
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1", "22>a2"});
    auto sheet = Sheet(block);
    ASSERT_EQ(sheet->rowCount(), 2 + kSpareRows);

    // A THEN term in the first spare row makes no rule while the row has no IF term.
    sheet->BeginEdit();
    EXPECT_TRUE(sheet->SetConclusion(2, 1, 3, 1.0f));
    sheet->MarkInUse(2);
    EXPECT_EQ(block.rules.size(), 2u);
    // The row count grows by one because the spare rows are kept in full behind the rows in use.
    EXPECT_EQ(sheet->rowCount(), 3 + kSpareRows);
    sheet->BeginEdit();
    EXPECT_TRUE(sheet->SetIfTerm(2, 0, 3));
    // The IF term completes the row: it joins the THEN term 3 and the DoS 1.0 already waiting in
    // the second output, and the rule appears without another call.
    EXPECT_EQ(RulesOf(block), (Texts{"11>a1", "22>a2", "30>b3"}));

    // A rule set in the second output of the first row goes between the first two rules.
    sheet->BeginEdit();
    EXPECT_TRUE(sheet->SetConclusion(0, 1, 2, 0.5f));
    EXPECT_EQ(RulesOf(block), (Texts{"11>a1", "11>b2", "22>a2", "30>b3"}));
    // The insertion at position 2 must also raise the references of the rows below: "22>a2" goes
    // from 2 to 3 and "30>b3" from 3 to 4.
    EXPECT_EQ(Cells(*sheet), "0:0 0:1 1:0 2:1");

    // Clearing it moves the later references back.
    sheet->BeginEdit();
    EXPECT_TRUE(sheet->ClearCell(0, 1));
    EXPECT_EQ(Cells(*sheet), "0:0 1:0 2:1");
    EXPECT_EQ(sheet->rows[0].dos[1], kNoDos);
    EXPECT_TRUE(project.modified());
}

TEST_F(SheetModelTest, ARefusedRuleLeavesTheCellAsItWas) {
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1"});
    auto sheet = Sheet(block);
    sheet->BeginEdit();
    sheet->SetIfTerm(1, 0, 1);
    sheet->SetIfTerm(1, 1, 1);
    sheet->MarkInUse(1);

    // A duplicate of the first row, made by double click: the THEN term comes from above.
    sheet->DoubleClick(1, CellKind::Then, 0);
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/362 1"}));
    // Both values go back together, since a THEN term left beside a DoS would look like a rule
    // that the block does not have.
    EXPECT_EQ(sheet->rows[1].then[0], 0);
    EXPECT_EQ(sheet->rows[1].dos[0], kNoDos);

    session.ruleLimit = 1;
    EXPECT_FALSE(sheet->SetConclusion(1, 1, 2, 0.3f));
    // The number at the end of the box text matches the limit in force, here 1 and further down 2.
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/353 1"}));
    EXPECT_EQ(sheet->rows[1].then[1], 0);
    EXPECT_EQ(sheet->rows[1].dos[1], kNoDos);

    // Changing an IF term that would make two rules at once checks the limit for both.
    session.ruleLimit = 2;
    // Writing the fields directly bypasses the checks and leaves two conclusions waiting for a
    // condition. The IF term would then bring the block from one rule to three, over the limit of
    // 2, although one new rule alone would still fit.
    sheet->rows[2].then = {1, 2, 0, 0};
    sheet->rows[2].dos = {1.0f, 1.0f, kNoDos, kNoDos};
    EXPECT_FALSE(sheet->SetIfTerm(2, 0, 2));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/353 2"}));
    EXPECT_EQ(sheet->rows[2].ifPart[0], 0);
    EXPECT_EQ(block.rules.size(), 1u);

    // The block holds one rule and the limit is 2, so this rule would fit; the refusal comes from
    // online editing alone.
    session.onlineEdit = true;
    EXPECT_FALSE(sheet->SetConclusion(1, 1, 2, 0.3f));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"142/357"}));
}

TEST_F(SheetModelTest, ClearingADosTakesTheRuleButLeavesATermWithoutOne) {
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1"});
    auto sheet = Sheet(block);

    // A spare row: the THEN term chosen there stays when its DoS is cleared, and a rule comes with a new DoS.
    sheet->BeginEdit();
    EXPECT_TRUE(sheet->SetConclusion(1, 0, 2, 1.0f));
    // The result is false although the DoS was cleared, so it cannot be read as "nothing changed".
    EXPECT_FALSE(sheet->ChooseDos(1, 0, kNoDos));
    EXPECT_EQ(sheet->rows[1].then[0], 2);
    EXPECT_EQ(sheet->rows[1].dos[0], kNoDos);
    // The IF term is stored even so: the rule "20>a2" that comes with the DoS below contains it.
    EXPECT_FALSE(sheet->SetIfTerm(1, 0, 2));  // no DoS, no rule
    EXPECT_TRUE(sheet->ChooseDos(1, 0, 0.5f));
    EXPECT_EQ(RulesOf(block), (Texts{"11>a1", "20>a2"}));

    // A cell with a rule loses the rule and both values.
    sheet->BeginEdit();
    EXPECT_FALSE(sheet->ChooseDos(0, 0, kNoDos));
    EXPECT_EQ(RulesOf(block), (Texts{"20>a2"}));
    EXPECT_EQ(sheet->rows[0].then[0], 0);
    EXPECT_EQ(sheet->rows[0].dos[0], kNoDos);
}

TEST_F(SheetModelTest, DoubleClicksFillFromAboveAndClear) {
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"12>a2"});
    block.rules[0].dos = 0.3;
    auto sheet = Sheet(block);
    // Only the second input is copied from above. The first stays without a condition, so the
    // finished rule is "02>a2" and not a duplicate of "12>a2".
    sheet->DoubleClick(1, CellKind::If, 1);
    sheet->DoubleClick(1, CellKind::Dos, 0);
    // Rows hold the DoS as float and rules as double, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(sheet->rows[1].dos[0], 0.3f);
    EXPECT_EQ(block.rules.size(), 1u);  // no THEN term yet
    sheet->DoubleClick(1, CellKind::Then, 0);
    EXPECT_EQ(RulesOf(block), (Texts{"12>a2", "02>a2"}));
    sheet->DoubleClick(1, CellKind::Dos, 1);
    EXPECT_EQ(sheet->rows[1].dos[1], 1.0f);  // nothing above in that column
    // The cell is filled now, so the same double click that copied the term before clears it and
    // takes the rule away.
    sheet->DoubleClick(1, CellKind::Then, 0);
    EXPECT_EQ(RulesOf(block), (Texts{"12>a2"}));
}

TEST_F(SheetModelTest, DeletingSelectedRowsAsksOnceAndIsOneUndoStep) {
    // Rules with equal IF parts share a row, so these five rules fill four rows. Rows 0, 2 and 3
    // hold four of them, and only "12>a1" in row 1 is left.
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1", "11>b1", "12>a1", "21>a1", "22>a3"});
    auto sheet = Sheet(block);
    sheet->ClickRowNumber(0, true, false, false);
    sheet->ClickRowNumber(2, true, true, false);
    sheet->ClickRowNumber(3, true, true, false);
    ASSERT_EQ(sheet->selectedCount, 3);
    user.confirmations = true;
    const size_t steps = project.undo.steps.size();
    EXPECT_TRUE(sheet->DeleteSelectedRows());
    EXPECT_EQ(user.TakeBoxes(), (Texts{"141/354"}));
    EXPECT_EQ(RulesOf(block), (Texts{"12>a1"}));
    EXPECT_EQ(Cells(*sheet), "0:0");
    EXPECT_EQ(sheet->selectedCount, 0);
    EXPECT_EQ(project.undo.steps.size(), steps + 1);
    EXPECT_TRUE(project.modified());
    RbUndo(project);
    EXPECT_EQ(block.rules.size(), 5u);

    // While debugging, the last rules stay.
    auto again = Sheet(block);
    session.debugging = true;
    again->ClickRowNumber(0, true, false, false);
    // Shift extends the selection from row 0 to row 3, which covers all five rules. Four are
    // deleted, the message appears and "22>a3" stays.
    again->ClickRowNumber(3, true, false, true);
    user.confirmations = false;
    EXPECT_TRUE(again->DeleteSelectedRows());
    EXPECT_EQ(user.TakeBoxes(), (Texts{"142/360"}));
    EXPECT_EQ(RulesOf(block), (Texts{"22>a3"}));
}

TEST_F(SheetModelTest, ARangeCountsEachRowOnce) {
    RuleBlock& block = Block({&a}, {&y}, {"1>a1", "2>a1", "3>a1"});
    auto sheet = Sheet(block);
    sheet->ClickRowNumber(1, true, false, false);
    sheet->ClickRowNumber(3, true, true, false);
    sheet->ClickRowNumber(0, true, true, true);  // Ctrl and Shift: the range from the anchor is added
    // Counts the flags independently of the stored counter. Ctrl and Shift add rows 0 to 3 while 1
    // and 3 are already selected, so counting the range blindly would give 6 instead of 4.
    int flagged = 0;
    for (const SheetRow& row : sheet->rows)
        flagged += row.selected;
    EXPECT_EQ(flagged, 4);
    EXPECT_EQ(sheet->selectedCount, 4);
    // The anchor is still row 3, where the last click without Shift was, so the range is rows 2
    // and 3.
    sheet->ClickRowNumber(2, true, false, true);  // Shift alone: only the range
    EXPECT_EQ(sheet->selectedCount, 2);
}

TEST_F(SheetModelTest, TheCursorWrapsAndStaysOnRowsThatExist) {
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1"});
    auto sheet = Sheet(block);
    const int last = sheet->rowCount() - 1;
    sheet->cursor = {CellKind::Then, 1, last};
    EXPECT_TRUE(sheet->CursorRight());
    // There is no row after the last, so the cursor returns to the number of the same row. Moving
    // left from a row number goes to the last column of the row above.
    EXPECT_EQ(sheet->cursor, (SheetCursor{CellKind::RowNumber, 0, last}));
    sheet->cursor = {CellKind::RowNumber, 0, 3};
    EXPECT_TRUE(sheet->CursorLeft());
    EXPECT_EQ(sheet->cursor, (SheetCursor{CellKind::Then, 1, 2}));
    sheet->cursor = {CellKind::Dos, 0, 0};
    sheet->CursorLeft();
    EXPECT_EQ(sheet->cursor, (SheetCursor{CellKind::If, 1, 0}));
    EXPECT_TRUE(sheet->CursorUp());
    EXPECT_EQ(sheet->cursor.row, last);
    EXPECT_EQ(sheet->activeRow, last);
    sheet->CursorDown();
    EXPECT_EQ(sheet->cursor.row, 0);

    session.statistics = true;
    sheet->cursor = {CellKind::Then, 0, 0};
    sheet->CursorRight();
    // With statistics on, each output's group ends in a statistics column, which comes between its
    // THEN column and the next group.
    EXPECT_EQ(sheet->cursor.kind, CellKind::Stats);
    sheet->CursorEnd(false);
    EXPECT_EQ(sheet->cursor, (SheetCursor{CellKind::Stats, 1, 0}));

    // A rebuild over fewer rows, and fewer outputs, brings everything back into range.
    sheet->cursor = {CellKind::Then, 1, last};
    sheet->activeRow = last;
    sheet->anchor = last + 1;
    session.statistics = false;
    RbRemoveLvAt(block, {RbSide::Outputs, 1});
    sheet->Build();
    EXPECT_LT(sheet->cursor.row, sheet->rowCount());
    EXPECT_LT(sheet->activeRow, sheet->rowCount());
    // The anchor may equal the row count, one past the last row, while the cursor and the active
    // row must name a row that exists.
    EXPECT_LE(sheet->anchor, sheet->rowCount());
    EXPECT_EQ(sheet->cursor.column, 0);

    // Without outputs there are no rows to fill, only spare ones.
    RbRemoveLvAt(block, {RbSide::Outputs, 0});
    sheet->Build();
    EXPECT_EQ(sheet->rowCount(), kSpareRows);
}

TEST_F(SheetModelTest, APartialRuleBaseOffersEveryCombination) {
    RuleBlock& block = Block({&a, &b}, {&z}, {});
    auto sheet = Sheet(block);
    sheet->Build(1.0);
    ASSERT_EQ(sheet->rowCount(), 9 + kSpareRows);
    // The last input changes fastest: row 5 is 1 * 3 + 2, counted from zero, which gives terms 2
    // and 3. Row 4 below is 1 * 3 + 1, hence "22".
    EXPECT_EQ(sheet->rows[5].ifPart[0], 2);
    EXPECT_EQ(sheet->rows[5].ifPart[1], 3);
    EXPECT_EQ(sheet->rows[8].dos[0], 1.0f);
    // The offered rows carry a DoS but no THEN term, so the block stays empty until a conclusion
    // is chosen.
    EXPECT_TRUE(block.rules.empty());
    sheet->SetConclusion(4, 0, 2, sheet->rows[4].dos[0]);
    EXPECT_EQ(RulesOf(block), (Texts{"22>a2"}));

    // An input without terms makes the number of combinations zero, which leaves only the spare
    // rows.
    LingVar& empty = Input("E", 0);
    auto none = Sheet(Block({&empty}, {&z}, {}));
    none->Build(1.0);
    EXPECT_EQ(none->rowCount(), kSpareRows);
}

TEST_F(SheetModelTest, WeakRulesGoAndTheirEmptyRowsWith) {
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1", "11>b1", "12>a1", "21>a1"});
    block.rules[0].dos = 0.5;
    block.rules[1].dos = 0.2;
    block.rules[2].dos = 0.7;
    block.rules[3].dos = 0.0;
    auto sheet = Sheet(block);
    // The limit itself counts as weak: 0.5, 0.2 and 0.0 go and 0.7 stays. The first row loses both
    // its rules and disappears, so "12>a1" moves up to row 0.
    EXPECT_TRUE(sheet->DeleteWeakRules(0.5));
    EXPECT_EQ(RulesOf(block), (Texts{"12>a1"}));
    EXPECT_EQ(Cells(*sheet), "0:0");
}

TEST_F(SheetModelTest, SetDosChangesOnlyTheSelectedRows) {
    RuleBlock& block = Block({&a}, {&y}, {"1>a1", "2>a1", "3>a1"});
    auto sheet = Sheet(block);
    sheet->ClickRowNumber(1, true, false, false);
    sheet->SetAllDoS(true, 0.25, {});
    EXPECT_EQ(block.rules[0].dos, 1.0);
    EXPECT_EQ(block.rules[1].dos, 0.25);
    sheet->ClearSelection();
    // With false the value comes from the function and the 0 is ignored; with no selection the
    // change reaches all rules. 0.3 * 128 is 38.4, rounded to 38, and 38 / 128 is 0.296875.
    sheet->SetAllDoS(false, 0, [] { return 0.3; });
    for (const Rule& rule : block.rules)
        EXPECT_EQ(rule.dos, 0.296875);  // a multiple of 1/128
}

TEST_F(SheetModelTest, StatisticsCountTheFiringsOfEachPass) {
    session.statistics = true;
    RuleBlock& block = Block({&a}, {&y}, {"1>a1", "2>a1"});
    auto sheet = Sheet(block);
    // One line for each pass, one column for each rule. A value of 0 is no firing, so the second
    // rule counts 1 although three passes were made.
    const double firings[][2] = {{0.5, 0.0}, {0.2, 0.0}, {0.9, 0.4}};
    for (const auto& pass : firings) {
        for (int rule = 0; rule < 2; ++rule) {
            block.rules[rule].aggrValue = pass[rule];
            block.rules[rule].compValue = pass[rule];
        }
        sheet->AccumulateStats();
    }
    EXPECT_EQ(sheet->passes, 3u);
    EXPECT_EQ(sheet->rows[0].stats->count[0], 3u);
    EXPECT_FLOAT_EQ(sheet->rows[0].stats->min[0], 0.2f);
    EXPECT_FLOAT_EQ(sheet->rows[0].stats->max[0], 0.9f);
    EXPECT_EQ(sheet->rows[1].stats->count[0], 1u);
    sheet->ResetStats();
    EXPECT_EQ(sheet->passes, 0u);
    EXPECT_EQ(sheet->rows[0].stats->count[0], 0u);
}

TEST(SheetGeometry, ColumnsHitsAndFitting) {
    // Average character 6, height 13: W 48, T 64, H 19.
    SheetGeometry sheet = SheetGeometry::Measure(6, 13, 2, 2, false);
    EXPECT_EQ(sheet.narrow, 48);
    EXPECT_EQ(sheet.term, 64);
    EXPECT_EQ(sheet.rowHeight, 19);
    // Two inputs and two outputs make four term columns; the row number and two DoS columns are
    // the narrow ones. That is 2 + 256 + 144 = 402 pixels.
    EXPECT_EQ(sheet.contentWidth, 2 + 4 * 64 + 3 * 48);
    const struct {
        int x;
        bool debugging;
        SheetGeometry::Hit hit;
    } hits[] = {
        {10, false, {CellKind::RowNumber, 0}}, {50, false, {CellKind::If, 0}},   {120, false, {CellKind::If, 1}},
        {180, false, {CellKind::Dos, 0}},      {180, true, {CellKind::None, 0}}, {194, true, {CellKind::Dos, 0}},
        {250, false, {CellKind::Then, 0}},     {300, false, {CellKind::Dos, 1}}, {900, false, {CellKind::Then, 1}},
    };
    // At 180 the point lies in the left part of a DoS column, which is no hit while debugging,
    // though 194 in the same column is. Beyond the content, as at 900, the last column answers.
    for (const auto& h : hits)
        EXPECT_EQ(sheet.HitTest(h.x, h.debugging), h.hit) << h.x;
    sheet.Fit(800);
    EXPECT_EQ(sheet.term, (800 - 2 - 3 * 48) / 4);
    // The division gives 654 / 4 = 163 and leaves 2 pixels over; the last column takes them so
    // that the content ends exactly at the window's edge.
    EXPECT_EQ(sheet.Then(1).right, 800);

    // With statistics the groups move apart, and a narrow window never fits a term column below one pixel.
    SheetGeometry stats = SheetGeometry::Measure(6, 13, 1, 2, true);
    EXPECT_EQ(stats.GroupStart(1) - stats.GroupStart(0), 3 * 48 + stats.term + 1);
    EXPECT_EQ(stats.HitTest(stats.Stats(0).left + 1, false), (SheetGeometry::Hit{CellKind::Stats, 0}));
    // Without this the least content width could keep the columns wider than the window, and the
    // lower bound of one pixel would not be reached.
    stats.minContentWidth = 0;
    stats.Fit(10);
    EXPECT_EQ(stats.term, 1);
}

TEST_F(SheetModelTest, PopupsOfferElevenStepsAndAcceptOnlyTheirOwnCommands) {
    const std::vector<double> steps = RuleDosSteps(limits);
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0], 1.0);
    EXPECT_EQ(steps[7], 0.296875);
    EXPECT_EQ(steps[10], 0.0);

    // Three entries from 200 on accept 200 to 202. A default table has no entries and so accepts
    // no command.
    const PopupTable terms(200, 3);
    EXPECT_TRUE(terms.Accepts(202));
    EXPECT_FALSE(terms.Accepts(203));
    EXPECT_FALSE(terms.Accepts(199));
    EXPECT_FALSE(PopupTable().Accepts(200));
}

TEST(ViewSteps, ScrollCodesStayWithinTheRange) {
    const struct {
        int code, thumb, position;
        std::optional<int> result;
    } steps[] = {
        {0, 0, 5, 0},   {1, 0, 5, 15}, {2, 0, 50, 10}, {3, 0, 50, 90}, {3, 0, 80, 95},
        {5, 33, 0, 33}, {6, 0, 40, 0}, {7, 0, 0, 95},  {8, 0, 40, {}},
    };
    // The last three arguments are the line step, the page step and the end of the range. From 80
    // a page forward would reach 120 and stops at 95; from 5 a line back stops at 0. An empty
    // result means the code does not scroll.
    for (const auto& step : steps)
        EXPECT_EQ(ScrollStep(step.code, step.thumb, step.position, 10, 40, 95), step.result) << step.code;
    EXPECT_EQ(ScrollStep(7, 0, 0, 10, 40, -3), 0);  // content that fits does not scroll
}

TEST(ViewSteps, ValuesAreFetchedOnceAfterAChange) {
    StaleValues values;
    EXPECT_FALSE(values.ValueArrived(false));
    values.KernelChanged();
    EXPECT_TRUE(values.ValueArrived(false));
    EXPECT_FALSE(values.ValueArrived(false));
    // A target's inputs only announce values that are still to come.
    EXPECT_FALSE(values.ValueArrived(true));
    // The announcement above returned false but marked the values as out of date, so the next
    // arrival asks for a fetch without another kernel change.
    EXPECT_TRUE(values.ValueArrived(false));
}

}  // namespace
}  // namespace qv
