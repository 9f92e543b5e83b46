/*
 * Answers questions about loaded tables: which variable an id stands for, where its degrees lie,
 * whether an output is valid, and how many i/o values and trace steps there are.
 */
#include "engine/kernel/kernel_tables.h"

#include <utility>

namespace qv {

const KtVariable* KernelTables::Find(LvId id) const {
    if (id < 1 || id > kMaxLvId || !indexOfId[id])
        return nullptr;
    return &variables[*indexOfId[id]];
}

KtVariable* KernelTables::Find(LvId id) {
    return const_cast<KtVariable*>(std::as_const(*this).Find(id));
}

std::span<const Code> KernelTables::DegreesOf(const KtVariable& variable) const {
    // Outputs are read from an array of their own, since their slots in fuzzyValues are 0 between
    // passes.
    if (variable.kind == ITFC_KIND_OUTPUT)
        return std::span(outputFuzzyValues).subspan(variable.classOffset, variable.terms.count());
    return std::span(fuzzyValues).subspan(variable.firstSlot, variable.terms.count());
}

bool KernelTables::IsValid(const KtVariable& variable) const {
    if (variable.kind != ITFC_KIND_OUTPUT)
        return true;
    // With 3 inputs and 2 outputs, index 3 is shifted by 1 and index 4 by 0.
    return (invalidFlags >> (ioCount() - 1 - IndexOf(variable)) & 1) == 0;
}

int CountIoValues(std::span<const KtVariable> variables) {
    int count = 0;
    for (const KtVariable& variable : variables)
        count += variable.ioValueCount();
    return count;
}

int TraceStepCount(const KernelTables& tables, const ShellOptions& options) {
    uint16_t steps = 0;
    TSCheckTraceBufferSize(false, options.traceBufferSize, &steps, options.baseType,
                           CountIoValues(tables.interfaces()));
    return steps;
}

}  // namespace qv
