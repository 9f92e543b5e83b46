// Turns the rule groups of a block into the table that its operator routine reads.
#pragma once

#include "engine/kernel/kernel_tables.h"

namespace qv {

// The degrees of support are left out where all are 1.0 and the operator can do without them, unless `keepDegrees`
// asks for a table in which they can be changed later.
CompiledRules CompileRules(const KtRuleBlock& block, bool keepDegrees);

}  // namespace qv
