/*
 * Holds the logic of the variable wizard. LvWizInit copies a variable into a plan, the page
 * functions choose the path from that plan alone, and LvWizFinish writes it back, so nothing here
 * changes the variable before then. A new variable gets a range, a grid and fresh terms; a copy
 * has its grid and terms stretched to the new range; in the Terms mode the terms are only spread
 * again.
 */
#include "editors/variables/logic/wizard_plan.h"

#include <cmath>

#include "model/records/colour_table.h"
#include "model/records/project.h"
#include "model/records/term_layout.h"
#include "model/records/variable_list.h"

namespace qv {
namespace {

constexpr double kNewGridShare = 0.1;  // of either axis
constexpr size_t kLongestNameToExtend = 14;

std::string FreeVariableName(const Project& project) {
    return FreeNumberedName("var", 1, [&](const std::string& name) { return LvListFindByName(project, name); });
}

// Gives the first terms standard shapes around the planned centres.
void SpreadTerms(LingVar& variable, const TermSpread& spread) {
    // The list holds base units until the loop below converts it in place. The variable needs at
    // least as many terms as there are centres.
    std::vector<double> codes = LvWizTermCentres(spread, variable.min, variable.max);
    for (double& centre : codes)
        centre = std::trunc(LvBaseToCode(variable, centre));

    const size_t last = codes.size() - 1;
    for (size_t i = 0; i < codes.size(); ++i) {
        const StandardShape shape = StandardShapeAt(i, codes.size());
        // An end term gets its own centre in place of the missing neighbour: with centres 50, 100
        // and 150 the first receives 50, 50, 100.
        LvSetTermStandardPoints(*variable.terms[i], codes[i == 0 ? i : i - 1], codes[i], codes[i == last ? i : i + 1],
                                shape, spread.shoulders);
    }
    LvSnapTermsToGrid(variable);
}

void AddTerm(LingVar& variable, const std::string& name, Colour colour) {
    LvInsertTerm(variable, TermCreate(variable, name, colour, TermShape{}), LvGetTermCount(variable));
}

void FinishNew(LingVar& variable, const LvWizPlan& plan) {
    LvPropStoreRange(variable, plan.range);
    // Needs the range to be stored already: 0 to 20 gives an x step of 2. The grid is shown, but
    // snapping is off.
    LvSetResolution(variable, (variable.max - variable.min) * kNewGridShare, kNewGridShare, false, true);

    const InterfaceChoice choice = plan.identity.choice;
    if (choice.method == ITFC_IN_DISPLAY)
        AddTerm(variable, "dummy", MakeColour(0, 0, 0));
    if (choice.IsDisplayOrForce())
        return;

    for (const std::string& name : plan.termNames)
        AddTerm(variable, name, ColourGetByIndex(LvGetTermCount(variable)));
    // SpreadTerms reshapes terms that exist, so it has to follow the loop that adds them.
    if (choice.IsCrisp())
        SpreadTerms(variable, plan.spread);
    else
        LvDistributeTerms(variable, false);
}

// Grid and terms are stretched with the range.
void FinishCopy(LingVar& variable, const LvWizPlan& plan) {
    // Range and grid are both read before storing, as LvPropScaleGrid takes the old range from the
    // grid to find the ratio.
    const RangeValues before = LvGetRangeValues(variable);
    LvGridWork grid = LvGetGridWork(variable);
    if (!LvPropStoreRange(variable, plan.range))
        return;

    grid.minDef = variable.minDef;
    grid.maxDef = variable.maxDef;
    LvPropScaleGrid(variable.project.limits(), grid, variable.min, variable.max);
    LvSetResolution(variable, grid.xGrid, grid.yGrid, grid.snapToGrid, grid.showGrid);
    // Term points are kept in codes, so a change of the base range alone stretches them without
    // any rescaling.
    if (variable.minDef != before.minCode || variable.maxDef != before.maxCode)
        LvRescaleTerms(variable, false, before.min, before.max);
}

}  // namespace

LvWizPlan LvWizInit(const LingVar& variable, LvWizMode mode) {
    LvWizPlan plan;
    plan.mode = mode;
    plan.identity = LvGetNameValues(variable);
    plan.range = LvGetRangeValues(variable);
    plan.baseVar = variable.baseVar;

    if (mode == LvWizMode::New) {
        plan.identity.name = FreeVariableName(variable.project);
        plan.range.min = 0;
        plan.range.max = 1;
        return plan;
    }
    plan.spread.termCount = LvGetOrdinaryTermCount(variable);
    // Takes the first entries of the list, so it counts on the ordinary terms standing ahead of
    // the inverse ones.
    for (int i = 0; i < plan.spread.termCount; ++i)
        plan.termNames.push_back(variable.terms[i]->name);
    if (mode == LvWizMode::Copy && variable.name.size() <= kLongestNameToExtend)
        plan.identity.name += '_';
    return plan;
}

LvWizPage LvWizFirstPage(const LvWizPlan& plan) {
    return plan.mode == LvWizMode::Terms ? LvWizPage::Terms : LvWizPage::Name;
}

LvWizPage LvWizNextPage(const LvWizPlan& plan, LvWizPage page) {
    const InterfaceChoice choice = plan.identity.choice;
    // A new crisp variable goes through Name, Range, Terms and Comment. Without a crisp value
    // Range is left out, and for display or force Terms is.
    if (page == LvWizPage::Name && choice.IsCrisp())
        return LvWizPage::Range;
    const bool asksForTerms = plan.mode != LvWizMode::Copy && !choice.IsDisplayOrForce();
    return page != LvWizPage::Terms && asksForTerms ? LvWizPage::Terms : LvWizPage::Comment;
}

LvWizPage LvWizPreviousPage(const LvWizPlan& plan, LvWizPage page) {
    const InterfaceChoice choice = plan.identity.choice;
    if (page == LvWizPage::Terms && choice.IsCrisp())
        return LvWizPage::Range;
    // Terms leads back to Name for a variable without a crisp value, as it had no Range page on
    // the way.
    if (page != LvWizPage::Comment || plan.mode == LvWizMode::Copy)
        return LvWizPage::Name;
    return choice.IsDisplayOrForce() ? LvWizPage::Range : LvWizPage::Terms;
}

void LvWizFinish(LingVar& variable, const LvWizPlan& plan) {
    if (plan.mode == LvWizMode::Terms) {
        LvPushUndo(variable);
        SpreadTerms(variable, plan.spread);
    } else {
        LvPropApplyNamePage(variable, plan.identity);
        LvSetBaseVar(variable, plan.baseVar);
        (plan.mode == LvWizMode::New ? FinishNew : FinishCopy)(variable, plan);
    }
    variable.project.SetModified();
}

}  // namespace qv
