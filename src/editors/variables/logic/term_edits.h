// The user's changes to the terms of a variable. Each is one undo step and marks the project modified; a refusal is
// explained in a message.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/records/ling_var.h"

namespace qv {

// What the term dialog asks for. A variable with a crisp value has shapes; any other has its terms placed by hand.
struct TermProperties {
    std::string name;
    Colour colour = 0;
    TermShape shape;
    int position = 0;
    std::optional<std::string> paramStr;  // only a fuzzy interface has one
};

// Whether `term`, which need not be in the variable's list yet, may take the properties.
bool TermPropValidate(const Term& term, const TermProperties& properties);
// Gives a term, and its inverse, properties that have passed TermPropValidate.
void TermPropApply(Term& term, const TermProperties& properties);

// A nameless term that is not in the variable's list yet; null at the limit.
std::shared_ptr<Term> LvEdNewTerm(LingVar& variable);
// Adds and selects it.
void LvEdInsertTerm(std::shared_ptr<Term> term, const TermProperties& properties);

// Adds and selects the inverse of the selected term.
void LvEdInsertInverseTerm(LingVar& variable);

void LvEdSortTerms(LingVar& variable);

// Whether there are ordinary terms and all of them are open for learning.
bool LvEdAllTermsOpen(const LingVar& variable);
// Closes all ordinary terms for learning if all are open, else opens them over the whole range.
void LvEdToggleLearning(LingVar& variable);

// The term's line in the editor's list: its name, headed by its sign and its learning mark.
std::string LvEdTermListItem(const Term& term);

}  // namespace qv
