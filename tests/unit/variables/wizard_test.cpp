#include "editors/variables/logic/wizard_plan.h"
#include "unit/variables/fixture.h"

namespace qv {
namespace {

using WizardTest = VariablesTest;

TEST(TermSpread, PlacesTheCentres) {
    using enum Distortion;
    // The third value is the margin at each end as a percentage of the spacing: 100 puts three
    // centres at 25, 50 and 75, and 0 puts them at 0, 50 and 100. One-sided distortion of 100
    // halves each gap, 53.33, 26.67, 13.33 and 6.67, and -100 mirrors that. Two terms at the ends
    // have nothing to distort.
    const struct {
        TermSpread spread;
        std::vector<double> centres;
    } cases[] = {
        {{3, true, 100, Symmetric, 0}, {25, 50, 75}},
        {{3, true, 0, Symmetric, 0}, {0, 50, 100}},
        {{2, true, 0, Symmetric, 100}, {0, 100}},
        {{4, true, 0, Symmetric, 100}, {0, 45, 55, 100}},
        {{5, true, 0, Symmetric, 100}, {0, 33.33, 50, 66.67, 100}},
        {{6, true, 0, Symmetric, 100}, {0, 40.38, 48.08, 51.92, 59.62, 100}},
        {{5, true, 0, OneSided, 100}, {0, 53.33, 80, 93.33, 100}},
        {{5, true, 0, OneSided, -100}, {0, 6.67, 20, 46.67, 100}},
    };
    for (const auto& c : cases) {
        const std::vector<double> centres = LvWizTermCentres(c.spread, 0, 100);
        ASSERT_EQ(centres.size(), c.centres.size());
        for (size_t i = 0; i < centres.size(); ++i)
            EXPECT_NEAR(centres[i], c.centres[i], 0.005);
    }
}

TEST(TermSpread, TheDistortionKeepsItsPlaceOnTheScrollBar) {
    TermSpread spread{.distortion = 100};
    // Changing to one-sided takes 400 off, from 100 to -300, and changing back adds it again. The
    // repeated call must not shift the value a second time.
    spread.SetDistortionKind(Distortion::OneSided);
    spread.SetDistortionKind(Distortion::OneSided);
    EXPECT_EQ(spread.distortion, -300);
    spread.SetDistortionKind(Distortion::Symmetric);
    EXPECT_EQ(spread.distortion, 100);
}

TEST(WizardPages, AreSkippedWhereTheyHaveNothingToAsk) {
    // The way back need not mirror the way forwards: a copy with ITFC_OUT_COM passes R going
    // forwards but not going back.
    const struct {
        LvWizMode mode;
        InterfaceChoice choice;
        std::string forwards, backwards;
    } cases[] = {
        {LvWizMode::New, {ITFC_KIND_INPUT, ITFC_IN_CMBF}, "NRTC", "CTRN"},
        {LvWizMode::New, {ITFC_KIND_INPUT, ITFC_IN_FUZZY}, "NTC", "CTN"},
        {LvWizMode::New, {}, "NTC", "CTN"},
        {LvWizMode::New, {ITFC_KIND_OUTPUT, ITFC_OUT_FORCE}, "NRC", "CRN"},
        {LvWizMode::Copy, {ITFC_KIND_OUTPUT, ITFC_OUT_COM}, "NRC", "CN"},
        {LvWizMode::Copy, {ITFC_KIND_OUTPUT, ITFC_OUT_NO}, "NC", "CN"},
        {LvWizMode::Terms, {ITFC_KIND_INPUT, ITFC_IN_CMBF}, "TC", "CT"},
    };
    for (const auto& c : cases) {
        const LvWizPlan plan{.mode = c.mode, .identity = {.choice = c.choice}};
        const auto walk = [&](LvWizPage page, LvWizPage end, auto step) {
            // The page's number picks its letter, so the string must follow the order of the
            // enumerators.
            std::string letters(1, "NRTC"[static_cast<int>(page)]);
            // Four pages need at most four letters; the bound ends the walk if a step function
            // never reaches the end.
            while (page != end && letters.size() < 5)
                letters += "NRTC"[static_cast<int>(page = step(plan, page))];
            return letters;
        };
        EXPECT_EQ(walk(LvWizFirstPage(plan), LvWizPage::Comment, LvWizNextPage), c.forwards);
        EXPECT_EQ(walk(LvWizPage::Comment, LvWizFirstPage(plan), LvWizPreviousPage), c.backwards);
    }
}

TEST_F(WizardTest, ANewVariableGetsTheTermsOfItsMethod) {
    // Takes the first default name, so the new variable has to become var2.
    AddVariable("var1");
    const auto finish = [&](InterfaceChoice choice, bool shoulders = true) {
        const auto variable = LvCreate(project);
        LvWizPlan plan = LvWizInit(*variable, LvWizMode::New);
        plan.identity.choice = choice;
        plan.termNames = {"low", "medium", "high"};
        plan.spread.shoulders = shoulders;
        LvWizFinish(*variable, plan);
        return variable;
    };

    const auto crisp = finish({ITFC_KIND_INPUT, ITFC_IN_CMBF});
    EXPECT_EQ(crisp->name, "var2");
    EXPECT_DOUBLE_EQ(crisp->xGrid, 0.1);
    // The centres are 0.25, 0.5 and 0.75, and each term falls to 0 at its neighbour's centre. A
    // shoulder keeps the first term at 1 down to the end of the range; without shoulders the last
    // one drops to 0 there.
    EXPECT_EQ(Outline(*crisp->terms[0]), "0:1 0.25:1 0.5:0 1:0");
    EXPECT_EQ(Outline(*crisp->terms[1]), "0:0 0.25:0 0.5:1 0.75:0 1:0");
    EXPECT_EQ(Outline(*finish({ITFC_KIND_OUTPUT, ITFC_OUT_COM}, false)->terms[2]), "0:0 0.5:0 0.75:1 1:0");
    EXPECT_EQ(NamesOf(finish({})->terms), (Texts{"low", "medium", "high"}));
    // These two methods ignore the names in the plan: one gets a single placeholder term, the
    // other none.
    EXPECT_EQ(NamesOf(finish({ITFC_KIND_INPUT, ITFC_IN_DISPLAY})->terms), Texts{"dummy"});
    EXPECT_EQ(NamesOf(finish({ITFC_KIND_OUTPUT, ITFC_OUT_FORCE})->terms), Texts{});
    EXPECT_EQ(user.TakeBoxes(), Texts{});
}

TEST_F(WizardTest, ACopyIsStretchedToItsNewRanges) {
    // A name of 15 letters comes back unchanged, while the shorter one below gains an underscore.
    EXPECT_EQ(LvWizInit(AddVariable("fifteen_letters"), LvWizMode::Copy).identity.name, "fifteen_letters");
    LingVar& speed = AddVariable("speed");
    // Snapping is on with a step of 10, wider than the whole new range of 0 to 1, and must not
    // pull the stretched points off their places.
    LvSetResolution(speed, 10, 0.1, true, true);
    AddTriangle(speed, "slow", 20);

    const auto copy = LvCopy(speed);
    LvWizPlan plan = LvWizInit(*copy, LvWizMode::Copy);
    plan.range = {0, 1, 0, 2000, 4000};
    LvWizFinish(*copy, plan);
    EXPECT_EQ(copy->name, "speed_");
    // Points keep their relative position in the codes: the peak moves from 200 of 1000 to 2400, a
    // fifth of the way from 2000 to 4000, which reads as base value 0.2.
    EXPECT_EQ(copy->terms[0]->points.front().x, 2000);
    EXPECT_EQ(Outline(*copy->terms[0]), "0:0 0.2:1 1:0");
}

}  // namespace
}  // namespace qv
