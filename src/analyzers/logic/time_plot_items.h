// What a time plot shows: curves of variables' values, of terms' degrees and of rules' firing degrees.
#pragma once

#include <string>

#include "model/records/basic_types.h"
#include "model/records/changes.h"

namespace qv {

struct LingVar;
struct RuleBlock;
struct Term;

// One curve: a variable's value, the degree of one of its terms, or the firing of a rule.
struct TimePlotItem {
    LingVar* variable = nullptr;
    Term* term = nullptr;
    RuleBlock* block = nullptr;
    int rule = 0;
    int row = 0;  // the rule's cell in the spreadsheet
    int column = 0;
    Colour colour = 0;

    bool IsValue() const { return variable && !term; }
    bool IsTerm() const { return variable && term; }
    bool IsRule() const { return !variable; }
    bool operator==(const TimePlotItem&) const = default;
};

// Which values a step waits for. Inputs set by the user come with the command that sets them and do not count.
enum class ItemCategory { Input, Computed, Rule };
ItemCategory TplotCategoryOf(const TimePlotItem& item);

// "variable", "variable.term" or "block.row.column", from the records as they are now.
std::string TplotItemText(const TimePlotItem& item);

// The short form of a rule for the title line: "s.low + a.high = p.mid".
std::string TplotRuleText(const RuleBlock& block, int rule);

// The index of a plotted rule after a rule was inserted or deleted at `index`.
int TplotShiftedRule(int rule, int index, RuleShift how);

// Where a value lies between the bottom (minimum) and the top (maximum) of the plot; outside values stay on the edges.
int TplotValueToY(double value, double minimum, double maximum, int top, int bottom);

// The range that an item's curve spans: the variable's for a value, 0..1 for a degree.
struct ValueRange {
    double minimum = 0.0;
    double maximum = 1.0;
};
ValueRange TplotRangeOf(const TimePlotItem& item);

}  // namespace qv
