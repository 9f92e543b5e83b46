// The checks that every way into the kernel applies to its arguments, each with its box.
#pragma once

#include <optional>

#include "engine/kernel/engine_box.h"
#include "engine/kernel/kernel_tables.h"

namespace qv {

// A refusal is null, none or false.
class ArgumentChecks {
public:
    // Without a reporter the refusals are silent.
    ArgumentChecks(const KernelTables& tables, BoxReporter* reporter) : tables_(tables), reporter_(reporter) {}

    const KtVariable* Variable(LvId id) const;
    const KtVariable* VariableAt(int kernelIndex) const;
    const KtVariable* Interface(LvId id) const;  // an input or an output
    const KtVariable* Output(LvId id) const;
    bool Term(const KtVariable& variable, int term) const;
    std::optional<uint8_t> Slot(TermRef term) const;
    bool RuleBlock(int number) const;
    bool ConditionCount(size_t count) const;

    // Shows a box under the kernel's caption; always false.
    bool Refuse(int textId, std::vector<std::string> arguments = {}) const;

private:
    const KernelTables& tables_;
    BoxReporter* reporter_;
};

}  // namespace qv
