/*
 * Checks which variables of a project may serve as the axes and the output of a plot. The default
 * choice, the two selector lists and the test of stored axes must agree, since all of them depend
 * on a variable's kind and method. The cases run from a project full of unsuitable variables to
 * one with a single input.
 */
#include <gtest/gtest.h>

#include "analyzers/logic/plot_variables.h"
#include "support/project_maker.h"
#include "support/test_project.h"

namespace qv {
namespace {

TEST(PlotVariables, DefaultsSkipWhatTheKernelDoesNotComputeAsANumber) {
    TestProject test;
    // Unsuitable variables stand before and between the suitable ones, so taking simply the first
    // two inputs or the first output would fail.
    AddVariable(test.project, "A_fuzzy", ITFC_KIND_INPUT, ITFC_IN_FUZZY);
    LingVar& b = AddVariable(test.project, "B", ITFC_KIND_INPUT, ITFC_IN_CMBF);
    AddVariable(test.project, "C_display", ITFC_KIND_INPUT, ITFC_IN_DISPLAY);
    LingVar& d = AddVariable(test.project, "D", ITFC_KIND_INPUT, ITFC_IN_FCMBF);
    AddVariable(test.project, "E_force", ITFC_KIND_OUTPUT, ITFC_OUT_FORCE);
    AddVariable(test.project, "F_no", ITFC_KIND_OUTPUT, ITFC_OUT_NO);
    LingVar& g = AddVariable(test.project, "G", ITFC_KIND_OUTPUT, ITFC_OUT_COA);
    AddVariable(test.project, "H", ITFC_KIND_NONE);

    const std::optional<PlotAxes> axes = PlotPickDefaults(test.project);
    ASSERT_TRUE(axes);
    // This compares addresses, so the references from AddVariable must stay good while further
    // variables are added.
    EXPECT_EQ(std::tie(axes->x, axes->y, axes->output), std::tuple(&b, &d, &g));
    EXPECT_EQ(PlotSweepableInputs(test.project), (std::vector<LingVar*>{&b, &d}));
    EXPECT_EQ(PlotShowableOutputs(test.project), (std::vector<LingVar*>{&g}));
    EXPECT_TRUE(PlotAxesFit(*axes));
}

TEST(PlotVariables, AnOnlyInputIsPlottedAgainstItselfAndNoOutputGivesNoPlot) {
    TestProject test;
    LingVar& x = AddVariable(test.project, "X", ITFC_KIND_INPUT, ITFC_IN_CMBF);
    LingVar& forced = AddVariable(test.project, "Y", ITFC_KIND_OUTPUT, ITFC_OUT_FORCE);
    EXPECT_FALSE(PlotPickDefaults(test.project));
    // Changing the method alone makes the same output plottable, as it is read anew at each call.
    forced.method = ITFC_OUT_COM;
    const std::optional<PlotAxes> axes = PlotPickDefaults(test.project);
    ASSERT_TRUE(axes);
    EXPECT_EQ(std::tie(axes->x, axes->y, axes->output), std::tuple(&x, &x, &forced));
}

TEST(PlotVariables, StoredAxesFitOnlyWithTheMethodsThatTheSelectorsOffer) {
    TestProject test;
    LingVar& x = AddVariable(test.project, "X", ITFC_KIND_INPUT, ITFC_IN_CMBF);
    LingVar& fuzzy = AddVariable(test.project, "F", ITFC_KIND_INPUT, ITFC_IN_FUZZY);
    LingVar& out = AddVariable(test.project, "O", ITFC_KIND_OUTPUT, ITFC_OUT_COM);
    LingVar& none = AddVariable(test.project, "N", ITFC_KIND_OUTPUT, ITFC_OUT_NO);
    EXPECT_TRUE(PlotAxesFit({&x, &x, &out}));
    EXPECT_FALSE(PlotAxesFit({&x, &fuzzy, &out}));
    EXPECT_FALSE(PlotAxesFit({&x, &x, &none}));
    // An output is refused as a swept axis even though its own method is suitable.
    EXPECT_FALSE(PlotAxesFit({&x, &out, &out}));
    // An axis may be null, for instance when its variable is gone, and then the answer is false.
    EXPECT_FALSE(PlotAxesFit({&x, nullptr, &out}));
}

}  // namespace
}  // namespace qv
