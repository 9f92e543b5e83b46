/*
 * Turns a block's flat rule list into spreadsheet rows and translates between a rule's index and
 * its cell. Lookups in both directions read the rows an open editor has published, or else form
 * them afresh from the rules. The documentation text takes its own path straight through the rule
 * list, each call handing back the index where the next one starts. Rows and columns count from 1
 * for callers, rule indexes from 0.
 */
#include "editors/rules/logic/sheet_rows.h"

#include <algorithm>
#include <map>

#include "base/text.h"
#include "model/records/ling_var.h"
#include "model/records/term.h"

namespace qv {
namespace {

// Holds plain pointers keyed by the block's address, so whoever publishes rows must withdraw them
// with a null before the rows or the block go away. The rows may grow or shrink meanwhile, since
// the pointer names the vector and not its elements.
std::map<const RuleBlock*, const SheetRows*>& Published() {
    static std::map<const RuleBlock*, const SheetRows*> published;
    return published;
}

int OutputCount(const RuleBlock& block) {
    return std::min(static_cast<int>(block.outputs.size()), kSheetOutputs);
}

// The rows with their rules, or the open editor's rows.
const SheetRows& RowsOf(const RuleBlock& block, SheetRows& formed) {
    if (const SheetRows* rows = SpsheetPublishedRows(block))
        return *rows;
    // `formed` belongs to the caller because the returned reference points at it.
    formed = SpsheetFillRows(block);
    return formed;
}

int FirstRuleColumn(const SheetRow& row) {
    for (int output = 0; output < kSheetOutputs; ++output)
        if (row.HasRule(output))
            return output;
    return -1;
}

}  // namespace

SheetRows SpsheetFillRows(const RuleBlock& block) {
    const std::vector<Rule>& rules = block.rules;
    std::vector<bool> placed(rules.size());
    SheetRows rows;
    for (size_t first = 0; first < rules.size(); ++first) {
        if (placed[first])
            continue;
        SheetRow& row = rows.emplace_back();
        row.inUse = true;
        row.ifPart = rules[first].ifPart;
        // Rules A/0, A/0, A/1 (IF part/output) give two rows: the first takes rules 0 and 2,
        // stepping over rule 1 because its output is taken, and the second takes rule 1. The order
        // A, B, A gives three rows, as the scan stops at B.
        for (size_t index = first; index < rules.size(); ++index) {
            if (placed[index])
                continue;
            const Rule& rule = rules[index];
            if (rule.ifPart != row.ifPart)
                break;
            if (rule.output < 0 || rule.output >= kSheetOutputs || row.HasRule(rule.output))
                continue;
            row.then[rule.output] = rule.outputTerm;
            row.dos[rule.output] = static_cast<float>(rule.dos);
            // Stored plus one so that 0 can mean an empty cell; the lookups below allow for it.
            row.rule[rule.output] = static_cast<int>(index) + 1;
            placed[index] = true;
        }
        // A rule of an output beyond the sheet's columns cannot be shown; it must not start a row of its own forever.
        placed[first] = true;
    }
    return rows;
}

void SpsheetPublishRows(const RuleBlock& block, const SheetRows* rows) {
    if (rows)
        Published()[&block] = rows;
    else
        Published().erase(&block);
}

const SheetRows* SpsheetPublishedRows(const RuleBlock& block) {
    const auto found = Published().find(&block);
    return found == Published().end() ? nullptr : found->second;
}

std::optional<int> SpsheetCellToRule(const RuleBlock& block, int& row, int& column) {
    row = std::max(row, 1);
    column = std::clamp(column, 1, std::max(OutputCount(block), 1));
    SheetRows formed;
    const SheetRows& rows = RowsOf(block, formed);
    const bool editorOpen = SpsheetPublishedRows(block) != nullptr;

    const auto found = [&](int atRow, int atColumn) -> std::optional<int> {
        row = atRow + 1;
        column = atColumn + 1;
        return rows[atRow].rule[atColumn] - 1;
    };
    const auto none = [&]() -> std::optional<int> {
        row = 0;
        column = 0;
        return std::nullopt;
    };
    if (rows.empty())
        return none();

    if (editorOpen) {
        // The last row of an editor is always a spare one.
        const int at = std::min(row, static_cast<int>(rows.size()) - 1) - 1;
        // With 53 rows, a request for row 60 lands on index 51, the last before the spare one.
        // With a single row `at` is -1 and the search goes straight to the whole table.
        if (at >= 0) {
            if (rows[at].HasRule(column - 1))
                return found(at, column - 1);
            if (const int first = FirstRuleColumn(rows[at]); first >= 0)
                return found(at, first);
        }
        for (int r = 0; r < std::ssize(rows); ++r)
            if (const int first = FirstRuleColumn(rows[r]); first >= 0)
                return found(r, first);
        return none();
    }

    // Without an editor, a row past the end means the last row, but only its cell in the asked
    // column counts; the fallback to a row's first rule is for rows that exist.
    if (row > std::ssize(rows)) {
        const int last = static_cast<int>(rows.size()) - 1;
        return rows[last].HasRule(column - 1) ? found(last, column - 1) : none();
    }
    const int at = row - 1;
    if (rows[at].HasRule(column - 1))
        return found(at, column - 1);
    if (const int first = FirstRuleColumn(rows[at]); first >= 0)
        return found(at, first);
    return none();
}

SheetCell SpsheetRuleToCell(const RuleBlock& block, int rule) {
    SheetRows formed;
    const SheetRows& rows = RowsOf(block, formed);
    for (int r = 0; r < std::ssize(rows); ++r)
        for (int output = 0; output < kSheetOutputs; ++output)
            if (rows[r].rule[output] == rule + 1)
                return {r + 1, output + 1};
    return {};
}

SheetRowText SpsheetFormatRow(const RuleBlock& block, int firstRule) {
    const int outputs = OutputCount(block);
    std::array<int, kSheetOutputs> ruleOf{-1, -1, -1, -1};
    int next = std::max(firstRule, 0);
    int inRow = 0;
    const IfPart* ifPart = nullptr;
    while (next < std::ssize(block.rules) && inRow < outputs) {
        const Rule& rule = block.rules[next];
        if (rule.output < 0 || rule.output >= outputs) {
            if (inRow == 0)  // shown nowhere, but the next row must not start at it again
                ++next;
            break;
        }
        // A single `next` can only describe an unbroken run, so a repeated output ends the row
        // here, where SpsheetFillRows would step over it. With two outputs, A/0, A/0, A/1 becomes
        // rule 0 alone with next 1, then rules 1 and 2 with next 3.
        if ((ifPart && rule.ifPart != *ifPart) || ruleOf[rule.output] >= 0)
            break;
        ifPart = &rule.ifPart;
        ruleOf[rule.output] = next++;
        ++inRow;
    }

    SheetRowText text;
    for (size_t input = 0; input < block.inputs.size(); ++input) {
        const int term = ifPart ? (*ifPart)[input] : 0;
        // Term 0 must be caught here, because SpsheetTermName would turn it into the first term's
        // name.
        text.inputTerms.push_back(term ? SpsheetTermName(*block.inputs[input], term) : std::string());
    }
    for (int output = 0; output < outputs; ++output) {
        if (ruleOf[output] < 0) {
            text.thenTerms.emplace_back();
            text.dosTexts.emplace_back();
            continue;
        }
        const Rule& rule = block.rules[ruleOf[output]];
        text.thenTerms.push_back(SpsheetTermName(*block.outputs[output], rule.outputTerm));
        text.dosTexts.push_back(Format("%.2f", rule.dos));
    }
    text.next = next;
    return text;
}

std::string SpsheetTermName(const LingVar& variable, int number) {
    const Term* term = LvGetTerm(variable, std::max(number, 1) - 1);
    return term ? term->name : std::string();
}

}  // namespace qv
