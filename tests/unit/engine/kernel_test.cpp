/*
 * Drives the fuzzy kernel through small projects and checks the results of a pass together with
 * the integer tables behind them. The main fixture loads one input and one output; its tests
 * change them through kernel calls, compute, and then read the output, the tables or the boxes the
 * host collected. A derived fixture connects a fake target that notes writes as one string, so
 * their order and grouping can be compared. The rule compiler is tested on hand-made blocks
 * without a kernel, and the last two tests run random projects from fixed seeds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/text.h"
#include "engine/kernel/code_values.h"
#include "engine/kernel/rule_compiler.h"
#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

// AddressSanitizer's, for counting allocations.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, size_t),
                                                         void (*freed)(const volatile void*));

namespace qv {
namespace {

using Boxes = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using Codes = std::vector<Code>;

constexpr double kTop = 65535;

// At x = 25 the first rule fires with 0.75 and the second with 0.25; with term centres at 20 and
// 80 that gives 0.75 * 20 + 0.25 * 80 = 35, the number the tests come back to. The order of the
// members matters: the system is made inside test.project, x, y and block refer into system, and
// the engine is built on the project after that.
class TwoRules : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.Load()); }

    // When no rule fires this returns the default of y, 50, so a test that must tell the two apart
    // also looks at the valid flag.
    double YAt(double value) {
        engine.Compute({value});
        return engine.Result(y).value;
    }
    // The degree goes into the project's block as well as the kernel, so that a later EDITRULE_ALL
    // finds the same value there.
    void EditDoS(int rule, double dos) {
        block.rules[rule].dos = dos;
        EXPECT_TRUE(kernel.EditRule({EDITRULE_DOS, 0, rule, dos}));
    }
    // Points are in codes, not in units of the variable: 1000 on the axis stands for 100, and kTop
    // for a degree of 1.
    void Reshape(const LingVar& variable, int term, const std::vector<TermPoint>& points, TermShape shape = {}) {
        EXPECT_TRUE(kernel.SetTermPoints(variable.id, term, points, shape));
    }
    const KtVariable& InKernel(const LingVar& variable) const { return *tables.Find(variable.id); }
    static Codes FirstFour(const Codes& table) { return {table.begin(), table.begin() + 4}; }

    TestProject test;
    TwoRuleSystem system = MakeTwoRuleSystem(test.project);
    LingVar& x = system.x;
    LingVar& y = system.y;
    RuleBlock& block = system.block;
    TestKernel engine{test.project};
    Kernel& kernel = engine.kernel;
    const KernelTables& tables = engine.tables();
};

TEST_F(TwoRules, ComputeByComAndByMomAndKeepNothingOfThePassBefore) {
    EXPECT_NEAR(YAt(25), 35, 0.1);
    EXPECT_NEAR(YAt(100), 80, 0.1);
    EXPECT_NEAR(YAt(0), 20, 0.1);
    // This term had the degree 1 in the pass at x = 100, and would still show it if a pass did not
    // start from zero.
    EXPECT_EQ(kernel.GetFuzzyValues(y.id, 2)->values[1], 0);
    kernel.SetDefuzzification(y.id, ITFC_OUT_MOM);
    // Only the strongest term counts here, so 0.75 against 0.25 gives the first centre, 20, and
    // not the mean of 35.
    EXPECT_NEAR(YAt(25), 20, 1e-9);
}

TEST_F(TwoRules, TakeANewDegreeOfSupportWhetherOrNotTheTableHadRoomForIt) {
    // Both rules start with full support, so the table carries no degrees and the first edit has
    // to make room for them; the later edits find it there.
    ASSERT_FALSE(tables.ruleBlocks[0].compiled.hasDegrees);
    EditDoS(0, 0.5);
    // The first rule now gives 0.75 * 0.5 = 0.375, and (0.375 * 20 + 0.25 * 80) / 0.625 = 44.
    EXPECT_NEAR(YAt(25), 44, 0.1);
    EditDoS(0, 0);
    EditDoS(1, 0);
    EXPECT_EQ(YAt(25), 50);
    EXPECT_FALSE(engine.Result(y).valid);
    EXPECT_TRUE(engine.Result(x).valid);
}

TEST_F(TwoRules, LearnADegreeOfSupportWithoutLosingASlot) {
    EXPECT_TRUE(kernel.SetDoS(0, 0, 0.5));
    EXPECT_NEAR(YAt(25), 44, 0.1);
    // Blocks and rules count from 0, so neither rule 2 nor block 1 exists. The two refusals leave
    // one box between them.
    EXPECT_FALSE(kernel.SetDoS(0, 2, 0.5));
    EXPECT_FALSE(kernel.SetDoS(1, 0, 0.5));
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{"350/351"});
}

TEST_F(TwoRules, FollowNewOperatorsAndFallSilentWhenTheirBlockIsEmptied) {
    block.rules[1].outputTerm = 1;
    block.resultAggr = RESULT_AGGR_BSUM;
    ASSERT_TRUE(kernel.ReloadRuleBlock(0));
    engine.Compute({25});
    // Both rules lead to the first term now, and the bounded sum adds their degrees: 0.75 + 0.25 =
    // 1, where the maximum would give 0.75.
    EXPECT_NEAR(kernel.GetFuzzyValues(y.id, 1)->values[0], 1.0, 1e-4);

    block.rules.clear();
    // The edit is refused, but the old rules do not survive it: the next pass gives the default
    // instead of a result.
    EXPECT_FALSE(kernel.EditRule({EDITRULE_ALL, 0}));
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{"182/302"});
    EXPECT_EQ(YAt(25), 50);
}

TEST_F(TwoRules, RefuseArgumentsThatNameNothing) {
    EXPECT_FALSE(kernel.SetCrispValue(3, 99)) << "an id that was never loaded";
    // SetFuzzyValue counts terms from 0, so 2 is past the end of x, while GetFuzzyValues counts
    // from 1 and has no term 0.
    EXPECT_FALSE(kernel.SetFuzzyValue(x.id, 2, 1));
    EXPECT_FALSE(kernel.GetFuzzyValues(x.id, 0));
    EXPECT_FALSE(kernel.GetXCoMValues(x.id, 1));
    EXPECT_FALSE(kernel.GetXCoMValues(y.id, 3));
    EXPECT_FALSE(kernel.SetBaseVarRange(x.id, 5, 5));
    EXPECT_EQ(engine.host.boxes.Take(), (Boxes{"350/352", "350/353", "350/353", "350/371 X"}));
    // The refused 99 must not have ended up in the place of the first variable.
    EXPECT_EQ(tables.crispValues[0], 0);
    EXPECT_NEAR(YAt(25), 35, 0.1);

    kernel.ExitFuzzyTask();
    kernel.FuzzyTask();
    EXPECT_FALSE(kernel.GetCrispValue(y.id));
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{}) << "requests that outlive a run are no error";
}

TEST_F(TwoRules, RoundAndClampTheirValues) {
    // One code is 0.1 here: 0.25 is 2.5 codes and rounds up to 3, 0.249 rounds down to 2. Values
    // outside the range stop at its ends, and NAN becomes 0.
    const std::pair<double, Code> values[] = {{0.25, 3}, {0.249, 2}, {-1, 0}, {1e300, 1000}, {NAN, 0}};
    for (const auto& [value, code] : values) {
        kernel.SetCrispValue(x.id, value);
        EXPECT_EQ(tables.crispValues[0], code) << value;
    }
    for (const auto& [degree, code] : {std::pair{1.5, 65535}, {-0.5, 0}, {0.5, 32768}}) {
        kernel.SetFuzzyValue(x.id, 0, degree);
        EXPECT_EQ(tables.fuzzyValues[0], code) << degree;
    }

    // One code is 0.255, so the grid is 0.5.
    kernel.SetBaseVarRange(x.id, 0, 255);
    kernel.SetCrispValue(x.id, 3 * 0.255);
    // Code 3 stands for 0.765, whose nearest grid point is 1.0. The second read gives 0.765
    // without setting the value again, so snapping belongs to the read and leaves the stored code
    // alone.
    EXPECT_DOUBLE_EQ(engine.Result(x).value, 1.0);
    kernel.settings().switches.reset(SUPPOPT_GRID_SNAP);
    EXPECT_DOUBLE_EQ(engine.Result(x).value, 0.765);
}

TEST_F(TwoRules, RecogniseFourPointTerms) {
    Reshape(x, 0, {{0, 0}, {100, kTop}, {200, kTop}, {300, 0}});
    EXPECT_EQ(FirstFour(tables.corners), (Codes{0, 100, 200, 300}));
    // A slope is twice the rise per code: 2 * 65535 / 100 = 1310.7, stored as 1311. The first and
    // third entries are the corners where the flanks begin.
    EXPECT_EQ(FirstFour(tables.fastSlopes), (Codes{0, 1311, 200, 1311}));
    Reshape(x, 0, {{0, kTop}, {100, kTop}, {101, 0}});
    // A fall within one code would need the slope 131070, which is more than a code can hold, so
    // the entry is 0, as it is for a flank that is missing.
    EXPECT_EQ(FirstFour(tables.fastSlopes), (Codes{0, 0, 100, 0}));
    EXPECT_TRUE(InKernel(x).terms.allFourPoint);

    // None of these is a trapezoid of full height: one rises again, one peaks a code too low, one
    // is flat at zero and one is a single point. One such term is enough to clear allFourPoint for
    // the whole variable.
    const std::vector<TermPoint> others[] = {
        {{0, 0}, {100, kTop}, {200, 0}, {300, kTop}}, {{0, 0}, {100, kTop - 1}}, {{0, 0}, {100, 0}}, {{0, kTop}}};
    for (const std::vector<TermPoint>& points : others) {
        Reshape(x, 0, points);
        EXPECT_EQ(InKernel(x).terms.items[0].kind, TERM_POLYLINE);
        EXPECT_FALSE(InKernel(x).terms.allFourPoint);
    }
}

TEST_F(TwoRules, FuzzifyAgainAfterTheirInputWasFuzzyForAWhile) {
    kernel.SetDefuzzification(x.id, ITFC_IN_FUZZY);
    kernel.SetFuzzyValue(x.id, 0, 0);
    kernel.SetFuzzyValue(x.id, 1, 1);
    // The crisp 25 has no effect while x is given by its degrees; 0 and 1 fire the second rule
    // alone, hence 80.
    EXPECT_NEAR(YAt(25), 80, 0.1);
    kernel.SetDefuzzification(x.id, ITFC_IN_CMBF);
    EXPECT_NEAR(YAt(25), 35, 0.1);
}

TEST_F(TwoRules, WeighOutputTermsOnlyWhenTheyMust) {
    Reshape(y, 0, {{0, 0}, {301, 32767}, {1000, 0}});
    EXPECT_EQ(InKernel(y).method, 'C');
    // The centre is stored multiplied by its weight, 301 * 32767 / 65535 = 150.5, cut to 150. The
    // second term has full weight and keeps 800, and GetXCoMValues still reports the plain 301.
    EXPECT_EQ(tables.centres, (Codes{150, 800}));
    EXPECT_EQ(tables.weights, (Codes{32767, 65535}));
    EXPECT_EQ(kernel.GetXCoMValues(y.id, 2)->values[0], 301);
    Reshape(y, 0, {{0, 0}, {301, kTop}, {1000, 0}});
    EXPECT_EQ(InKernel(y).method, 'c');

    // Full peaks alone do not keep the unweighted method: it holds up to eight terms, and nine
    // switch to the weighted one.
    for (int terms : {8, 9}) {
        TestProject other;
        MakeCompleteSystem(other.project, 1, terms);
        TestKernel loaded(other.project);
        ASSERT_TRUE(loaded.Load());
        EXPECT_EQ(loaded.tables().outputs()[0].method, terms == 8 ? 'c' : 'C');
    }
}

TEST_F(TwoRules, MeasureAreasWithoutWrapping) {
    kernel.SetDefuzzification(y.id, ITFC_OUT_FCOA);
    Reshape(y, 0, {{0, 0}, {900, kTop}, {900, 0}});
    // The centroid of this triangle lies at two thirds of its base, 900 * 2 / 3 = 600, and its
    // area is 900 / 2 = 450 of 1000 codes: 0.45 * 65535 = 29491.
    EXPECT_EQ(tables.outputTerms[0].centroid, 600);
    EXPECT_EQ(tables.weights[0], 29491) << "0.45 of the plot";

    // Eleven samples stand for a tenth of the range each.
    Reshape(y, 0, {{0, kTop}, {1000, kTop}}, {SHAPE_S, 0.001});
    // Their sum is 1.1 of the full area, which would wrap in 16 bits, so the weight has to stop at
    // the top.
    EXPECT_EQ(tables.weights[0], 65535);
    EXPECT_EQ(InKernel(y).terms.items[0].parameter, 1);
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{"350/375"});
}

TEST_F(TwoRules, TabulateNegativeTermsWithTwoRowsAtAStep) {
    Reshape(y, 0, {{0, 0}, {400, 1000}}, {SHAPE_LINEAR_NEGATIVE});
    EXPECT_EQ(InKernel(y).terms.negativeCount, 0) << "negative terms are the last ones";
    Reshape(y, 1, {{0, 0}, {100, 0}, {100, 500}, {400, 200}}, {SHAPE_LINEAR_NEGATIVE});
    // Each row is a position and the degrees of both terms there. Position 100 has two rows since
    // the second term jumps from 0 to 500, while the first is at 1000 * 100 / 400 = 250 in both.
    EXPECT_EQ(InKernel(y).terms.negativeTable, (Codes{0, 0, 0, 100, 250, 0, 100, 250, 500, 400, 1000, 200}));
}

TEST_F(TwoRules, GiveTheDefaultForAMethodOfAnotherEdition) {
    kernel.SetDefuzzification(y.id, ITFC_OUT_COA);
    EXPECT_EQ(YAt(100), 50);
    EXPECT_FALSE(engine.Result(y).valid);
    kernel.SetDefuzzification(y.id, ITFC_OUT_COM);
    EXPECT_NEAR(YAt(0), 20, 0.1);
}

TEST_F(TwoRules, MovePeaksForLearning) {
    // Reshapes the term before each move, so no case builds on the one before. The peak 249.5 is
    // in codes and rounds to 250; the feet stay where they were.
    const auto moved = [&](const std::vector<TermPoint>& points) {
        Reshape(x, 0, points);
        EXPECT_TRUE(kernel.MoveTermPeak(x.id, 249.5, -1, 0, -1));
        return FirstFour(tables.corners);
    };
    EXPECT_EQ(moved({{100, 0}, {200, kTop}, {300, 0}}), (Codes{100, 250, 250, 300}));
    EXPECT_EQ(moved({{100, 0}, {100, kTop}, {300, 0}}), (Codes{100, 250, 250, 300}));
    EXPECT_EQ(moved({{0, kTop}, {300, 0}}), (Codes{0, 0, 250, 300}));
    EXPECT_EQ(moved({{100, 0}, {300, kTop}, {300, 0}}), (Codes{100, 250, 250, 300}));
    // A term that stays up to the right has 65535 as its last two corners, and the move leaves
    // them there.
    EXPECT_EQ(moved({{100, 0}, {300, kTop}}), (Codes{100, 250, 65535, 65535}));
    // With a plateau from 200 to 220 there is no single peak to move, so the corners stay although
    // the call succeeds.
    EXPECT_EQ(moved({{100, 0}, {200, kTop}, {220, kTop}, {300, 0}}), (Codes{100, 200, 220, 300}));

    // Naming only neighbours moves their feet to the peak: the left term now ends at 500 and the
    // right one begins there. Its slope becomes 2 * 65535 / 500 = 262.
    EXPECT_TRUE(kernel.MoveTermPeak(x.id, 500, 0, -1, 1));
    EXPECT_EQ(tables.corners, (Codes{100, 200, 220, 500, 500, 1000, 65535, 65535}));
    EXPECT_EQ(tables.fastSlopes[5], 262);
    EXPECT_TRUE(kernel.MoveTermPeak(y.id, 900, -1, 1, -1));
    EXPECT_NEAR(YAt(100), 90, 0.1);
    EXPECT_FALSE(kernel.MoveTermPeak(y.id, 900, 0, -1, 1));
    EXPECT_FALSE(kernel.MoveTermPeak(x.id, 900, 0, 1, 2));
}

// Notes every write, and holds one byte for whoever reads the rule table.
class FakeTarget final : public TargetLink {
public:
    bool TgtWriteCrisp(const KtVariable& v) override { return Note("crisp " + v.name); }
    bool TgtWriteFourPoints(const KtVariable&, int term) override { return Note(Format("corners %d", term)); }
    bool TgtWriteTermPoints(const KtVariable&, int term) override { return Note(Format("points %d", term)); }
    bool TgtWriteShape(const KtVariable&, int term) override { return Note(Format("shape %d", term)); }
    bool TgtWriteDefuz(bool more, const KtVariable& v) override { return Note(Format("method %c", v.method), more); }
    bool TgtWriteXcom(bool more, const KtVariable&, int term) override { return Note(Format("xcom %d", term), more); }
    bool TgtWriteWeights(bool more, const KtVariable&, int term) override {
        return Note(Format("weight %d", term), more);
    }
    bool TgtWriteRuleByte(int, int position, uint8_t value) override {
        return Note(Format("rt[%d]=%d", position, value));
    }
    std::optional<uint8_t> TgtReadRuleByte(int, int) override { return ruleByte; }

    std::string Take() { return std::exchange(writes_, {}); }

    bool working = true;
    uint8_t ruleByte = 0;
    Kernel* endsRunOnWrite = nullptr;  // as the user may, while the box about a failed write is open

private:
    // A comma marks a write with more to follow, a semicolon the end of a group. The pointer is
    // cleared before the run is ended, so this happens once per test step, and the write then
    // counts as failed.
    bool Note(const std::string& write, bool more = false) {
        writes_ += write + (more ? ", " : "; ");
        if (Kernel* kernel = std::exchange(endsRunOnWrite, nullptr)) {
            kernel->ExitFuzzyTask();
            return false;
        }
        return working;
    }
    std::string writes_;
};

class Connected : public TwoRules {
protected:
    void SetUp() override {
        // Has to be set before the base class loads the kernel, since the load takes its settings
        // from the project's options.
        test.project.options.onlineCode = 1;
        TwoRules::SetUp();
        kernel.ConnectTarget(&target);
    }
    FakeTarget target;
};

TEST_F(Connected, EveryChangeGoesToTheTargetUntilOneFails) {
    Reshape(x, 1, {{0, 0}, {900, kTop}});
    Reshape(x, 1, {{0, 0}, {900, kTop}}, {SHAPE_S});
    EXPECT_EQ(target.Take(), "corners 1; points 1; shape 1; ");
    Reshape(y, 0, {{0, 0}, {100, kTop}, {200, 0}});
    Reshape(y, 0, {{0, 0}, {100, 100}, {200, 0}});
    kernel.SetDefuzzification(y.id, ITFC_OUT_MOM);
    EXPECT_EQ(target.Take(), "xcom 0; method C, weight 0, xcom 0; method M, xcom 2, weight 2; ");
    EditDoS(1, 0.25);
    kernel.EditRule({EDITRULE_ALL, 0});
    // Degrees of support go out in 128ths, so 0.25 is 32. Bytes 4 and 8 hold those of the two
    // rules.
    EXPECT_EQ(target.Take(), "rt[8]=32; rt[4]=128; rt[8]=32; ");

    target.working = false;
    EXPECT_FALSE(kernel.EditRule({EDITRULE_ALL, 0}));
    EXPECT_FALSE(kernel.SetDefuzzification(y.id, ITFC_OUT_COM));
    // The first failed write stops the rest of its own edit, and the next change sends nothing at
    // all.
    EXPECT_EQ(target.Take(), "rt[4]=128; ");
    EXPECT_FALSE(kernel.changeApplied());
}

TEST_F(Connected, NothingIsWrittenOrReadAfterAWriteUnderWhichTheRunEnded) {
    const std::pair<EditRuleCommand, const char*> cases[] = {{{EDITRULE_ALL, 0}, "rt[4]=128; "},
                                                             {{EDITRULE_DOS, 0, 1, 0.5}, "rt[8]=64; "}};
    for (const auto& [edit, written] : cases) {
        // Loads and connects again, because the case before has ended the run.
        SetUp();
        target.endsRunOnWrite = &kernel;
        EXPECT_FALSE(kernel.EditRule(edit));
        EXPECT_FALSE(kernel.loaded());
        EXPECT_EQ(target.Take(), written);
    }
}

TEST_F(Connected, ANewConclusionIsWrittenInTheFormOfTheOldOne) {
    // The first rule leads to slot 2, and is to lead to slot 3.
    for (const auto& [stored, written] : {std::pair{2, "rt[5]=3; "}, {4, "rt[5]=6; "}, {3, ""}}) {
        SetUp();
        target.ruleByte = static_cast<uint8_t>(stored);
        // The target may hold the slot itself, 2, or its double, 4, and the new slot 3 goes out as
        // 3 or 6 to match. The byte 3 fits neither form, so nothing is written.
        EXPECT_EQ(kernel.EditRule({EDITRULE_CONCLUSION, 0, 0, 0, {y.id, 2}}), stored != 3);
        EXPECT_EQ(target.Take(), written);
        // The kernel's own table follows the edit even when the target's byte was refused.
        EXPECT_NEAR(YAt(0), 80, 0.1);
    }
    EXPECT_EQ(engine.host.boxes.Take(), Boxes{"350/369"});
}

TEST(RuleCompiler, ChoosesTheMethodState) {
    struct Case {
        AggrOperator aggregation;
        uint8_t par;
        ResultAggregation result;
        int withoutDegrees, withDegrees;
    };
    const Case cases[] = {
        {AGGR_MIN_MAX, 0, RESULT_AGGR_MAX, 1, 2},    {AGGR_MIN_MAX, 128, RESULT_AGGR_MAX, 4, 5},
        {AGGR_MIN_MAX, 64, RESULT_AGGR_MAX, 6, 6},   {AGGR_MIN_AVG, 0, RESULT_AGGR_MAX, 1, 2},
        {AGGR_MIN_AVG, 128, RESULT_AGGR_MAX, 7, 7},  {AGGR_GAMMA, 0, RESULT_AGGR_MAX, 8, 8},
        {AGGR_MIN_MAX, 0, RESULT_AGGR_BSUM, 10, 10}, {AGGR_MIN_AVG, 0, RESULT_AGGR_BSUM, 11, 11},
        {AGGR_GAMMA, 0, RESULT_AGGR_BSUM, 12, 12},
    };
    for (const Case& c : cases) {
        const KtRuleBlock block = {nullptr, c.aggregation, c.par, c.result, {{{0}, {{0, 128, 1}}}}};
        EXPECT_EQ(CompileRules(block, false).methodState, c.withoutDegrees);
        // Where both columns agree, the method has no state without degrees, so the table carries
        // them even though the only rule has full support, 128.
        EXPECT_EQ(CompileRules(block, false).hasDegrees, c.withoutDegrees == c.withDegrees);
        EXPECT_EQ(CompileRules(block, true).methodState, c.withDegrees);
    }
}

TEST(RuleCompiler, GivesEverySlotBetweenTheFirstConditionsAPass) {
    KtRuleBlock block;
    block.groups = {{{7, 9}, {{0, 64, 20}}}, {{3}, {{1, 128, 21}, {3, 1, 22}}}, {{3, 8}, {{2, 0, 23}}}};
    const CompiledRules compiled = CompileRules(block, false);
    // Two bytes hold the number of groups, then the groups follow, sorted by first condition. Each
    // has the count of its further conditions, the count of its conclusions, those conditions, and
    // a degree and slot per conclusion.
    EXPECT_EQ(compiled.table, (Bytes{3, 0, 0, 2, 128, 21, 1, 22, 1, 1, 8, 0, 23, 1, 1, 9, 64, 20}));
    EXPECT_EQ(compiled.firstSlot, 3);
    // The start of the groups, then the bytes for each first slot from 3 to 7: 11 for slot 3, none
    // for 4 to 6, and 5 for slot 7. 2 + 11 + 5 is the table's length, 18.
    EXPECT_EQ(compiled.passTable, (Codes{2, 11, 0, 0, 0, 5}));
    // Indexed by rule number, not by table order: rule 0 has its slot, 20, at byte 17.
    EXPECT_EQ(compiled.conclusionPositions, (Codes{17, 5, 12, 7}));
}

TEST(Kernel, ExplainsEveryRuleAsThePassComputedIt) {
    for (uint32_t seed = 0; seed < 40; ++seed) {
        TestProject test;
        // Bounded sums are left out because the check below merges the rules of a term by maximum.
        MakeRandomProject(test.project, seed, {.inputMethods = {ITFC_IN_CMBF}, .boundedSums = false});
        TestKernel engine(test.project);
        ASSERT_TRUE(engine.Load());
        engine.Compute({10, 20, 30});

        std::map<std::pair<LvId, int>, double> strongest;
        for (const RuleBlock* block : test.project.evaluationOrder()) {
            for (int rule = 0; rule < std::ssize(block->rules); ++rule) {
                const RuleGroupData data = RuleTabGetGroup(*block, {rule});
                const auto& [term, dos, number] = data.conclusions[0];
                double degrees[2];
                ASSERT_TRUE(engine.kernel.GetAggrComp(block->number, data.conditions, {&dos, 1}, degrees));
                ASSERT_NEAR(degrees[1], degrees[0] * dos, 1e-4);
                double& merged = strongest[{term.lvId, term.termNumber}];
                merged = std::max(merged, degrees[1]);
            }
        }
        for (const auto& [term, degree] : strongest)
            ASSERT_EQ(engine.kernel.GetFuzzyValues(term.first, term.second)->values[term.second - 1], degree) << seed;
    }
}

TEST(Kernel, KeepsAForcedOutputAndAllocatesNothingInAPass) {
    // Static, so that the hook can be a lambda without captures, and still has a valid counter if
    // it is called after this test.
    static int allocations;
    ASSERT_TRUE(__sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                                          [](const volatile void*) {}));
    for (uint32_t seed = 0; seed < 20; ++seed) {
        TestProject test;
        MakeRandomProject(test.project, seed);
        const LingVar& forced = AddVariable(test.project, "forced", ITFC_KIND_OUTPUT, ITFC_OUT_FORCE);
        TestKernel engine(test.project);
        ASSERT_TRUE(engine.Load());
        // Shows that the hook does count, without which the zero below would prove nothing.
        ASSERT_GT(allocations, 0);
        EXPECT_NEAR(engine.Result(forced).value, 50, 1e-9);

        allocations = 0;
        engine.kernel.SetCrispValue(forced.id, 12);
        engine.kernel.FuzzyTask();
        const CrispValueRecord result = engine.Result(forced);
        // Covers setting the value, the pass and reading the result, and resets the counter for
        // the next round.
        EXPECT_EQ(std::exchange(allocations, 0), 0) << seed;
        EXPECT_NEAR(result.value, 12, 1e-9);
        EXPECT_TRUE(result.valid);
    }
}

}  // namespace
}  // namespace qv
