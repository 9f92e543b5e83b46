/*
 * Runs a kernel on random inputs and keeps what it computes, one CodeSample a round. A round sets
 * the inputs, runs FuzzyTask and then copies the values out of the kernel's tables, before the
 * next round changes them. One generator, seeded with the number of samples, serves all rounds, so
 * a different count gives different inputs from the first sample on.
 */
#include "support/code_samples.h"

#include <algorithm>
#include <random>

#include "engine/kernel/code_values.h"

namespace qv {
namespace {

Code PickCrisp(const KtVariable& input, std::mt19937& random) {
    const KtVarRange& range = input.range;
    // The variable must have a term, since the remainder by a count of 0 is undefined.
    const KtTermItem& term = input.terms.items[random() % input.terms.count()];
    // Two draws in three land anywhere in the range, both ends included; the third aims at a
    // corner of the term, if it has points.
    if (random() % 3 != 0 || term.points.empty())
        return range.codeMin + random() % (range.codeSpan() + 1);
    // The even index picks the x of an x, y pair, and the last summand shifts it by -1, 0 or 1. A
    // corner at codeMin can thus fall one below the range, hence the clamp.
    const int nearPoint = term.points[2 * (random() % term.pointCount())] + static_cast<int>(random() % 3) - 1;
    return std::clamp<int>(nearPoint, range.codeMin, range.codeMax);
}

void SetInputs(Kernel& kernel, std::mt19937& random) {
    const KernelTables& tables = kernel.tables();
    for (const KtVariable& variable : tables.interfaces()) {
        if (variable.method == ITFC_IN_FUZZY) {
            // A draw of 1000 gives the degree 0.6. Draws up to 400 end at 0, about a quarter of
            // them, and the highest hundred or so at 1.
            for (int term = 0; term < variable.terms.count(); ++term)
                kernel.SetFuzzyValue(variable.id, term, std::clamp(random() % 1500 / 1000.0 - 0.4, 0.0, 1.0));
        } else if (variable.kind == ITFC_KIND_INPUT) {
            kernel.SetCrispCode(tables.IndexOf(variable), PickCrisp(variable, random));
        } else if (variable.method == ITFC_OUT_FORCE) {
            kernel.SetCrispValue(variable.id, variable.range.defaultValue);
        }
    }
}

CodeSample ReadValues(const KernelTables& tables) {
    CodeSample sample = {.flags = tables.invalidFlags};
    for (const KtVariable& variable : tables.interfaces()) {
        const bool snap = variable.kind == ITFC_KIND_OUTPUT;
        if (variable.hasFuzzyInterface()) {
            for (const Code degree : tables.DegreesOf(variable)) {
                // Both vectors grow in step, so an index means the same value in each.
                sample.codes.push_back(degree);
                sample.shells.push_back(CodeToDegree(tables, degree, snap));
            }
        } else {
            sample.codes.push_back(tables.crispValues[tables.IndexOf(variable)]);
            sample.shells.push_back(CodeToBaseValue(variable.range, sample.codes.back(), snap));
        }
    }
    return sample;
}

}  // namespace

std::vector<CodeSample> MakeCodeSamples(Kernel& kernel, int count) {
    std::mt19937 random(count);
    std::vector<CodeSample> samples;
    for (int i = 0; i < count; ++i) {
        SetInputs(kernel, random);
        kernel.FuzzyTask();
        samples.push_back(ReadValues(kernel.tables()));
    }
    return samples;
}

}  // namespace qv
