#include "editors/rules/logic/matrix_geometry.h"
#include "editors/rules/logic/matrix_model.h"
#include "model/records/ling_var.h"
#include "model/records/undo_history.h"
#include "resources/ids/matrix.h"
#include "unit/records/records_test.h"

#include <set>

namespace qv {
namespace {

class FakeSession final : public RuleEditSession {
public:
    bool Debugging() const override { return debugging; }
    bool OnlineEdit() const override { return false; }
    bool TargetConnected() const override { return targetConnected; }
    bool Allows(DbgOperation, bool) const override { return allows; }
    bool RuleStatistics() const override { return false; }
    int RuleLimit() const override { return ruleLimit; }
    bool RowPlotted(const RuleBlock&, int, bool) const override { return false; }
    bool RulesPlotted(const RuleBlock&, std::span<const int> rules, bool) const override {
        return plotted.contains(rules[0]);
    }

    bool debugging = false;
    bool targetConnected = false;
    bool allows = true;
    int ruleLimit = 1000;
    std::set<int> plotted;
};

class FakeKernel final : public MatrixKernel {
public:
    void SendDos(int rule, double dos) override { sent.push_back(Format("dos %d %.1f", rule, dos)); }
    void ReloadBlock() override { sent.push_back("reload"); }
    Texts sent;
};

class MatrixTest : public RecordsTest {
protected:
    MatrixTest() {
        for (LingVar* variable : {&a, &b, &z})
            for (int t = 0; t < 3; ++t)
                TermSetName(*variable->terms[t], (variable == &z ? kOutputTerms : kInputTerms)[t]);
    }

    std::unique_ptr<MatrixModel> Matrix(RuleBlock& block, int colour = kMatrixGreyScale) {
        return std::make_unique<MatrixModel>(block, session, kernel, colour);
    }
    // Marks the rectangle of the current block, the cursor cell first.
    static void MarkRectangle(MatrixModel& matrix, int columns, int rows) {
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row)
                matrix.SetMark(matrix.currentOutput, column, row, true);
    }

