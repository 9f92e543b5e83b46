/*
 * Checks the geometry of the project sheet and the lines drawn on it. Positions, symbol sizes and
 * operator labels are computed from plain values, without a project. The connection test starts
 * from a generated project, changes variables and blocks through the record functions, and writes
 * every line as text, so that a whole drawing compares as one list.
 */
#include "model/records/interface.h"
#include "shell/projecteditor/logic/connections.h"
#include "shell/projecteditor/logic/symbol_layout.h"
#include "unit/projecteditor/generated_project.h"

namespace qv {
namespace {

TEST(SheetPositions, TheZoomShrinksTowardTheCornerOfTheDrawing) {
    const SheetPoint stored[] = {{-200, 40}, {100, -60}};
    const SheetZoom half = ZoomAround(stored, 0.5);
    // The lowest x and y, -200 and -60, form the fixed corner, which lies at 1000 plus each value:
    // (800, 940). Only distances from it are halved, so y = 40 becomes 940 + 100 / 2 = 990.
    EXPECT_EQ(WsPosFromFile(stored[0], half), (SheetPoint{800, 990}));
    EXPECT_EQ(WsPosFromFile(stored[1], half), (SheetPoint{950, 940}));
    EXPECT_EQ(WsPosToFile({900, 940}, half), (SheetPoint{0, -60}));
    // Going back gives x = (1990 - 800) / 0.5 - 200 = 2180, which is cut to the file's limit of
    // 1000.
    EXPECT_EQ(WsPosToFile({1990, 0}, half), (SheetPoint{1000, -1000}));
    EXPECT_EQ(WsPosFromFile({5000, -5000}), (SheetPoint{2000, 0}));
}

TEST(SheetPositions, ADraggedObjectStaysOnTheSheet) {
    // The cursor holds the object 20 from its left and 10 from its top. Its lowest position is
    // therefore 2000 - 30 + 10 = 1980, and the bottom bound is exclusive.
    EXPECT_EQ(WsGetDragArea({0, 1700, 500, 2000}, {100, 30}, {20, 10}), (SheetRect{20, 1700, 500, 1981}));
}

TEST(Symbol, GrowsWithItsNames) {
    const FontMetrics font{.height = 13, .internalLeading = 2, .averageWidth = 5, .maxWidth = 11};
    const SymbolMetrics metrics = RbComputeSymbolMetrics(font, 13, 1.0);
    EXPECT_EQ(RbLayoutSymbol(metrics, font, {}, {}).size, (SheetSize{110 + 4 * 5, 75}));

    const SymbolLayout wide = RbLayoutSymbol(metrics, font, {.count = 8, .width = 80}, {.count = 1, .width = 20});
    EXPECT_EQ(wide.size, (SheetSize{90 + 65, 9 * 13}));
    EXPECT_EQ(wide.box, (SheetSize{65, 19}));

    const SymbolLayout tall = RbLayoutSymbol(metrics, font, {.count = 1}, {.count = 4});
    // The four output lines must fit between two strips as high as the box, one at the top and one
    // at the bottom.
    EXPECT_GE(tall.outputsTop, tall.box.height);
    EXPECT_LE(tall.outputsTop + 4 * font.height, tall.size.height - tall.box.height);
}

TEST(Symbol, NamesAPlainOperatorAndPicturesAnyOther) {
    using enum OperatorPicture;
    const std::tuple<AggrOperator, double, OperatorLabel> cases[] = {
        {AGGR_MIN_MAX, 0, {"MIN"}}, {AGGR_MIN_MAX, 1, {"MAX"}},         {AGGR_MIN_MAX, 0.5, {"= 0.50", MinMax}},
        {AGGR_MIN_AVG, 0, {"MIN"}}, {AGGR_MIN_AVG, 1, {"AVG"}},         {AGGR_MIN_AVG, 0.25, {"= 0.25", MinAvg}},
        {AGGR_GAMMA, 0, {"PROD"}},  {AGGR_GAMMA, 1, {"= 1.00", Gamma}},
    };
    for (const auto& [op, par, label] : cases)
        EXPECT_EQ(RbFormatOperator(op, par), label) << label.text;
}

struct Connections : GeneratedProject {
    Texts Lines() const {
        // An end without a block is a variable and has no slot to show.
        const auto describe = [](const ConnectionEnd& end) {
            return end.object.block ? end.object.block->name + ":" + std::to_string(end.slot)
                                    : end.object.variable->name;
        };
        Texts lines;
        for (const WsConnection& line : WsListConnections(project))
            lines.push_back(describe(line.from) + ">" + describe(line.to));
        return lines;
    }
};

TEST_F(Connections, JoinWhatSharesAVariable) {
    Generate(PlanFor({.inputs = 2, .outputs = 1, .intermediates = 1}, 2));
    RbSetInputs(Block(0), {&Variable("in1"), &Variable("in2"), &Variable("inter1")});  // its own output, too
    RbSetOutputs(Block(0), {&Variable("inter1")});
    RbSetInputs(Block(1), {&Variable("in2"), &Variable("inter1")});
    RbSetOutputs(Block(1), {&Variable("out1")});
    EXPECT_EQ(Lines(), (Texts{"in1>RB1:0", "in2>RB1:1", "in2>RB2:0", "RB1:0>RB2:1", "RB2:0>out1"}));

    ItfcSetKind(Variable("inter1"), ITFC_KIND_OUTPUT);
    ItfcSetKind(Variable("in1"), ITFC_KIND_OUTPUT);
    RbDelete(Block(1));
    // in1 still occupies slot 0 of RB1, so in2 keeps slot 1 although the line of in1 is gone.
    EXPECT_EQ(Lines(), (Texts{"in2>RB1:1", "RB1:0>inter1"}));
}

}  // namespace
}  // namespace qv
