// How the spreadsheet arranges a block's rules into rows, and how a rule and its cell find each other. The time plots
// and the documentation use this with or without an open editor.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/records/rule_block.h"

namespace qv {

constexpr int kSheetOutputs = 4;  // the engine's RESTR_RBOUTPUTS
constexpr float kNoDos = -1.0f;   // an empty DoS cell

// Minimum, maximum and count of the firings of each output slot of a row, since the statistics were last reset.
struct SheetRuleStats {
    std::array<float, kSheetOutputs> min{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<float, kSheetOutputs> max{};
    std::array<uint32_t, kSheetOutputs> count{};
};

// One IF part and, for each output, the rule that concludes from it.
struct SheetRow {
    bool inUse = false;  // built from rules, generated, inserted, or a spare row that something was entered in
    bool selected = false;
    IfPart ifPart{};                            // 1-based term numbers, 0 for "not used"
    std::array<uint8_t, kSheetOutputs> then{};  // 1-based, 0 for none
    std::array<float, kSheetOutputs> dos{kNoDos, kNoDos, kNoDos, kNoDos};
    std::array<int, kSheetOutputs> rule{};  // rule index + 1, 0 for none
    std::optional<SheetRuleStats> stats;    // while rule statistics are on

    bool HasRule(int output) const { return rule[output] != 0; }
};

using SheetRows = std::vector<SheetRow>;

// The rows that the rules fill, in rule order: a row takes the first rule not yet placed, then each later rule of the
// same IF part whose output is still free in the row, until a rule of another IF part comes. Rules of equal IF part
// and output go to separate rows, so every rule has a cell of its own.
SheetRows SpsheetFillRows(const RuleBlock& block);

// An open editor makes its rows known here, so that the mapping below reads the rows that the user sees.
void SpsheetPublishRows(const RuleBlock& block, const SheetRows* rows);
const SheetRows* SpsheetPublishedRows(const RuleBlock& block);

// The rule shown in a row and an output column (both 1-based), moving them to the cell actually used: an empty cell
// gives the first rule of its row, else (with an open editor) the first of the table. Nothing, with row and column 0,
// when no rule is found.
std::optional<int> SpsheetCellToRule(const RuleBlock& block, int& row, int& column);

struct SheetCell {
    int row = 0;  // 1-based; 0 and 0 for none
    int column = 0;
    bool operator==(const SheetCell&) const = default;
};
SheetCell SpsheetRuleToCell(const RuleBlock& block, int rule);

// One row of the documentation. Only rules that stand together in the rule table share a row.
struct SheetRowText {
    std::vector<std::string> inputTerms;  // empty where the row does not ask about the input
    std::vector<std::string> thenTerms;   // empty, like the DoS, where the row has no rule for the output
    std::vector<std::string> dosTexts;    // "%.2lf"
    int next = 0;                         // the first rule after the row
};
SheetRowText SpsheetFormatRow(const RuleBlock& block, int firstRule);

// The name of a 1-based term; 0 and 1 both give the first term, and a number beyond the terms an empty text.
std::string SpsheetTermName(const LingVar& variable, int number);

}  // namespace qv