    static constexpr const char* kInputTerms[] = {"low", "medium", "high"};
    static constexpr const char* kOutputTerms[] = {"small", "mid", "big"};
    LingVar& a = Input("A");
    LingVar& b = Input("B");
    LingVar& z = Output("Z");
    LingVar& y = Output("Y", 2);
    FakeSession session;
    FakeKernel kernel;
};

TEST_F(MatrixTest, OpensWithTheFirstInputsOnTheAxesOrTheOutputOnXForOneInput) {
    auto two = Matrix(Block({&a, &b}, {&z, &y}));
    EXPECT_EQ(two->axes(), MatrixAxes::Inputs);
    EXPECT_EQ(two->ySlot(), 0);
    EXPECT_EQ(two->xSlot(), 1);
    EXPECT_EQ(two->Dimensions().columns, 4);
    EXPECT_EQ(two->Dimensions().rows, 4);
    EXPECT_EQ(two->BlockCount(), 2);
    EXPECT_EQ(two->markCount(), 1);
    EXPECT_TRUE(two->IsMarked(0, 0, 0));

    // One condition is all a rule of a one-input block has, so there is no don't-care row.
    auto one = Matrix(Block({&a}, {&z, &y}));
    EXPECT_EQ(one->axes(), MatrixAxes::OutputX);
    EXPECT_EQ(&one->xVariable(), &z);
    EXPECT_EQ(one->Dimensions().columns, 3);
    EXPECT_EQ(one->Dimensions().rows, 3);
    EXPECT_EQ(one->BlockCount(), 1);

    Input("Empty", 0);
    EXPECT_EQ(MatrixFindLvWithoutTerms(Block({&a, &b}, {&z})), nullptr);
    LingVar& empty = Output("Nothing", 0);
    EXPECT_EQ(MatrixFindLvWithoutTerms(Block({&a}, {&z, &empty})), &empty);
}

TEST_F(MatrixTest, ACellShowsItsBestRuleAndTheDontCareCellsTheRulesWithoutThatCondition) {
    RuleBlock& block = Block({&a, &b}, {&z, &y}, {"11>a1", "11>a2", "21>a3", "21>a1", "03>a2", "00>a1"});
    block.rules[1].dos = 0.4;
    block.rules[2].dos = 0.6;
    block.rules[3].dos = 0.6;
    auto matrix = Matrix(block);

    // Column = B's term, row = A's term.
    EXPECT_EQ(matrix->CellIfPart(0, 1), (IfPart{2, 1}));
    const MatrixBest higher = matrix->BestRule(0, 0, 0);
    EXPECT_EQ(higher.count, 2);
    EXPECT_EQ(higher.term, 1);
    const MatrixBest tie = matrix->BestRule(0, 0, 1);
    EXPECT_EQ(tie.term, 1);  // equal values: the lower term
    EXPECT_EQ(tie.rule, 3);
    EXPECT_EQ(matrix->BestRule(0, 2, 3).term, 2);  // don't-care row, B = high
    EXPECT_EQ(matrix->BestRule(1, 0, 0).count, 0);

    // With two inputs the corner cell would have no condition: no rule there.
    EXPECT_FALSE(matrix->CellIfPart(3, 3));
    EXPECT_EQ(matrix->BestRule(0, 3, 3).count, 0);

    EXPECT_EQ(matrix->TipText(0, 0, 0),
              "IF A = low AND B = low THEN Z = small WITH 1.000\nIF A = low AND B = low THEN Z = mid WITH 0.400");
    EXPECT_EQ(matrix->TipText(0, 1, 1), "");
    // The cell (A low, B high) is covered by the rules without a condition on A.
    EXPECT_EQ(matrix->CoveringRules(0, 2, 0), (std::vector<int>{4, 5}));

    // The slice: A fixed to don't care on a matrix whose axes are B and Z.
    matrix->SetXAxis(kMatrixFirstOutputSlot);
    matrix->SetYAxis(1);
    matrix->Select(0, 3);
    EXPECT_EQ(matrix->axes(), MatrixAxes::OutputX);
    EXPECT_EQ(matrix->FindCellRule(0, 1, 2, 0), 4);  // term = column + 1
}

TEST_F(MatrixTest, DoubleClickAddsTheChosenTermAndASecondOneRemovesIt) {
    RuleBlock& block = Block({&a, &b}, {&z});
    auto matrix = Matrix(block);
    EXPECT_EQ(matrix->ToggleRule(0, 1, 2, 2), MatrixModel::Result::Done);
    EXPECT_EQ(RulesOf(block), (Texts{"32>a2"}));
    EXPECT_EQ(block.rules[0].dos, 1.0);
    EXPECT_EQ(matrix->cursorColumn, 1);
    EXPECT_EQ(matrix->cursorRow, 2);
    EXPECT_EQ(matrix->ToggleRule(0, 1, 2, 2), MatrixModel::Result::Done);
    EXPECT_TRUE(block.rules.empty());
    RbUndo(project);
    EXPECT_EQ(RulesOf(block), (Texts{"32>a2"}));

    // A new rule beyond the engine's limit is refused; changing an existing one is not.
    session.ruleLimit = 1;
    EXPECT_EQ(matrix->ToggleRule(0, 0, 0, 1), MatrixModel::Result::Refused);
    EXPECT_EQ(user.TakeBoxes(), (Texts{"140/353 1"}));
    EXPECT_EQ(block.rules.size(), 1u);

    session.allows = false;
    EXPECT_EQ(matrix->ToggleRule(0, 1, 2, 2), MatrixModel::Result::Refused);
    EXPECT_EQ(block.rules.size(), 1u);
}

TEST_F(MatrixTest, AChoiceForMarkedCellsChangesEachOfThemInOneUndoStep) {
    RuleBlock& block = Block({&a, &b}, {&z}, {"11>a1", "21>a3"});
    auto matrix = Matrix(block);
    MarkRectangle(*matrix, 2, 2);
    ASSERT_EQ(matrix->markCount(), 4);

    // Term 1 at 0.7: the rule with term 1 changes, the others get a new rule.
    EXPECT_TRUE(matrix->ApplyToMarked(0.7, false, false, 1));
    EXPECT_EQ(RulesOf(block), (Texts{"11>a1", "21>a3", "21>a1", "12>a1", "22>a1"}));
    for (int rule : {0, 2, 3, 4})
        EXPECT_DOUBLE_EQ(block.rules[rule].dos, 0.7);
    EXPECT_EQ(block.rules[1].dos, 1.0);
    RbUndo(project);
    EXPECT_EQ(RulesOf(block), (Texts{"11>a1", "21>a3"}));

    // "0..1" of the marked cells: every rule whatever its term, and the term chosen for empty cells.
    matrix->ClearMarks();
    MarkRectangle(*matrix, 1, 2);
    EXPECT_FALSE(matrix->ApplyToMarked(0.2, false, true, 2));
    EXPECT_EQ(RulesOf(block), (Texts{"11>a1", "21>a3"}));
    matrix->ClearMarks();
    MarkRectangle(*matrix, 2, 1);
    matrix->ApplyToMarked(0.2, false, true, 2);
    EXPECT_EQ(RulesOf(block), (Texts{"11>a1", "21>a3", "12>a2"}));

    // Delete all while debugging: a plotted rule is skipped with a message, a target stops the action.
    matrix->ClearMarks();
    MarkRectangle(*matrix, 2, 2);
    session.debugging = true;
    session.plotted = {0};
    EXPECT_TRUE(matrix->ApplyToMarked(-1.0, true, false, 0));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"142/338"}));
    EXPECT_EQ(RulesOf(block), (Texts{"11>a1"}));
    EXPECT_EQ(kernel.sent, (Texts{"reload"}));
    block.rules.push_back(block.rules[0]);
    block.rules.back().ifPart = {2, 1};
    session.plotted = {};
    session.targetConnected = true;
    EXPECT_FALSE(matrix->ApplyToMarked(-1.0, true, false, 0));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"142/361"}));
    EXPECT_EQ(block.rules.size(), 2u);

    // The last rule stays while debugging.
    session.targetConnected = false;
    block.rules.pop_back();
    EXPECT_FALSE(matrix->ApplyToMarked(-1.0, true, false, 0));
    EXPECT_EQ(user.TakeBoxes(), (Texts{"142/360"}));
    matrix->ApplyToMarked(0.5, false, false, 1);
    EXPECT_EQ(kernel.sent, (Texts{"reload", "dos 0 0.5", "reload"}));
}

