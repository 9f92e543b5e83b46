// Projects for tests and measurements. Set project.options.baseType first: the codes follow it. Link `support`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/project.h"

namespace qv {

// ---- Piece by piece

// Over 0..100, with the default 50, and the codes 0..1000, or 0..200 for an 8-bit target.
LingVar& AddVariable(Project& project, const std::string& name, ItfcKind kind, ItfcMethod method = ITFC_METHOD_NONE);

// x is in codes, but y is a degree 0..1.
Term& AddTerm(LingVar& variable, const std::string& name, std::vector<TermPoint> points, TermShape shape = {});

// `count` overlapping triangles of full height, "t1" and so on, the outer two with their peaks on the range's ends.
void AddEvenTerms(LingVar& variable, int count);

// MIN aggregation, no rules.
RuleBlock& AddBlock(Project& project, std::vector<LingVar*> inputs, std::vector<LingVar*> outputs);

// Terms are counted from 1; a condition of 0 is left out.
void AddRule(RuleBlock& block, IfPart conditions, int outputTerm, double dos = 1.0, int output = 0);

// ---- Whole projects

// X has "low", falling over its whole range, and "high", rising. Y (COM) has triangles at 20 and 80. Two rules lead
// from low to 20 and from high to 80.
struct TwoRuleSystem {
    LingVar& x;
    LingVar& y;
    RuleBlock& block;
};
TwoRuleSystem MakeTwoRuleSystem(Project& project);

// Inputs "in1".. and the COM output "out", all with even terms, and one MIN rule for every combination of conditions.
void MakeCompleteSystem(Project& project, int inputCount, int termCount);

// What a random project may hold.
struct RandomTraits {
    std::vector<ItfcMethod> inputMethods = {ITFC_IN_CMBF, ITFC_IN_CMBF, ITFC_IN_FUZZY};
    std::vector<ItfcMethod> outputMethods = {ITFC_OUT_COM, ITFC_OUT_MOM,   ITFC_OUT_FCOA,
                                             ITFC_OUT_NO,  ITFC_OUT_FORCE, ITFC_OUT_HYPERCOM};
    std::vector<AggrOperator> operators = {AGGR_MIN_MAX, AGGR_MIN_AVG, AGGR_GAMMA};
    bool boundedSums = true;
    bool sShapes = true;
    bool inverseTerms = true;
    bool chains = true;  // intermediate variables, and so blocks that feed blocks
};

// Passes the structure check. The same seed gives the same project on every machine. The variables are "in1"..,
// "out1".. and "mid1"..; "out1" is never a FORCE output.
void MakeRandomProject(Project& project, uint32_t seed, const RandomTraits& traits = {});

}  // namespace qv
