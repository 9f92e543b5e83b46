/*
 * Turns the tables into three lists of steps, for inputs, rule blocks and outputs, which each pass
 * then walks in that order. Make settles the choice of routine and takes the pointers; Run follows
 * them. A null `fuzzify`, `passes` or `centres` sends a step the general way. The steps meet in
 * one array of degrees: fuzzification fills it, inference works on it, and defuzzification turns
 * it into crisp codes.
 */
#include "engine/kernel/pass_plan.h"

#include <algorithm>

#include "engine/kernel/code_values.h"
#include "engine/kernel/inference.h"

namespace qv {

void PassPlan::Make(KernelTables& tables) {
    fuzzifications_.clear();
    inferences_.clear();
    defuzzifications_.clear();
    top_ = tables.maxFuzzy;
    slots_ = tables.fuzzyValues.data();
    Code* const slots = slots_;
    // The slots lie in the order inputs, outputs, intermediates, so each part starts where the one
    // before it ends.
    outputDegrees_ = slots + tables.inputTermCount();
    intermediateDegrees_ = outputDegrees_ + tables.outputTermCount();
    slotsEnd_ = slots + tables.totalTermCount();
    outputCopy_ = tables.outputFuzzyValues.data();

    for (int index = 0; index < tables.inputCount; ++index) {
        const KtVariable& input = tables.variables[index];
        // These inputs get no step, so fuzzification leaves their degrees as they were given.
        if (input.method == ITFC_IN_DISPLAY || input.hasFuzzyInterface())
            continue;
        Fuzzification& step = fuzzifications_.emplace_back(Fuzzification{nullptr, nullptr, nullptr, 0, nullptr, index});
        // Inverse terms follow the others, and take the general way.
        if (input.terms.allFourPoint && input.terms.inverseCount == 0) {
            step.fuzzify = tables.fastCmbf ? qvFuzzifySlopes : qvFuzzifyCorners;
            step.x = &tables.crispValues[index];
            step.table = tables.fourPointTable().data() + input.classOffset * 4;
            step.count = static_cast<unsigned>(input.terms.count());
            step.degrees = slots + input.firstSlot;
        }
    }

    for (const KtRuleBlock& block : tables.ruleBlocks) {
        const CompiledRules& compiled = block.compiled;
        Inference& step = inferences_.emplace_back(Inference{nullptr, nullptr, 0, nullptr, 0, &block});
        if (compiled.partitioned()) {
            step.rules = compiled.table.data();
            step.passes = compiled.passTable.data();
            step.passCount = static_cast<unsigned>(compiled.passCount());
            step.firstConditions = slots + compiled.firstSlot;
            // Only the min operator is partitioned. QV_OP_MIN means a table without degree bytes,
            // and the routine must know which layout it reads.
            step.form = compiled.methodState == QV_OP_MIN ? 0 : QV_WITH_SUPPORT;
        }
    }

    for (int index = tables.inputCount; index < tables.ioCount(); ++index) {
        KtVariable& output = tables.variables[index];
        Defuzzification& step =
            defuzzifications_.emplace_back(Defuzzification{&output, nullptr, nullptr, 0, &tables.crispValues[index]});
        // The unweighted method alone qualifies, as the short routine is handed no weights.
        if (output.method == ITFC_OUT_COM) {
            step.degrees = slots + output.firstSlot;
            step.centres = tables.centres.data() + output.classOffset;
            step.count = static_cast<unsigned>(output.terms.count());
        }
    }
}

void PassPlan::Run(KernelTables& tables, bool clampInputs) const {
    std::fill(intermediateDegrees_, slotsEnd_, 0);

    for (const Fuzzification& step : fuzzifications_) {
        if (step.fuzzify)
            step.fuzzify(*step.x, step.table, step.count, top_, step.degrees);
        else
            FuzzifyInput(tables, step.index, clampInputs);
    }
    for (const Inference& step : inferences_) {
        if (step.passes)
            qvInferPartitioned(step.rules, step.passes, step.passCount, step.firstConditions, slots_, step.form);
        else
            InferBlock(tables, *step.block);
    }
    // Taken before defuzzification, whose routine gets a writable pointer to these degrees.
    std::copy(outputDegrees_, intermediateDegrees_, outputCopy_);

    uint32_t invalidFlags = 0;
    for (const Defuzzification& step : defuzzifications_) {
        const bool valid = step.centres ? qvDefuzzifyCom(step.degrees, step.centres, step.count, step.result)
                                        : DefuzzifyOutput(tables, *step.output, *step.result);
        if (!valid)
            *step.result = DefaultCode(step.output->range);
        // The last output ends in bit 0. With three outputs of which only the first is invalid,
        // the flags go 1, 2, 4.
        invalidFlags = invalidFlags << 1 | !valid;
    }
    tables.invalidFlags = invalidFlags;
}

}  // namespace qv