TEST_F(MatrixTest, PopupsOfferTheDosStepsAndAcceptOnlyTheirOwnCommands) {
    RuleBlock& block = Block({&a, &b}, {&z}, {"11>a2"});
    block.rules[0].dos = 0.8;
    block.rules[0].aggrValue = 0.3;
    auto matrix = Matrix(block);

    const MatrixPopup rule = matrix->PopupForCursor();
    EXPECT_EQ(rule.base, IDM_MATRIX_POP_RULE);
    // The submenu of "mid": 11 steps, "0..1" and delete; the add submenu for "small" and "big"; delete all. The
    // entries come in the order of the terms.
    ASSERT_EQ(rule.entries.size(), 13u + 2u + 1u);
    EXPECT_EQ(rule.items[0].text, "mid");
    EXPECT_EQ(rule.items[0].items[3].text, "0.7");
    EXPECT_EQ(rule.items[0].items[3].entry, 4);
    EXPECT_EQ(rule.items[2].textId, IDS_MATRIX_ADD_TERM);
    EXPECT_TRUE(rule.Accepts(IDM_MATRIX_POP_RULE + 15));
    EXPECT_FALSE(rule.Accepts(IDM_MATRIX_POP_RULE + 16));
    EXPECT_FALSE(rule.Accepts(IDM_MATRIX_POP_MARKED));

    // The DoS dialog starts from the rule's DoS even while the cells show its firing value.
    session.debugging = true;
    matrix->SetValueMode(MatrixValues::Aggregation);
    const MatrixPopupAction dialog = matrix->ActionOf(rule, IDM_MATRIX_POP_RULE + 12, 1);
    EXPECT_TRUE(dialog.askDos);
    EXPECT_TRUE(dialog.allTerms);
    EXPECT_EQ(dialog.term, 2);
    EXPECT_EQ(dialog.dialogStart, 0.8);
    const MatrixPopupAction remove = matrix->ActionOf(rule, IDM_MATRIX_POP_RULE + 13, 1);
    EXPECT_EQ(remove.value, -1.0);
    EXPECT_EQ(remove.term, 2);
    EXPECT_EQ(matrix->ActionOf(rule, IDM_MATRIX_POP_RULE + 0, 1).value, 1.0);  // add "small"

    matrix->MoveCursor(0, 1, 1);
    EXPECT_EQ(matrix->PopupForCursor().base, IDM_MATRIX_POP_EMPTY);
    EXPECT_EQ(matrix->PopupForCursor().entries.size(), 3u);
    matrix->SetMark(0, 1, 2, true);
    const MatrixPopup marked = matrix->PopupForCursor();
    EXPECT_EQ(marked.base, IDM_MATRIX_POP_MARKED);
    EXPECT_EQ(marked.entries.size(), 3u * 13u + 2u);
    EXPECT_TRUE(matrix->ActionOf(marked, IDM_MATRIX_POP_MARKED + 39, 3).askDos);

    matrix->SetXAxis(kMatrixFirstOutputSlot);
    const MatrixPopup axis = matrix->PopupForCursor();
    EXPECT_EQ(axis.base, IDM_MATRIX_POP_AXIS);
    EXPECT_EQ(axis.entries.size(), 13u);
}

