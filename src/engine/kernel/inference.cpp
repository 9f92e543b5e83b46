/*
 * Computes one pass in place: crisp codes of the inputs become degrees in fuzzyValues, the rule
 * blocks work on that same array, and the outputs are turned back into crispValues. The array
 * holds the input terms first, then the output terms, then the intermediate ones. Blocks run in
 * table order, so a block sees only what earlier ones have written. Defuzzifying consumes the
 * output degrees, which is why they are copied to outputFuzzyValues first.
 */
#include "engine/kernel/inference.h"

#include <algorithm>

#include "engine/kernel/code_values.h"

namespace qv {
namespace {

// Fuzzifies four-point terms from the table that the load chose.
void FuzzifyFourPoints(const KernelTables& tables, Code x, int classOffset, int count, Code* degrees) {
    // Each term takes four codes, so the table is entered at four times the term's offset.
    const Code* const table = tables.fourPointTable().data() + classOffset * 4;
    (tables.fastCmbf ? qvFuzzifySlopes : qvFuzzifyCorners)(x, table, count, tables.maxFuzzy, degrees);
}

void FuzzifyTerm(const KernelTables& tables, const KtVariable& input, int term, Code x, Code* degrees) {
    const KtTermItem& item = input.terms.items[term];
    // An inverse term mirrors the term that stands item.parameter places before it, which must
    // already be computed; ascending order ensures that. With maxFuzzy 255, a degree of 200 gives
    // 55.
    if (item.kind == TERM_INVERSE)
        degrees[term] = tables.maxFuzzy - degrees[term - item.parameter];
    else if (item.kind == TERM_FOUR_POINT)
        FuzzifyFourPoints(tables, x, input.classOffset + term, 1, degrees + term);
    else if (item.points.empty())
        degrees[term] = 0;
    else if (item.kind == TERM_S_SHAPE)
        degrees[term] = qvFuzzifySShape(x, item.points.data(), item.pointCount(), item.parameter);
    else
        degrees[term] = qvFuzzifyPolyline(x, item.points.data(), item.pointCount());
}

}  // namespace

void FuzzifyInput(KernelTables& tables, int index, bool clamp) {
    const KtVariable& input = tables.variables[index];
    // These inputs keep the degrees already in their slots, such as those that
    // Kernel::SetFuzzyValue wrote.
    if (input.method == ITFC_IN_DISPLAY || input.hasFuzzyInterface())
        return;

    Code x = tables.crispValues[index];
    Code* degrees = tables.fuzzyValues.data() + input.firstSlot;
    const int count = input.terms.count();
    int term = 0;
    if (input.terms.allFourPoint) {
        // The inverse terms stand last. With 5 terms, 2 of them inverse, one call covers terms 0
        // to 2 and the loop below adds 3 and 4.
        term = count - input.terms.inverseCount;
        FuzzifyFourPoints(tables, x, input.classOffset, term, degrees);
    } else if (clamp) {
        // Only this mixed case is clamped; the four-point routine above gets x as it came.
        x = std::clamp(x, input.range.codeMin, input.range.codeMax);
    }
    for (; term < count; ++term)
        FuzzifyTerm(tables, input, term, x, degrees);
}

void InferBlock(KernelTables& tables, const KtRuleBlock& block) {
    const CompiledRules& compiled = block.compiled;
    Code* const values = tables.fuzzyValues.data();
    // A partitioned block goes straight to its routine, as generated code calls it.
    if (compiled.partitioned()) {
        qvInferPartitioned(compiled.table.data(), compiled.passTable.data(),
                           static_cast<unsigned>(compiled.passCount()), values + compiled.firstSlot, values,
                           compiled.methodState == QV_OP_MIN ? 0 : QV_WITH_SUPPORT);
        return;
    }
    // Other blocks use the general routine, which is told the operator and its parameter at run
    // time. The record only points into the block's tables, so nothing is allocated.
    const QvRuleBlock rules = {compiled.table.data(), nullptr, 0, 0, static_cast<QvByte>(compiled.methodState),
                               block.parCode};
    qvInfer(&rules, values, tables.maxFuzzy);
}

bool DefuzzifyOutput(KernelTables& tables, KtVariable& output, Code& result) {
    KtTermSet& terms = output.terms;
    Code* degrees = tables.fuzzyValues.data() + output.firstSlot;
    const Code* centres = tables.centres.data() + output.classOffset;
    const int count = terms.count();
    // Found only by the methods that read them, so that plain COM does not pay for them.
    const auto weights = [&] { return tables.weights.data() + output.classOffset; };

    switch (output.method) {
    case ITFC_OUT_COM: return qvDefuzzifyCom(degrees, centres, count, &result);
    case ITFC_OUT_COM_WEIGHTED:
    case ITFC_OUT_FCOA: return qvDefuzzifyWeightedCom(degrees, centres, weights(), count, tables.maxFuzzy, &result);
    case ITFC_OUT_MOM: return qvDefuzzifyMom(degrees, centres, nullptr, count, &result);
    case ITFC_OUT_MOM_WEIGHTED: return qvDefuzzifyMom(degrees, centres, weights(), count, &result);
    // The positive terms come first and the negative ones after them, and the two counts tell the
    // routine where to split. It also fills terms.parabola, which TSGetDefuzPolygon draws later;
    // this is why the output is not const.
    case ITFC_OUT_HYPERCOM: {
        const QvHyperTerms hyper = {centres,
                                    weights(),
                                    terms.negativeTable.data(),
                                    static_cast<QvWord>(terms.negativeRows()),
                                    output.range.codeSpan(),
                                    static_cast<QvByte>(count - terms.negativeCount),
                                    static_cast<QvByte>(terms.negativeCount)};
        return qvDefuzzifyHyperCom(degrees, &hyper, tables.maxFuzzy, &terms.parabola, &result);
    }
    default:
        // NO and FORCE need no routine. A method of another edition has none, and so gives no value.
        std::fill_n(degrees, count, 0);
        // For NO and FORCE the answer is true with the result untouched, so a value set through
        // Kernel::SetCrispValue survives the pass. The degrees are cleared above because no
        // routine consumes them here.
        return output.method == ITFC_OUT_NO || output.method == ITFC_OUT_FORCE;
    }
}

void RunInferencePass(KernelTables& tables, bool clampInputs) {
    const auto outputTerms = tables.fuzzyValues.begin() + tables.inputTermCount();
    const auto intermediateTerms = outputTerms + tables.outputTermCount();
    // Only the intermediate slots need clearing at the start: the inputs are rewritten or given,
    // and the output slots were consumed at the end of the previous pass.
    std::fill(intermediateTerms, tables.fuzzyValues.end(), 0);

    for (int index = 0; index < tables.inputCount; ++index)
        FuzzifyInput(tables, index, clampInputs);
    for (const KtRuleBlock& block : tables.ruleBlocks)
        InferBlock(tables, block);
    std::copy(outputTerms, intermediateTerms, tables.outputFuzzyValues.begin());

    uint32_t invalidFlags = 0;
    for (int index = tables.inputCount; index < tables.ioCount(); ++index) {
        KtVariable& output = tables.variables[index];
        const bool valid = DefuzzifyOutput(tables, output, tables.crispValues[index]);
        // An output without a value shows its default, and its flag below tells the two cases
        // apart.
        if (!valid)
            tables.crispValues[index] = DefaultCode(output.range);
        // The first output ends up in the highest bit used: with three outputs of which only the
        // first is invalid, the flags are binary 100. The limit of 32 outputs just fills the word.
        invalidFlags = invalidFlags << 1 | !valid;
    }
    tables.invalidFlags = invalidFlags;
}

}  // namespace qv
