#include "generated/unusual_systems.h"

#include "base/text.h"
#include "support/project_maker.h"

namespace qv {
namespace {

// Nothing but FUZZY inputs and a HYPERCOM output without negative terms: there are no term points at all.
void MakeSystemWithoutPoints(Project& project) {
    LingVar& input = AddVariable(project, "in", ITFC_KIND_INPUT, ITFC_IN_FUZZY);
    LingVar& output = AddVariable(project, "out", ITFC_KIND_OUTPUT, ITFC_OUT_HYPERCOM);
    AddEvenTerms(input, 2);
    AddEvenTerms(output, 2);
    AddRule(AddBlock(project, {&input}, {&output}), {1}, 2);
}

// The last term in the table ends before its range does, and the only area is 1.0, which needs no weights elsewhere.
void MakeSystemWithOddTerms(Project& project) {
    LingVar& input = AddVariable(project, "in", ITFC_KIND_INPUT, ITFC_IN_CMBF);
    LingVar& output = AddVariable(project, "out", ITFC_KIND_OUTPUT, ITFC_OUT_FCOA);
    AddTerm(input, "negative", {{0, 0.5}, {1000, 0}}, {SHAPE_LINEAR_NEGATIVE});
    AddTerm(input, "short", {{100, 0.25}, {500, 0.75}});
    AddTerm(output, "all", {{0, 1}, {1000, 1}});
    AddRule(AddBlock(project, {&input}, {&output}), {2}, 1);
}

// Its negative terms make a larger table than the estimate of the table memory allows for.
void MakeSystemWithManyWarnings(Project& project) {
    const TwoRuleSystem system = MakeTwoRuleSystem(project);
    system.y.method = ITFC_OUT_HYPERCOM;
    for (int term = 0; term < 20; ++term) {
        const double x = 1 + 45 * term;
        AddTerm(system.y, Format("no%d", term), {{0, 0}, {x, 0}, {x + 10, 1}, {x + 20, 0}, {1000, 0}},
                {SHAPE_LINEAR_NEGATIVE});
        AddRule(system.block, {1}, 3 + term);
    }
}

// More values than one transfer of the online channel takes, so there is a monitor buffer.
void MakeSystemWithManyValues(Project& project) {
    MakeTwoRuleSystem(project);
    for (const char* name : {"A", "B", "C"})
        AddEvenTerms(AddVariable(project, name, ITFC_KIND_INPUT, ITFC_IN_FUZZY), 30);
}

// Vertical edges of every kind, on so short a range that samples hit them. A NO output shows each term's degree.
void MakeSystemWithSteps(Project& project) {
    LingVar& input = AddVariable(project, "in", ITFC_KIND_INPUT, ITFC_IN_CMBF);
    LingVar& output = AddVariable(project, "out", ITFC_KIND_OUTPUT, ITFC_OUT_NO);
    input.minDef = 10;
    input.maxDef = 16;
    AddTerm(input, "box", {{10, 0}, {12, 0}, {12, 1}, {14, 1}, {14, 0}, {16, 0}});
    AddTerm(input, "stairs", {{10, 0}, {10, 0.5}, {13, 0.25}, {13, 1}, {16, 0.75}, {16, 0}});
    AddTerm(input, "cliff", {{10, 1}, {10, 0}, {13, 0.5}, {13, 0}, {16, 1}}, {SHAPE_S, 0.25});
    AddEvenTerms(output, 3);
    RuleBlock& block = AddBlock(project, {&input}, {&output});
    for (uint8_t term = 1; term <= 3; ++term)
        AddRule(block, {term}, term);
}

}  // namespace

std::vector<SystemMaker> UnusualSystems() {
    return {MakeSystemWithoutPoints, MakeSystemWithOddTerms, MakeSystemWithManyWarnings, MakeSystemWithManyValues,
            MakeSystemWithSteps};
}

}  // namespace qv