TEST_F(MatrixTest, OutputsGoOnOneAxisAtATimeAndTheAxesSwap) {
    auto matrix = Matrix(Block({&a, &b}, {&z, &y}));
    const int zSlot = kMatrixFirstOutputSlot;
    const int ySlotOfY = kMatrixFirstOutputSlot + 1;
    EXPECT_TRUE(matrix->SetXAxis(ySlotOfY));
    EXPECT_EQ(matrix->axes(), MatrixAxes::OutputX);
    EXPECT_EQ(matrix->currentOutput, 1);
    EXPECT_EQ(matrix->Dimensions().columns, 2);
    EXPECT_FALSE(matrix->AxisButtonEnabled(zSlot, true));
    EXPECT_FALSE(matrix->SetYAxis(zSlot));
    EXPECT_TRUE(matrix->AxisButtonEnabled(zSlot, false));
    EXPECT_TRUE(matrix->ComboEnabled(ySlotOfY));
    EXPECT_FALSE(matrix->ComboEnabled(zSlot));
    EXPECT_FALSE(matrix->SetXAxis(ySlotOfY));  // already there

    matrix->MoveCursor(1, 1, 2);
    matrix->SwapAxes();
    EXPECT_EQ(matrix->axes(), MatrixAxes::OutputY);
    EXPECT_EQ(matrix->ySlot(), ySlotOfY);
    EXPECT_EQ(matrix->cursorRow, 1);
    EXPECT_EQ(matrix->cursorColumn, 2);
    EXPECT_EQ(matrix->markCount(), 1);
    EXPECT_TRUE(matrix->IsMarked(1, 2, 1));

    // An input on Y again: both inputs on the axes.
    EXPECT_TRUE(matrix->SetYAxis(1));
    EXPECT_EQ(matrix->axes(), MatrixAxes::Inputs);
    EXPECT_TRUE(matrix->AxisButtonEnabled(zSlot, false));
    EXPECT_TRUE(matrix->AxisButtonEnabled(zSlot, true));
}

TEST_F(MatrixTest, TheLayoutComesBackWhenItFitsTheBlock) {
    RuleBlock& block = Block({&a, &b, &Input("C")}, {&z, &y});
    auto matrix = Matrix(block);
    matrix->SetColourMode(kMatrixPrism);
    matrix->SetYAxis(2);
    matrix->Select(1, 1);
    matrix->SetXAxis(kMatrixFirstOutputSlot);
    matrix->MoveCursor(0, 1, 3);  // the cursor on C's don't-care row
    const MatrixLayout layout = matrix->GetLayout();
    EXPECT_EQ(layout, (MatrixLayout{3, 2, 8, {0, 1, 2, -1, -1, -1, -1, -1}}));

    auto restored = Matrix(block, kMatrixGreyScale);
    restored->SetLayout(layout);
    EXPECT_EQ(restored->colourMode, kMatrixPrism);
    EXPECT_EQ(restored->GetLayout(), layout);
    EXPECT_EQ(restored->axes(), MatrixAxes::OutputX);

    // Equal slots, two outputs and a don't-care slice restore only the colour.
    for (const MatrixLayout& bad : {MatrixLayout{2, 1, 1, {0, 0, 0}}, MatrixLayout{2, 8, 9, {0, 0, 0}},
                                    MatrixLayout{2, 0, 1, {0, 0, 3}}, MatrixLayout{1, 0, 12, {0, 0, 0}}}) {
        auto fresh = Matrix(block, kMatrixPrism);
        fresh->SetLayout(bad);
        EXPECT_EQ(fresh->colourMode, bad.colourMode == 1 ? kMatrixGreyScale : kMatrixTermColour);
        EXPECT_EQ(fresh->ySlot(), 0);
        EXPECT_EQ(fresh->xSlot(), 1);
    }

    // A one-input block takes its second output on Y.
    auto one = Matrix(Block({&a}, {&z, &y}));
    one->SetLayout({1, 9, 0, {1}});
    EXPECT_EQ(one->axes(), MatrixAxes::OutputY);
    EXPECT_EQ(&one->yVariable(), &y);
    EXPECT_EQ(&one->xVariable(), &a);
    EXPECT_EQ(one->cursorColumn, 1);
}

