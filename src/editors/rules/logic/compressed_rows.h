// The rows of the compressed rule view: rules that form a box (one conclusion and degree of support, and every
// combination of some alternative terms of the inputs) share a row.
#pragma once

#include <string>
#include <vector>

#include "model/records/rule_block.h"

namespace qv {

// The rule indexes of each row, in display order. Every rule is in exactly one row.
std::vector<std::vector<int>> SsCompGroupRules(const RuleBlock& block);

// The cells of one row: one per input, then one per output, each listing the terms of its rules joined by " v ".
std::vector<std::string> SsCompRowCells(const RuleBlock& block, const std::vector<int>& rules);

}  // namespace qv
