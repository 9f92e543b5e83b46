// What the record operations share among themselves: snapshots for undo, and keeping rules in step with terms.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/records/ling_var.h"
#include "model/records/rule_block.h"

namespace qv {

// Replaces the term list. Rules follow their terms, and go with the terms that are not in the new list.
void LvSetTerms(LingVar& variable, std::vector<std::shared_ptr<Term>> terms);

// newNumbers[n] is the new number of the term that rules knew as n, or 0 when it is gone; entry 0 is not read.
void RuleTabRemapTerms(const LingVar& variable, const std::vector<uint8_t>& newNumbers);

// Takes the variable out of every list of the block.
void RbRemoveLv(RuleBlock& block, const LingVar& variable, bool ask);

// A variable's terms: which they are, and what they hold.
class TermsSnapshot {
public:
    explicit TermsSnapshot(const LingVar& variable);
    void Restore(LingVar& variable) const;

private:
    std::vector<std::pair<std::shared_ptr<Term>, TermDefinition>> terms_;
    Term* selected_;
    uint16_t minDef_, maxDef_, minFuzzy_, maxFuzzy_;
};

// Records a step that takes the block back to an earlier state.
void RbPushSnapshot(RuleBlock& block, RbDefinition before, RuleEditor editor, RbUndoKind kind);

}  // namespace qv