TEST_F(MatrixTest, RefreshReadsTheBlockAgain) {
    RuleBlock& block = Block({&a, &b}, {&z, &y});
    auto matrix = Matrix(block);
    matrix->MoveCursor(1, 3, 2);
    matrix->Select(kMatrixFirstOutputSlot, 2);

    // A term less: the cursor stays within the columns; the slice boxes return to their first entries.
    LvDeleteTerm(b, *b.terms[2]);
    ASSERT_TRUE(matrix->Refresh());
    EXPECT_EQ(matrix->xTerms(), 2);
    EXPECT_EQ(matrix->cursorColumn, 2);
    EXPECT_EQ(matrix->selection(kMatrixFirstOutputSlot), 0);

    // B without terms, as an undo can leave it: no cells but the don't-care column, and the marks stay within the
    // array.
    b.terms.clear();
    ASSERT_TRUE(matrix->Refresh());
    EXPECT_EQ(matrix->cursorColumn, 0);
    EXPECT_EQ(matrix->markCount(), 1);
    EXPECT_FALSE(matrix->SetMark(0, 1, 0, true));

    // The axis variable left the block: the editor starts again from its opening axes.
    RbRemoveLvAt(block, {RbSide::Inputs, 0}, false);
    ASSERT_TRUE(matrix->Refresh());
    EXPECT_EQ(matrix->inputCount(), 1);
    EXPECT_EQ(matrix->axes(), MatrixAxes::OutputX);
    EXPECT_EQ(&matrix->yVariable(), &b);

    RbRemoveLvAt(block, {RbSide::Outputs, 1}, false);
    RbRemoveLvAt(block, {RbSide::Outputs, 0}, false);
    EXPECT_FALSE(matrix->Refresh());
}

TEST_F(MatrixTest, DosModeBringsBackTheColourLastChosen) {
    auto matrix = Matrix(Block({&a, &b}, {&z}), kMatrixPrism);
    EXPECT_TRUE(matrix->SetColourMode(kMatrixGreyScale));
    matrix->SetValueMode(MatrixValues::Aggregation);
    EXPECT_FALSE(matrix->SetColourMode(kMatrixTermColour));  // not outside DoS values
    matrix->SetValueMode(MatrixValues::Dos);
    EXPECT_EQ(matrix->colourMode, kMatrixGreyScale);

    matrix->SetColourMode(kMatrixTermColour);
    matrix->SetValueMode(MatrixValues::Composition);
    EXPECT_EQ(matrix->colourMode, kMatrixGreyScale);
    matrix->SetValueMode(MatrixValues::Dos);
    EXPECT_EQ(matrix->colourMode, kMatrixTermColour);
}

TEST_F(MatrixTest, GreyScaleAndPrismIndexes) {
    EXPECT_EQ(MatrixGreyIndex(1.0), 0);
    EXPECT_EQ(MatrixGreyIndex(0.5), 5);
    EXPECT_EQ(MatrixGreyIndex(0.25), 8);
    EXPECT_EQ(MatrixGreyIndex(0.0), 10);
    EXPECT_EQ(MatrixGreyIndex(-1.0), kMatrixNoRuleGrey);

    EXPECT_EQ(MatrixPrismIndex(z, 1), 0);
    EXPECT_EQ(MatrixPrismIndex(z, 2), 7);
    EXPECT_EQ(MatrixPrismIndex(z, 3), 15);
    EXPECT_EQ(MatrixPrismIndex(Output("One", 1), 1), 0);
}

