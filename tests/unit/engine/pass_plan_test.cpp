/*
 * Compares two ways of computing a pass: the plain one, which works straight from the tables, and
 * a plan prepared from them in advance. The first test runs both over random projects and inputs.
 * The fixture then edits a loaded kernel step by step and sweeps the input after each edit, so a
 * plan that no longer fits its tables shows up as a difference. The plain pass serves as the
 * reference throughout and runs on a copy, before the pass under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/kernel/inference.h"
#include "engine/kernel/pass_plan.h"
#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

using Codes = std::vector<Code>;

constexpr double kTop = 65535;

// What a pass leaves behind.
struct PassResult {
    Codes crisp;
    Codes degrees;
    Codes outputDegrees;
    uint32_t invalidFlags;

    bool operator==(const PassResult&) const = default;
};

PassResult ResultOf(const KernelTables& tables) {
    return {tables.crispValues, tables.fuzzyValues, tables.outputFuzzyValues, tables.invalidFlags};
}

// Found by GoogleTest through its name. The degrees are compared but not printed, so two results
// that differ only there look alike in a failure message.
void PrintTo(const PassResult& result, std::ostream* out) {
    *out << "crisp";
    for (Code code : result.crisp)
        *out << ' ' << code;
    *out << ", invalid " << result.invalidFlags;
}

// Takes the tables by value, so the caller's stay as they were and the same state can be given to
// the other pass.
PassResult PlainPass(KernelTables tables, bool clampInputs) {
    RunInferencePass(tables, clampInputs);
    return ResultOf(tables);
}

// Inputs beyond their ranges too, which only a connected target reports; degrees for the FUZZY ones.
void SetRandomInputs(KernelTables& tables, std::mt19937& random) {
    // Goes a fifth past the range: for a codeMax of 1000 the values run from 0 to 1200.
    for (int index = 0; index < tables.inputCount; ++index)
        tables.crispValues[index] = static_cast<Code>(random() % (tables.variables[index].range.codeMax * 6 / 5 + 1));
    for (const KtVariable& input : tables.inputs()) {
        if (input.hasFuzzyInterface()) {
            for (int term = 0; term < input.terms.count(); ++term)
                tables.fuzzyValues[input.firstSlot + term] = static_cast<Code>(random());
        }
    }
}

TEST(PassPlan, ComputesWhatThePlainPassComputes) {
    struct Case {
        uint32_t seed;
        bool fastCmbf;
    };
    std::vector<Case> cases;
    for (uint32_t seed = 0; seed < 30; ++seed)
        cases.push_back({seed, seed % 2 == 1});
    // The shapes that have a way of their own: four-point inputs, a partitioned block, COM; by corners and by slopes.
    constexpr uint32_t kComplete = 1000;
    cases.push_back({kComplete, false});
    cases.push_back({kComplete, true});

    for (const auto& [seed, fastCmbf] : cases) {
        TestProject test;
        test.project.options.fastCmbf = fastCmbf;
        if (seed == kComplete)
            MakeCompleteSystem(test.project, 3, 5);
        else
            MakeRandomProject(test.project, seed);
        TestKernel engine(test.project);
        ASSERT_TRUE(engine.Load()) << seed;
        ASSERT_EQ(engine.tables().fastCmbf, fastCmbf);

        // The plan is made from this copy and run on it, so the kernel's own tables take no part
        // in the comparison.
        KernelTables planned = engine.tables();
        PassPlan plan;
        plan.Make(planned);
        std::mt19937 random(seed);
        // The plan is made once for all 40 passes, and the tables carry over from one to the next.
        // Leftovers of an earlier pass would show up as well.
        for (int pass = 0; pass < 40; ++pass) {
            SetRandomInputs(planned, random);
            const bool clampInputs = pass % 2 == 1;
            // Has to come before plan.Run, which changes the tables that both are to start from.
            const PassResult expected = PlainPass(planned, clampInputs);
            plan.Run(planned, clampInputs);
            ASSERT_EQ(ResultOf(planned), expected) << "seed " << seed << ", pass " << pass;
        }
    }
}

// Every change that reaches a loaded kernel, one after the other, each of which changes what a pass gives.
class EditedKernel : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.Load()); }

    // Y over the whole range of X, each pass checked against the plain one.
    std::vector<double> Sweep() {
        std::vector<double> results;
        // Nine steps from 0 to 100, each of which 12.5 represents exactly, so the end of the range
        // is included.
        for (double value = 0; value <= 100; value += 12.5) {
            kernel.SetCrispValue(x.id, value);
            // Reads the tables after the input is set and before the kernel computes, so both
            // passes see the same input.
            const PassResult expected = PlainPass(kernel.tables(), false);
            kernel.FuzzyTask();
            EXPECT_EQ(ResultOf(kernel.tables()), expected) << "at " << value;
            results.push_back(engine.Result(y).value);
        }
        return results;
    }

    TestProject test;
    TwoRuleSystem system = MakeTwoRuleSystem(test.project);
    LingVar& x = system.x;
    LingVar& y = system.y;
    TestKernel engine{test.project};
    Kernel& kernel = engine.kernel;
};

TEST_F(EditedKernel, ChangesWhatThePassGivesAfterEveryEdit) {
    // The order matters, as each edit starts from what the one before left: "COM again" is a
    // change only because MOM came first.
    const std::pair<const char*, std::function<bool()>> edits[] = {
        {"MOM", [&] { return kernel.SetDefuzzification(y.id, ITFC_OUT_MOM); }},
        {"COM again", [&] { return kernel.SetDefuzzification(y.id, ITFC_OUT_COM); }},
        {"corners of the input move",
         [&] {
             return kernel.SetTermPoints(x.id, 1, std::vector<TermPoint>{{0, 0}, {500, kTop}}, {});
         }},
        {"the input is given by its degrees",
         [&] {
             // These degrees hold at every step of the sweep, so y is constant: (0.3 * 20 + 0.2 *
             // 80) / 0.5 = 44.
             return kernel.SetDefuzzification(x.id, ITFC_IN_FUZZY) && kernel.SetFuzzyValue(x.id, 0, 0.3) &&
                    kernel.SetFuzzyValue(x.id, 1, 0.2);
         }},
        {"the input is fuzzified again", [&] { return kernel.SetDefuzzification(x.id, ITFC_IN_CMBF); }},
        {"a term of the input is no longer four-point",
         [&] {
             // Four points, but with a valley at 300 in place of a plateau, so the term has to be
             // kept as a polyline.
             return kernel.SetTermPoints(x.id, 0, std::vector<TermPoint>{{0, kTop}, {300, 0}, {600, kTop}, {1000, 0}},
                                         {});
         }},
        {"an output term is weighted",
         [&] {
             // The peak of 20000 is below the full 65535, which is what calls for weights.
             return kernel.SetTermPoints(y.id, 0, std::vector<TermPoint>{{0, 0}, {300, 20000}, {400, 0}}, {});
         }},
        {"a degree of support that the table had no room for",
         [&] {
             return kernel.EditRule({EDITRULE_DOS, 0, 1, 0.5});
         }},
        {"learnt degree of support", [&] { return kernel.SetDoS(0, 1, 0.25); }},
        {"a new conclusion",
         [&] {
             // Terms count from 1 here, so both rules now lead to the second term of y. The next
             // edit moves the peak of that same term, which it calls 1, counting from 0.
             return kernel.EditRule({EDITRULE_CONCLUSION, 0, 0, 0, {y.id, 2}});
         }},
        {"learnt peak", [&] { return kernel.MoveTermPeak(y.id, 900, -1, 1, -1); }},
        {"bounded sum, which is not partitioned",
         [&] {
             // Goes into the project's block first, because the reload reads it from there.
             system.block.resultAggr = RESULT_AGGR_BSUM;
             return kernel.ReloadRuleBlock(0);
         }},
        {"a new code range of the output", [&] { return kernel.SetTargetBaseVarRange(y.id, 0, 500); }},
        {"a new range of the output", [&] { return kernel.SetBaseVarRange(y.id, 0, 200); }},
        {"nothing fires", [&] { return kernel.SetDoS(0, 0, 0) && kernel.SetDoS(0, 1, 0); }},
        {"a new default", [&] { return kernel.SetDefault(y.id, 10); }},
        {"the rules as the project has them",
         [&] {
             // Nothing fired before this edit, so the sweep can change only if the degrees of
             // support come back from the project along with the new conclusion.
             system.block.rules[0].outputTerm = 2;
             return kernel.EditRule({EDITRULE_ALL, 0});
         }},
    };
    std::vector<double> before = Sweep();
    for (const auto& [edit, apply] : edits) {
        ASSERT_TRUE(apply()) << edit;
        const std::vector<double> after = Sweep();
        // Guards the test itself: an edit without effect on y would let an outdated plan pass the
        // comparison in Sweep.
        EXPECT_NE(after, before) << edit;
        before = after;
    }
    EXPECT_EQ(engine.host.boxes.Take(), std::vector<std::string>{});
}

TEST_F(EditedKernel, ComputesUnderTheBoxOfAnEditFromTheTablesAsTheyStand) {
    // An emptied block is cleared before the box says so, and the plan of the old rules must not be run then.
    std::vector<double> underBox;
    // Runs a whole sweep, with its comparisons, while EditRule is still waiting for the box to
    // close.
    engine.host.duringBox = [&] { underBox = Sweep(); };
    system.block.rules.clear();
    EXPECT_FALSE(kernel.EditRule({EDITRULE_ALL, 0}));
    EXPECT_EQ(engine.host.boxes.Take(), std::vector<std::string>{"182/302"});
    // Nine results also show that the sweep under the box did take place, as the vector starts out
    // empty.
    EXPECT_EQ(underBox, std::vector<double>(9, 50)) << "the default, as no rule is left";
    engine.host.duringBox = nullptr;
    EXPECT_EQ(Sweep(), std::vector<double>(9, 50));
}

}  // namespace
}  // namespace qv
