// How the rule block wizard steps through its pages and through the input-output pairs of its influences page.
#pragma once

#include <optional>
#include <vector>

#include "model/records/rule_block.h"

namespace qv {

enum class RbWizPage { Variables = 0, Operators = 1, Influences = 2, Comment = 3 };

struct RbWizPlace {
    RbWizPage page = RbWizPage::Variables;
    int output = 0;  // the pair shown on the influences page
    int input = 0;
    int steps = 0;  // pairs stepped through since the first one

    bool operator==(const RbWizPlace&) const = default;
};

struct RbWizShape {
    int inputs = 0;
    int outputs = 0;
    bool generateRules = true;
};

// Pairs are laid out output by output.
inline int RbWizPairIndex(const RbWizPlace& place, const RbWizShape& shape) {
    return place.output * shape.inputs + place.input;
}

// Finish follows Next on the comment page, so Next there leaves the place as it is.
RbWizPlace RbWizNext(const RbWizPlace& place, const RbWizShape& shape);
RbWizPlace RbWizBack(const RbWizPlace& place, const RbWizShape& shape);
// A new block cannot go back from its first page, nor a block with rules from its first pair, where it starts.
bool RbWizCanGoBack(const RbWizPlace& place, bool newBlock);

// The position of each term of each input, spread evenly over -1..1 in list order: [input][term].
std::vector<std::vector<double>> RbWizTermPositions(const RuleBlock& block);

// What a scroll code of the weight's scroll bar makes of a weight in -100..100; nothing for a code that does not
// move it.
std::optional<int> RbWizWeightScroll(int weight, int code, int thumb);

}  // namespace qv
