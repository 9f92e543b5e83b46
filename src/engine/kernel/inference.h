#pragma once

#include "engine/kernel/kernel_tables.h"

namespace qv {

// From the crisp values and given degrees of the inputs to those of the outputs. Allocates nothing. A target may report
// inputs outside their code ranges; `clampInputs` treats them as its generated code does.
//
// This is the pass read straight from the tables. A PassPlan computes the same in less time, once it has been made.
void RunInferencePass(KernelTables& tables, bool clampInputs);

// The steps of a pass, each for any kind of variable or block.
void FuzzifyInput(KernelTables& tables, int index, bool clampInputs);
void InferBlock(KernelTables& tables, const KtRuleBlock& block);
// Consumes the degrees of the output's terms. False when they give no value.
bool DefuzzifyOutput(KernelTables& tables, KtVariable& output, Code& result);

}  // namespace qv