TEST_F(MatrixTest, MarkingByAnOutputTermMarksTheCellsThatConcludeIt) {
    auto matrix = Matrix(Block({&a, &b}, {&z}, {"11>a2", "23>a2", "21>a1"}));
    matrix->MarkByOutputTerm(0, 1);
    EXPECT_EQ(matrix->markCount(), 2);
    EXPECT_TRUE(matrix->IsMarked(0, 0, 0));
    EXPECT_TRUE(matrix->IsMarked(0, 2, 1));
    matrix->MarkByOutputTerm(0, 2);
    EXPECT_EQ(matrix->markCount(), 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

class MatrixGeometryTest : public MatrixTest {
protected:
    MatrixGeometry Fitted(const MatrixModel& matrix, PixelSize client) {
        MatrixGeometry geometry;
        geometry.Fit(matrix, client);
        return geometry;
    }
};

TEST_F(MatrixGeometryTest, TheCellsShrinkToTheWindowDownToTheirLeastSizeAndThenScroll) {
    auto matrix = Matrix(Block({&a, &b}, {&z, &y}));
    const MatrixGeometry wide = Fitted(*matrix, {2000, 2000});
    EXPECT_EQ(wide.cellSize, 50);
    EXPECT_EQ(wide.blockWidth, 3 * 50 + 27);
    EXPECT_EQ(wide.hRange, 0);

    MatrixGeometry narrow = Fitted(*matrix, {400, 200});
    EXPECT_EQ(narrow.cellSize, 28);
    // The cells' left edge, and two blocks of three cells, the don't-care column and the gap.
    EXPECT_EQ(narrow.hRange, 256 + 2 * (3 * 28 + 16 + 20) - 400);
    EXPECT_GT(narrow.vRange, 0);
    // A position beyond the new range goes back to the start, not to the range.
    narrow.hPos = narrow.hRange;
    narrow.Fit(*matrix, {420, 200});
    EXPECT_EQ(narrow.hPos, 0);

    narrow.minCell = narrow.maxCell = 30;
    narrow.Fit(*matrix, {300, 200});
    EXPECT_EQ(narrow.cellSize, 30);
}

TEST_F(MatrixGeometryTest, HitsFindTheBlocksThatExist) {
    auto matrix = Matrix(Block({&a, &b}, {&z, &y}));
    const MatrixGeometry g = Fitted(*matrix, {2000, 2000});
    const int X0 = g.metrics.left();
    const int Y0 = g.metrics.top();
    EXPECT_EQ(g.HitTest(*matrix, {X0 + 1, Y0 + 1}), (MatrixHit{0, 0, 0}));
    EXPECT_EQ(g.HitTest(*matrix, {X0 + g.blockPitch + 2 * 50 + 1, Y0 + 3 * 50 + 5}), (MatrixHit{1, 2, 3}));
    EXPECT_FALSE(g.HitTest(*matrix, {X0 + g.blockWidth + 5, Y0 + 1}));      // between the blocks
    EXPECT_FALSE(g.HitTest(*matrix, {X0 + 2 * g.blockPitch + 1, Y0 + 1}));  // no third output
    EXPECT_FALSE(g.HitTest(*matrix, {X0 + 1, Y0 - 1}));

    // With the output on an axis only the first block position counts, and it is the current output's.
    matrix->SetXAxis(kMatrixFirstOutputSlot + 1);
    const MatrixGeometry one = Fitted(*matrix, {2000, 2000});
    EXPECT_EQ(one.HitTest(*matrix, {X0 + 51, Y0 + 1}), (MatrixHit{1, 1, 0}));
    EXPECT_FALSE(one.HitTest(*matrix, {X0 + one.blockPitch + 1, Y0 + 1}));

    // The don't-care column is narrower than a cell, and a cell scrolled half out is cut at the left.
    MatrixGeometry scrolled = g;
    const MatrixCellPlace dontCare = g.CellPlace(*matrix, 0, 2, 0, {2000, 2000});
    EXPECT_EQ(dontCare.box.width(), 50 + 1 - 50 / 2);
    scrolled.hPos = 25;
    EXPECT_EQ(scrolled.CellPlace(*matrix, 0, 0, 0, {2000, 2000}).cut, MatrixCut::Left);
    EXPECT_EQ(scrolled.CellPlace(*matrix, 0, 0, 0, {10, 2000}).cut, MatrixCut::Hidden);
}

}  // namespace
}  // namespace qv
