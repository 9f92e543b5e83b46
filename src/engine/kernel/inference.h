#pragma once

#include "engine/kernel/kernel_tables.h"

namespace qv {

// From the crisp values and given degrees of the inputs to those of the outputs. Allocates nothing. A target may report
// inputs outside their code ranges; `clampInputs` treats them as its generated code does.
void RunInferencePass(KernelTables& tables, bool clampInputs);

}  // namespace qv
