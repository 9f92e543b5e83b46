/*
 * Checks the calculations behind the rule dialogs without opening a window: operator heights and
 * their projection, scroll bar steps, the order of wizard pages and the rules generated from
 * weights. The functions take the present value or place and return the next one. For the scroll
 * functions an empty result means that the request changes nothing. Results are compared with the
 * coarser grid of the engine where the value will be stored there.
 */
#include <cmath>

#include "editors/rules/logic/dos_steps.h"
#include "editors/rules/logic/operator_surface.h"
#include "editors/rules/logic/wizard_steps.h"
#include "unit/records/records_test.h"

namespace qv {
namespace {

using DialogSteps = RecordsTest;

// The order gives the numbers 0 to 8 that Windows uses for its scroll bar requests, SB_LINELEFT to
// SB_ENDSCROLL, so entries must not be moved.
enum { kLineLeft, kLineRight, kPageLeft, kPageRight, kThumbPosition, kThumbTrack, kLeft, kRight, kEndScroll };

TEST_F(DialogSteps, OperatorSurfaces) {
    struct Case {
        AggrOperator op;
        double par;
        double a, b, height;
    };
    // For AGGR_MIN_MAX the parameter mixes minimum and maximum: 0.5 x 0.2 + 0.5 x 0.6 = 0.4.
    // AGGR_GAMMA runs from the product, 0.5 x 0.6 = 0.3, to the algebraic sum, 1 - 0.5 x 0.4 =
    // 0.8.
    for (const Case& test : {
             Case{AGGR_MIN_MAX, 0, 0.2, 0.7, 0.2},
             Case{AGGR_MIN_MAX, 1, 0.2, 0.7, 0.7},
             Case{AGGR_MIN_MAX, 0.5, 0.2, 0.6, 0.4},
             Case{AGGR_MIN_AVG, 1, 0.2, 0.6, 0.4},
             Case{AGGR_MIN_AVG, 0, 0.2, 0.6, 0.2},
             Case{AGGR_GAMMA, 0, 0.5, 0.6, 0.3},
             Case{AGGR_GAMMA, 1, 0.5, 0.6, 0.8},
             Case{AGGR_GAMMA, 0.5, 0, 0.6, 0},
             Case{AGGR_GAMMA, 0.5, 1, 1, 1},
         })
        EXPECT_NEAR(RbDlgOperatorHeight(test.op, test.par, test.a, test.b), test.height, 1e-12)
            << test.op << " " << test.par << " " << test.a << " " << test.b;
}

TEST_F(DialogSteps, TheCubeFillsThePlotLessItsMargins) {
    const PixelBox client{0, 0, 220, 150};
    const OperatorProjection view(client);
    // The start values lie outside any point of this plot, so the first corner replaces all four.
    int left = 1000, right = -1000, top = 1000, bottom = -1000;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter serve as the coordinates, which visits the eight corners
        // of the unit cube.
        const Pixel point = view.Project(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // Margins are 10 pixels at the sides and bottom and 20 at the top. One pixel of tolerance
    // allows for rounding.
    EXPECT_NEAR(left, 10, 1);
    EXPECT_NEAR(right, 210, 1);
    EXPECT_NEAR(top, 20, 1);
    EXPECT_NEAR(bottom, 140, 1);

    // The mesh's corners lie on the cube: the minimum is 0 at (0, 0) and 1 at (1, 1).
    const PixelPath mesh = RbDlgOperatorMesh(view, AGGR_MIN_MAX, 0);
    // The mesh has 11 x 11 points, corners included.
    ASSERT_EQ(mesh.size(), 121u);
    EXPECT_EQ(mesh.front(), view.Project(0, 0, 0));
    const Pixel far = view.Project(1, 1, 1);
    EXPECT_NEAR(mesh.back().x, far.x, 1);
    EXPECT_NEAR(mesh.back().y, far.y, 1);
}

TEST_F(DialogSteps, TheParameterStepsOnTheEnginesGrid) {
    const auto step = [&](double par, int code, int thumb = 0) {
        return RbDlgParScroll(limits, AGGR_GAMMA, par, code, thumb);
    };
    // Parameters end up on multiples of 1/128. A line step gives 13/128 = 0.1015625, and the thumb
    // at 30 gives 38/128 = 0.296875, the nearest to 0.3.
    EXPECT_EQ(step(0, kLineRight)->par, 0.1015625);
    EXPECT_EQ(step(0, kPageRight)->par, 0.109375);
    EXPECT_EQ(step(0.05, kLineLeft)->par, 0.0);
    EXPECT_EQ(step(0.95, kPageRight)->par, 1.0);
    EXPECT_EQ(step(0.5, kThumbPosition, 30)->par, 0.296875);
    EXPECT_EQ(step(0.2, kRight)->par, 1.0);
    // While the thumb moves, the plot follows it but the parameter stays.
    const std::optional<ParStep> tracking = step(0.5, kThumbTrack, 30);
    EXPECT_EQ(tracking->shown, 0.3);
    // Only the plot's value is set while dragging; kThumbPosition above is the request that sets
    // the parameter.
    EXPECT_FALSE(tracking->par);
    EXPECT_FALSE(step(0.5, kEndScroll));
}

TEST_F(DialogSteps, TheDosBarMovesInThousandths) {
    EXPECT_EQ(DosDlgScrollPosition(0.5), 500);
    // Positions are cut off, not rounded: 507.8 becomes 507.
    EXPECT_EQ(DosDlgScrollPosition(0.5078125), 507);
    EXPECT_EQ(limits.QuantiseDos(*DosDlgScroll(0.5, kLineRight, 0)), 0.5078125);
    // The step starts from the bar's position, not from the exact value: (507 + 10) / 1000 =
    // 0.517. Ten thousandths are more than 1/128, so a click still moves the stored value after it
    // is put on the grid.
    EXPECT_DOUBLE_EQ(*DosDlgScroll(0.5078125, kLineRight, 0), 0.517);
    EXPECT_DOUBLE_EQ(*DosDlgScroll(0.05, kPageLeft, 0), 0.0);
    EXPECT_DOUBLE_EQ(*DosDlgScroll(0.95, kPageRight, 0), 1.0);
    EXPECT_DOUBLE_EQ(*DosDlgScroll(0.2, kThumbTrack, 731), 0.731);
    EXPECT_FALSE(DosDlgScroll(0.2, kEndScroll, 0));
    EXPECT_EQ(limits.QuantiseDos(2), 1.0);
}

// Inputs change fastest, and the pair index is output x inputs + input, so the last pair is 1 x 2
// + 1 = 3.
TEST_F(DialogSteps, TheWizardVisitsEveryPairOutputByOutput) {
    const RbWizShape shape{.inputs = 2, .outputs = 2, .generateRules = true};
    RbWizPlace place{.page = RbWizPage::Operators};
    Texts visited;
    for (place = RbWizNext(place, shape); place.page == RbWizPage::Influences; place = RbWizNext(place, shape))
        visited.push_back(Format("%d%d/%d", place.output, place.input, RbWizPairIndex(place, shape)));
    EXPECT_EQ(visited, (Texts{"00/0", "01/1", "10/2", "11/3"}));
    // The comment page keeps the numbers of the last pair, which is how going back finds it again.
    EXPECT_EQ(place, (RbWizPlace{RbWizPage::Comment, 1, 1, 3}));

    // Back from the comment returns to the last pair, and pair by pair to the operators.
    place = RbWizBack(place, shape);
    EXPECT_EQ(place, (RbWizPlace{RbWizPage::Influences, 1, 1, 3}));
    for (int i = 0; i < 3; ++i)
        place = RbWizBack(place, shape);
    EXPECT_EQ(place, (RbWizPlace{RbWizPage::Influences, 0, 0, 0}));
    EXPECT_EQ(RbWizBack(place, shape).page, RbWizPage::Operators);

    // Without rule generation the influences are skipped both ways.
    const RbWizShape noRules{.inputs = 2, .outputs = 2, .generateRules = false};
    EXPECT_EQ(RbWizNext({.page = RbWizPage::Operators}, noRules).page, RbWizPage::Comment);
    EXPECT_EQ(RbWizBack({.page = RbWizPage::Comment}, noRules).page, RbWizPage::Operators);

    EXPECT_FALSE(RbWizCanGoBack({.page = RbWizPage::Variables}, true));
    EXPECT_TRUE(RbWizCanGoBack({.page = RbWizPage::Influences}, true));
    // With false as the second argument the way back is closed at the first pair, but the line
    // below shows that moving between pairs stays possible.
    EXPECT_FALSE(RbWizCanGoBack({.page = RbWizPage::Influences}, false));
    EXPECT_TRUE(RbWizCanGoBack({RbWizPage::Influences, 0, 1, 1}, false));
}

TEST_F(DialogSteps, WeightsStayWithinAHundred) {
    // A page is 50: 80 + 50 is held at 100, and 10 - 50 gives -40 further down.
    EXPECT_EQ(RbWizWeightScroll(80, kPageRight, 0), 100);
    EXPECT_EQ(RbWizWeightScroll(-98, kLineLeft, 0), -100);
    EXPECT_EQ(RbWizWeightScroll(10, kPageLeft, 0), -40);
    EXPECT_EQ(RbWizWeightScroll(10, kThumbTrack, -37), -37);
    EXPECT_EQ(RbWizWeightScroll(10, kLeft, 0), -100);
    EXPECT_FALSE(RbWizWeightScroll(10, kEndScroll, 0));
}

TEST_F(DialogSteps, GeneratedConclusionsFollowTheWeightedTermPositions) {
    LingVar& a = Input("A");
    LingVar& b = Input("B");
    RuleBlock& block = Block({&a, &b, &Input("C", 5), &Input("D", 1)}, {&Output("Z")});
    const std::vector<std::vector<double>> positions = RbWizTermPositions(block);
    // Terms are spread evenly from -1 to 1, which puts five terms 0.5 apart. A single term has no
    // spread and sits at 0.
    EXPECT_EQ(positions, (std::vector<std::vector<double>>{{-1, 0, 1}, {-1, 0, 1}, {-1, -0.5, 0, 0.5, 1}, {0}}));

    // C and D were needed only for the positions. The influences below have one entry per input,
    // so the block must be left with exactly two.
    RbSetInputs(block, {&a, &b});
    // The last input changes fastest. In the first rule A1 pulls down; with weight 100 B1 does too
    // and the result is 1, with -100 B1 pulls up, the two cancel and the result is 2.
    for (const auto& [weightB, terms] : {std::pair{100, "112123233"}, std::pair{-100, "211321332"}}) {
        const std::vector<RuleInfluence> influences{{true, 100}, {true, weightB}};
        const std::optional<RulePlan> plan = RuleTabCountForInputs(block, influences);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->count, 9);
        RuleTabGenerateMapped(block, influences, RbWizTermPositions(block), *plan);
        std::string conclusions;
        for (const Rule& rule : block.rules)
            conclusions += std::to_string(rule.outputTerm);
        EXPECT_EQ(conclusions, terms);
    }
}

}  // namespace
}  // namespace qv
