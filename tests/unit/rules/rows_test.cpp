#include "editors/rules/logic/sheet_rows.h"
#include "unit/records/records_test.h"

namespace qv {
namespace {

class SheetRowsTest : public RecordsTest {
protected:
    LingVar& a = Input("A");
    LingVar& b = Input("B");
    LingVar& y = Output("Y");
    LingVar& z = Output("Z");

    // Which rules share a row, as "0 2|1|3".
    static std::string Grouping(const SheetRows& rows) {
        std::string text;
        for (const SheetRow& row : rows) {
            text += text.empty() ? "" : "|";
            std::string cell;
            for (int output = 0; output < kSheetOutputs; ++output)
                if (row.HasRule(output))
                    cell += (cell.empty() ? "" : " ") + std::to_string(row.rule[output] - 1);
            text += cell;
        }
        return text;
    }
};

TEST_F(SheetRowsTest, RulesOfOneIfPartShareARowUntilAnotherIfPartComes) {
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1", "11>a2", "11>b3", "21>a1"});
    EXPECT_EQ(Grouping(SpsheetFillRows(block)), "0 2|1|3");
    block.rules[2].dos = 0.3;
    const SheetRows rows = SpsheetFillRows(block);
    EXPECT_EQ(rows[0].then, (std::array<uint8_t, 4>{1, 3, 0, 0}));
    EXPECT_FLOAT_EQ(rows[0].dos[1], 0.3f);
    EXPECT_EQ(rows[0].dos[2], kNoDos);

    // An equal IF part further down starts a row of its own.
    EXPECT_EQ(Grouping(SpsheetFillRows(Block({&a, &b}, {&y, &z}, {"11>a1", "21>a1", "11>b1"}))), "0|1|2");
}

TEST_F(SheetRowsTest, TheDocumentationGroupsOnlyAdjacentRules) {
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1", "11>a2", "11>b3", "20>a1"});
    block.rules[2].dos = 0.297;
    std::vector<std::vector<std::string>> rows;
    for (int next = 0; next < std::ssize(block.rules);) {
        const SheetRowText row = SpsheetFormatRow(block, next);
        ASSERT_GT(row.next, next);
        std::vector<std::string> cells = row.inputTerms;
        for (size_t output = 0; output < row.thenTerms.size(); ++output)
            cells.push_back(row.thenTerms[output] + ":" + row.dosTexts[output]);
        rows.push_back(cells);
        next = row.next;
    }
    EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                        {"t1", "t1", "t1:1.00", ":"}, {"t1", "t1", "t2:1.00", "t3:0.30"}, {"t2", "", "t1:1.00", ":"}}));
}

TEST_F(SheetRowsTest, ACellFindsTheNearestRuleWithoutAnEditor) {
    RuleBlock& block = Block({&a, &b}, {&y, &z}, {"11>a1", "11>a2", "11>b3", "21>b1"});
    const struct {
        int row, column;
        std::optional<int> rule;
        int rowAfter, columnAfter;
    } cases[] = {
        {1, 2, 2, 1, 2},   // a filled cell
        {2, 2, 1, 2, 1},   // an empty cell: the first rule of its row
        {0, 9, 2, 1, 2},   // row below 1, column beyond the outputs
        {3, 1, 3, 3, 2},   //
        {7, 2, 3, 3, 2},   // beyond the last row: that row's rule in the column
        {7, 1, {}, 0, 0},  // ... and nothing when that cell is empty
    };
    for (const auto& c : cases) {
        int row = c.row;
        int column = c.column;
        EXPECT_EQ(SpsheetCellToRule(block, row, column), c.rule) << c.row << "," << c.column;
        EXPECT_EQ(row, c.rowAfter) << c.row << "," << c.column;
        EXPECT_EQ(column, c.columnAfter) << c.row << "," << c.column;
    }
    for (int rule = 0; rule < 4; ++rule) {
        const SheetCell cell = SpsheetRuleToCell(block, rule);
        int row = cell.row;
        int column = cell.column;
        EXPECT_EQ(SpsheetCellToRule(block, row, column), rule);
        EXPECT_EQ((SheetCell{row, column}), cell);
    }
    EXPECT_EQ(SpsheetRuleToCell(block, 4), SheetCell{});

    RuleBlock& empty = Block({&a}, {&y});
    int row = 3;
    int column = 1;
    EXPECT_EQ(SpsheetCellToRule(empty, row, column), std::nullopt);
    EXPECT_EQ(row + column, 0);
}

TEST_F(SheetRowsTest, AnOpenEditorsRowsAreTheOnesMapped) {
    RuleBlock& block = Block({&a}, {&y}, {"1>a1", "2>a2"});
    // The editor has inserted an empty row at the top and keeps spare rows below.
    SheetRows rows = SpsheetFillRows(block);
    rows.insert(rows.begin(), SheetRow{.inUse = true});
    rows.resize(rows.size() + 50);
    SpsheetPublishRows(block, &rows);

    EXPECT_EQ(SpsheetRuleToCell(block, 1), (SheetCell{3, 1}));
    int row = 1;
    int column = 1;
    EXPECT_EQ(SpsheetCellToRule(block, row, column), 0);  // the empty row: the first rule of the table
    EXPECT_EQ((SheetCell{row, column}), (SheetCell{2, 1}));
    row = 99;
    EXPECT_EQ(SpsheetCellToRule(block, row, column), 0);  // a spare row, then the first rule
    EXPECT_EQ(row, 2);

    SpsheetPublishRows(block, nullptr);
    EXPECT_EQ(SpsheetRuleToCell(block, 1), (SheetCell{2, 1}));
}

}  // namespace
}  // namespace qv
