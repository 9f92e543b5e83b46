// The pass worked out in advance: which routine each step calls and what it hands over, so that a pass does little
// more than generated code does. What the plan cannot shorten takes the way of the plain pass.
//
// A plan points into the tables it was made from. Whoever changes them in any way but their values (crisp codes and
// given degrees) must make it anew before the next pass.
#pragma once

#include <vector>

#include "engine/kernel/kernel_tables.h"

namespace qv {

class PassPlan {
public:
    // Keeps the room of the last plan, so that making one of the same size again allocates nothing.
    void Make(KernelTables& tables);

    // Computes what RunInferencePass computes, over the tables the plan was made from.
    void Run(KernelTables& tables, bool clampInputs) const;

private:
    using Fuzzifier = void(QvCode x, const QvCode* table, unsigned count, QvCode top, QvCode* degrees);

    // An input of four-point terms only; without `fuzzify`, any other that has degrees to compute.
    struct Fuzzification {
        Fuzzifier* fuzzify;
        const Code* x;
        const Code* table;
        unsigned count;
        Code* degrees;
        int index;
    };
    // A partitioned block; without `passes`, any other.
    struct Inference {
        const QvByte* rules;
        const QvWord* passes;
        unsigned passCount;
        const Code* firstConditions;
        unsigned form;
        const KtRuleBlock* block;
    };
    // A COM output; without `centres`, any other.
    struct Defuzzification {
        KtVariable* output;
        Code* degrees;
        const Code* centres;
        unsigned count;
        Code* result;
    };

    std::vector<Fuzzification> fuzzifications_;
    std::vector<Inference> inferences_;
    std::vector<Defuzzification> defuzzifications_;
    Code top_ = 0;
    Code* slots_ = nullptr;          // fuzzyValues
    Code* outputDegrees_ = nullptr;  // then those of the intermediate variables, up to the end of the slots
    Code* intermediateDegrees_ = nullptr;
    Code* slotsEnd_ = nullptr;
    Code* outputCopy_ = nullptr;  // outputFuzzyValues
};

}  // namespace qv
