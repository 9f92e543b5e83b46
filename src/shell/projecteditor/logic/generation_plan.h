// What the two project wizards collect before anything is generated.
#pragma once

#include <string>
#include <vector>

#include "engine/api/fuzzy_types.h"

namespace qv {

struct GenCounts {
    int inputs = 0;
    int outputs = 0;
    int intermediates = 0;
    int inputTerms = 3;
    int outputTerms = 5;
    int intermediateTerms = 3;

    int variables() const { return inputs + outputs + intermediates; }
    int& CountOf(ItfcKind kind);
    int CountOf(ItfcKind kind) const;
    int TermsOf(ItfcKind kind) const;
    // The index of the first variable of that kind.
    int FirstOf(ItfcKind kind) const;

    bool operator==(const GenCounts&) const = default;
};

struct GenVariable {
    std::string name;
    double min = 0.0;
    double max = 1.0;
    int termCount = 0;   // 0: as many as its kind has
    int nameScheme = 0;  // 0: numbered names
    bool meanOfMaximum = false;
    // The terms of a variable whose degrees stand in a sample file, one column each. It gets a fuzzy interface.
    std::vector<std::string> sampleTerms;

    bool fuzzyValued() const { return !sampleTerms.empty(); }
};

enum class GenRules { None, RandomDos, FixedDos };

struct GenPlan {
    GenCounts counts;
    std::vector<GenVariable> variables;  // inputs, then outputs, then intermediates
    int ruleBlocks = 1;
    GenRules rules = GenRules::FixedDos;  // only a single rule block gets any
    double fixedDos = 0.0;
    bool openRules = false;  // for learning by the add-on
    bool fromSamples = false;
    bool widened = false;

    ItfcKind KindOf(int index) const;
    int NumberOf(int index) const;  // within its kind, from 1
    int TermCountOf(int index) const;
    GenVariable& at(int index) { return variables[static_cast<size_t>(index)]; }
    const GenVariable& at(int index) const { return variables[static_cast<size_t>(index)]; }
};

// Gives the plan these numbers of variables. Each kind keeps the entries it has, as far as they go; new ones are named
// "in1", "out1" or "inter1" by their number. The variables of a sample file stay, and only change sides.
void PrjGenSetCounts(GenPlan& plan, const GenCounts& counts);

// Samples show only the values that occurred. The outer terms of an output must peak there, so its range grows by one
// term's distance at either end. Also mends ranges without width. Acts only once on a plan.
void PrjGenWidenOutputs(GenPlan& plan);

}  // namespace qv
