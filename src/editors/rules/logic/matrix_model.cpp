/*
 * Presents a rule block as a grid: two variables span the axes, and the selections of the other
 * inputs supply the remaining conditions. No rules are kept here; a cell's conditions are built
 * from selections_, column and row and looked up in the block's rule table, so an edit shows at
 * the next query. Slots number the inputs from 0 and the outputs from kMatrixFirstOutputSlot, and
 * an input entry equal to its term count means don't care. Axes, term counts, cursor and marks
 * depend on each other and are renewed in that order. Edits record undo before they touch the
 * table and inform the kernel during a debug session.
 */
#include "editors/rules/logic/matrix_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text.h"
#include "editors/rules/logic/cell_popups.h"
#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "model/records/undo_history.h"
#include "resources/ids/common.h"
#include "resources/ids/matrix.h"
#include "resources/ids/spreadsheet.h"

namespace qv {
namespace {

// Lies below any degree of support. BestRule starts from it, and ApplyToMarked takes it as the
// order to delete.
constexpr double kNoValue = -1.0;
constexpr size_t kFullDosSteps = 11;  // 1.0 down to 0.0 by tenths, when the engine tells them all apart

void Box(const RuleBlock& block, int caption, int text, PromptIcon icon, FormatArguments arguments = {}) {
    block.project.prompter().Show({caption, text, icon, PromptButtons::Ok, std::move(arguments)});
}

bool HasCondition(const IfPart& ifPart, int inputs) {
    return std::any_of(ifPart.begin(), ifPart.begin() + inputs, [](uint8_t term) { return term != 0; });
}

// Term numbers start at 1. Callers check the range first, since neither 0 nor a number past the
// end is caught here.
const std::string& TermName(const LingVar& variable, int term) {
    return variable.terms[term - 1]->name;
}

}  // namespace

const LingVar* MatrixFindLvWithoutTerms(const RuleBlock& block) {
    for (const auto* list : {&block.inputs, &block.outputs})
        for (const LingVar* variable : *list)
            if (variable->terms.empty())
                return variable;
    return nullptr;
}

// Spreads the terms evenly over the indexes 0 to 15: the second of five gets 15 * 1 / 4 = 3. For a
// HYPERCOM output with negative terms, each sign has a spread of its own, the negative one
// starting at 16. Of two negative terms the second gets 16 + 15 = 31.
int MatrixPrismIndex(const LingVar& output, int term) {
    constexpr int kLast = 15;
    constexpr int kNegativeRamp = 16;
    const int count = static_cast<int>(output.terms.size());
    if (term < 1 || term > count)
        return 0;
    int position = term;
    int n = count;
    int offset = 0;
    const auto negatives = std::count_if(output.terms.begin(), output.terms.end(),
                                         [](const std::shared_ptr<Term>& t) { return TermIsNegative(*t); });
    if (output.method == ITFC_OUT_HYPERCOM && negatives > 0) {
        const bool negative = TermIsNegative(*output.terms[term - 1]);
        // The position counts only the earlier terms of the same sign, so the signs may be mixed
        // in the list.
        position = 1 + static_cast<int>(std::count_if(
                           output.terms.begin(), output.terms.begin() + term - 1,
                           [negative](const std::shared_ptr<Term>& t) { return TermIsNegative(*t) == negative; }));
        n = negative ? static_cast<int>(negatives) : count - static_cast<int>(negatives);
        offset = negative ? kNegativeRamp : 0;
    }
    // A lone term takes the start of its range; the division below would be by zero.
    if (n <= 1)
        return offset;
    return offset + std::clamp(kLast * (position - 1) / (n - 1), 0, kLast);
}

// Full support gives 0 and no support gives 10; 0.75 is cut to 7 tenths and gives 3. A negative
// value stands for a cell without a rule and has an index of its own.
int MatrixGreyIndex(double value) {
    if (value < 0.0)
        return kMatrixNoRuleGrey;
    // A DoS on the engine's grid may lie a hair below its tenth.
    const int tenths = std::clamp(static_cast<int>(value * 10.0 + 1e-9), 0, 10);
    return 10 - tenths;
}

// ---- Setting up ----

MatrixModel::MatrixModel(RuleBlock& block, const RuleEditSession& session, MatrixKernel& kernel, int colour)
    : block_(&block), session_(session), kernel_(kernel) {
    colourMode = savedColourMode = std::clamp(colour, kMatrixGreyScale, kMatrixPrism);
    // The lists must be read first, because the opening axes take their term counts from them.
    ReadBlock();
    OpeningAxes();
}

void MatrixModel::ReadBlock() {
    // At most eight inputs and four outputs are shown. They are the first ones in the block's
    // order, so a position here is also an index into a rule's conditions or its output number.
    inputs_.assign(block_->inputs.begin(), block_->inputs.begin() + std::min<size_t>(block_->inputs.size(), 8));
    outputs_.assign(block_->outputs.begin(), block_->outputs.begin() + std::min<size_t>(block_->outputs.size(), 4));
}

// The axes of a new editor: the first input on Y, the second on X, or the first output when there is one input.
void MatrixModel::OpeningAxes() {
    cursorColumn = cursorRow = 0;
    currentOutput = 0;
    selection_.fill(0);
    ySlot_ = 0;
    if (inputCount() == 1) {
        axes_ = MatrixAxes::OutputX;
        xSlot_ = kMatrixFirstOutputSlot;
    } else {
        axes_ = MatrixAxes::Inputs;
        xSlot_ = 1;
    }
    xTerms_ = TermCount(xSlot_);
    yTerms_ = TermCount(ySlot_);
    ResetMarks();
}

// Slots are positions, which may have changed, so the axis variables are remembered before the
// lists are read again. The old pointers are merely compared, never followed, so a variable that
// has left does no harm. False means that there is no input or no output left to show.
bool MatrixModel::Refresh() {
    const LingVar* oldX = SlotVariable(xSlot_);
    const LingVar* oldY = SlotVariable(ySlot_);
    ReadBlock();
    if (inputs_.empty() || outputs_.empty())
        return false;
    auto slotOf = [this](const LingVar* variable) -> std::optional<int> {
        for (int i = 0; i < inputCount(); ++i)
            if (inputs_[i] == variable)
                return i;
        for (int j = 0; j < outputCount(); ++j)
            if (outputs_[j] == variable)
                return kMatrixFirstOutputSlot + j;
        return std::nullopt;
    };
    const auto x = slotOf(oldX);
    const auto y = slotOf(oldY);
    if (!x || !y) {
        // An axis variable left the block: start again as a new editor would.
        OpeningAxes();
        return true;
    }
    xSlot_ = *x;
    ySlot_ = *y;
    // An output on an axis is also the current output, so a new position changes both.
    if (IsOutputSlot(xSlot_))
        currentOutput = xSlot_ - kMatrixFirstOutputSlot;
    else if (IsOutputSlot(ySlot_))
        currentOutput = ySlot_ - kMatrixFirstOutputSlot;
    currentOutput = std::min(currentOutput, outputCount() - 1);
    xTerms_ = TermCount(xSlot_);
    yTerms_ = TermCount(ySlot_);
    // The entries belonged to the old positions, so the selections start again at the first term;
    // FitCursor then writes back those of the two axes.
    selection_.fill(0);
    FitCursor();
    ResetMarks();
    return true;
}

// Keeps the cursor inside the grid and copies it into the selections of the axis variables.
// SetAxis relies on that copy when a variable returns to an axis. The outer max covers an empty
// axis, where the last index would be -1.
void MatrixModel::FitCursor() {
    const MatrixDims dims = Dimensions();
    cursorColumn = std::max(0, std::min(cursorColumn, dims.columns - 1));
    cursorRow = std::max(0, std::min(cursorRow, dims.rows - 1));
    selection_[xSlot_] = cursorColumn;
    selection_[ySlot_] = cursorRow;
}

LingVar* MatrixModel::SlotVariable(int slot) const {
    if (slot >= 0 && slot < inputCount())
        return inputs_[slot];
    const int output = slot - kMatrixFirstOutputSlot;
    if (output >= 0 && output < outputCount())
        return outputs_[output];
    return nullptr;
}

int MatrixModel::TermCount(int slot) const {
    const LingVar* variable = SlotVariable(slot);
    return variable ? static_cast<int>(variable->terms.size()) : 0;
}

// The additional column or row is don't care. Beside an output axis it exists only with several
// inputs, as a single input on don't care would leave a rule without conditions.
MatrixDims MatrixModel::Dimensions() const {
    const int dontCare = inputCount() > 1 ? 1 : 0;
    switch (axes_) {
    case MatrixAxes::OutputX: return {xTerms_, yTerms_ + dontCare};
    case MatrixAxes::OutputY: return {xTerms_ + dontCare, yTerms_};
    case MatrixAxes::Inputs: break;
    }
    return {xTerms_ + 1, yTerms_ + 1};
}

void MatrixModel::Select(int slot, int entry) {
    if (!SlotExists(slot))
        return;
    // An input has one entry more than its terms, for don't care; an output has none. With three
    // terms the last entry is 3 for an input and 2 for an output.
    const int last = IsOutputSlot(slot) ? TermCount(slot) - 1 : TermCount(slot);
    selection_[slot] = std::clamp(entry, 0, std::max(last, 0));
}

void MatrixModel::MoveCursor(int block, int column, int row) {
    // Needs at least one output, or the upper bound of the clamp would fall below the lower one.
    currentOutput = std::clamp(block, 0, outputCount() - 1);
    cursorColumn = column;
    cursorRow = row;
    FitCursor();
}

// ---- Axes ----

bool MatrixModel::AxisButtonEnabled(int slot, bool yAxis) const {
    if (!SlotExists(slot) || slot == xSlot_ || slot == ySlot_)
        return false;
    if (!IsOutputSlot(slot))
        return true;
    // An output cannot go on one axis while another output is on the other.
    return yAxis ? axes_ != MatrixAxes::OutputX : axes_ != MatrixAxes::OutputY;
}

// An input on an axis follows the cursor, so its combo box is disabled. While an output is on an
// axis, that output's box alone stays enabled among the outputs.
bool MatrixModel::ComboEnabled(int slot) const {
    if (!SlotExists(slot))
        return false;
    if (!IsOutputSlot(slot))
        return slot != xSlot_ && slot != ySlot_;
    if (axes_ == MatrixAxes::Inputs)
        return true;
    return slot == (axes_ == MatrixAxes::OutputX ? xSlot_ : ySlot_);
}

bool MatrixModel::SetYAxis(int slot, bool force) {
    return SetAxis(true, slot, force);
}

bool MatrixModel::SetXAxis(int slot, bool force) {
    return SetAxis(false, slot, force);
}

bool MatrixModel::SetAxis(bool yAxis, int slot, bool force) {
    int& axisSlot = yAxis ? ySlot_ : xSlot_;
    const int otherSlot = yAxis ? xSlot_ : ySlot_;
    const MatrixAxes outputHere = yAxis ? MatrixAxes::OutputY : MatrixAxes::OutputX;
    const MatrixAxes outputThere = yAxis ? MatrixAxes::OutputX : MatrixAxes::OutputY;
    // Setting the slot that the axis already has does nothing unless forced, which reads its term
    // count and cursor again.
    if (!SlotExists(slot) || slot == otherSlot || (slot == axisSlot && !force))
        return false;
    if (IsOutputSlot(slot) && axes_ == outputThere)
        return false;
    // An output moved here becomes the current one. An input that replaces an output turns the
    // view back to inputs on both axes.
    if (IsOutputSlot(slot)) {
        axes_ = outputHere;
        currentOutput = slot - kMatrixFirstOutputSlot;
    } else if (axes_ == outputHere) {
        axes_ = MatrixAxes::Inputs;
    }
    // This reference writes to xSlot_ or ySlot_ itself. The term count and the cursor must follow
    // before AxisChanged, which uses both.
    axisSlot = slot;
    (yAxis ? yTerms_ : xTerms_) = TermCount(slot);
    (yAxis ? cursorRow : cursorColumn) = selection_[slot];
    AxisChanged();
    return true;
}

void MatrixModel::AxisChanged() {
    FitCursor();
    ResetMarks();
}

void MatrixModel::SwapAxes() {
    ClearMarks();
    std::swap(xSlot_, ySlot_);
    std::swap(xTerms_, yTerms_);
    std::swap(cursorColumn, cursorRow);
    if (axes_ == MatrixAxes::OutputX)
        axes_ = MatrixAxes::OutputY;
    else if (axes_ == MatrixAxes::OutputY)
        axes_ = MatrixAxes::OutputX;
    // The swap leaves the array's size as it was, since (x + 1) * (y + 1) is the same product, but
    // not the place of a cell in it. Old marks would turn up in other cells.
    marks_.assign(marks_.size(), 0);
    markCount_ = 0;
    FitCursor();
    SetMark(currentOutput, cursorColumn, cursorRow, true);
}

// ---- Marks ----

size_t MatrixModel::MarkIndex(int block, int column, int row) const {
    // A row always takes xTerms_ + 1 places, whether or not the view has a don't-care column. With
    // three by two terms, column 2 and row 1 of block 1 lie at 2 + (1 + 1 * 3) * 4 = 18.
    return static_cast<size_t>(column + (row + block * (yTerms_ + 1)) * (xTerms_ + 1));
}

std::vector<MatrixModel::Cell> MatrixModel::ResetMarks() {
    // The array is sized by the term counts and the number of outputs, so this has to run after a
    // change of either and before a mark is read or set.
    marks_.assign(static_cast<size_t>((xTerms_ + 1) * (yTerms_ + 1) * outputCount()), 0);
    markCount_ = 0;
    SetMark(currentOutput, cursorColumn, cursorRow, true);
    return {{currentOutput, cursorColumn, cursorRow}};
}

bool MatrixModel::IsMarked(int block, int column, int row) const {
    if (block < 0 || block >= outputCount() || column < 0 || row < 0 || column > xTerms_ || row > yTerms_)
        return false;
    return marks_[MarkIndex(block, column, row)] != 0;
}

bool MatrixModel::SetMark(int block, int column, int row, bool mark) {
    // An empty axis leaves no cells to mark.
    const MatrixDims dims = Dimensions();
    if (block < 0 || block >= outputCount() || column < 0 || row < 0 || column >= dims.columns || row >= dims.rows)
        return false;
    uint8_t& byte = marks_[MarkIndex(block, column, row)];
    // Setting a mark that is already there changes nothing, so markCount_ stays equal to the
    // number of marks.
    if ((byte != 0) == mark)
        return false;
    byte = mark ? 1 : 0;
    markCount_ += mark ? 1 : -1;
    return true;
}

// Sweeps the current output's block only. Whoever changes the output and wants the old marks gone
// has to clear them first, as MarkByOutputTerm does.
std::vector<MatrixModel::Cell> MatrixModel::ClearMarks() {
    std::vector<Cell> cleared;
    const MatrixDims dims = Dimensions();
    for (int column = 0; column < dims.columns; ++column)
        for (int row = 0; row < dims.rows; ++row)
            if (SetMark(currentOutput, column, row, false))
                cleared.push_back({currentOutput, column, row});
    return cleared;
}

std::vector<MatrixModel::Cell> MatrixModel::MarkByOutputTerm(int output, int entry) {
    std::vector<Cell> changed = ClearMarks();
    if (output < 0 || output >= outputCount())
        return changed;
    Select(kMatrixFirstOutputSlot + output, entry);
    // Read back after Select, which may have held the entry within the output's terms.
    const int term = selection_[kMatrixFirstOutputSlot + output] + 1;
    const MatrixDims dims = Dimensions();
    // The lambda sees currentOutput by reference, so the case for input axes sets the output
    // before its loops.
    auto markIfRule = [&](int column, int row) {
        if (FindCellRule(currentOutput, column, row, term) && SetMark(currentOutput, column, row, true))
            changed.push_back({currentOutput, column, row});
    };
    switch (axes_) {
    case MatrixAxes::Inputs:
        currentOutput = output;
        for (int column = 0; column < dims.columns; ++column)
            for (int row = 0; row < dims.rows; ++row)
                markIfRule(column, row);
        return changed;
    case MatrixAxes::OutputY:
        cursorRow = term - 1;
        for (int column = 0; column < dims.columns; ++column)
            markIfRule(column, cursorRow);
        break;
    case MatrixAxes::OutputX:
        cursorColumn = term - 1;
        for (int row = 0; row < dims.rows; ++row)
            markIfRule(cursorColumn, row);
        break;
    }
    FitCursor();
    // With an output on an axis, a term without rules still leaves the cursor's cell marked. With
    // inputs on both axes the function has returned above, possibly with no mark.
    if (markCount_ == 0 && SetMark(currentOutput, cursorColumn, cursorRow, true))
        changed.push_back({currentOutput, cursorColumn, cursorRow});
    return changed;
}

// ---- Modes ----

bool MatrixModel::SetColourMode(int mode) {
    // The debug values are shown in grey scale, so a colour choice is accepted only while the
    // cells show degrees of support.
    if (valueMode != MatrixValues::Dos || mode < kMatrixGreyScale || mode > kMatrixPrism)
        return false;
    const bool changed = mode != colourMode;
    // The choice is also what the DoS values return to after a debug value mode.
    colourMode = savedColourMode = mode;
    return changed;
}

bool MatrixModel::SetValueMode(MatrixValues mode) {
    if (mode == valueMode)
        return false;
    if (mode == MatrixValues::Dos) {
        colourMode = savedColourMode;
    } else if (colourMode != kMatrixGreyScale) {
        // When one debug mode follows another, the colour mode is grey already and this branch is
        // skipped. Saving it again would overwrite the mode to return to.
        savedColourMode = colourMode;
        colourMode = kMatrixGreyScale;
    }
    valueMode = mode;
    return true;
}

// ---- Cells and their rules ----

std::optional<IfPart> MatrixModel::CellIfPart(int column, int row) const {
    IfPart ifPart{};
    for (int i = 0; i < inputCount(); ++i) {
        const int entry = selection_[i];
        ifPart[i] = entry >= TermCount(i) ? 0 : static_cast<uint8_t>(entry + 1);
    }
    if (axes_ != MatrixAxes::OutputX && !IsOutputSlot(xSlot_))
        ifPart[xSlot_] = column + 1 > xTerms_ ? 0 : static_cast<uint8_t>(column + 1);
    if (axes_ != MatrixAxes::OutputY && !IsOutputSlot(ySlot_))
        ifPart[ySlot_] = row + 1 > yTerms_ ? 0 : static_cast<uint8_t>(row + 1);
    // In the corner where everything is don't care there can be no rule, and callers take the
    // empty result as a cell without one.
    if (!HasCondition(ifPart, inputCount()))
        return std::nullopt;
    return ifPart;
}

// Finds the rule with exactly the cell's conditions; more general rules are the business of
// CoveringRules. With an output on an axis, the column or row decides the term and the argument is
// ignored.
std::optional<int> MatrixModel::FindCellRule(int block, int column, int row, int term) const {
    const auto ifPart = CellIfPart(column, row);
    if (!ifPart)
        return std::nullopt;
    if (axes_ == MatrixAxes::OutputY)
        term = row + 1;
    else if (axes_ == MatrixAxes::OutputX)
        term = column + 1;
    return RuleTabFindRule(*block_, *ifPart, OutputOf(block), static_cast<uint8_t>(term));
}

double MatrixModel::RuleValue(int rule) const {
    const Rule& r = block_->rules[rule];
    // Aggregation and composition values are used only during a session. Outside it the degree of
    // support counts, whatever the value mode.
    if (!session_.Debugging())
        return r.dos;
    switch (valueMode) {
    case MatrixValues::Aggregation: return r.aggrValue;
    case MatrixValues::Composition: return r.compValue;
    case MatrixValues::Dos: break;
    }
    return r.dos;
}

std::pair<int, int> MatrixModel::CellTerms(int block, int column, int row) const {
    const int output = OutputOf(block);
    if (output < 0 || output >= outputCount())
        return {1, 0};
    if (axes_ != MatrixAxes::Inputs) {
        const int term = axes_ == MatrixAxes::OutputY ? row + 1 : column + 1;
        return {term, term};
    }
    return {1, static_cast<int>(outputs_[output]->terms.size())};
}

MatrixBest MatrixModel::BestRule(int block, int column, int row) const {
    MatrixBest best;
    if (!CellIfPart(column, row))
        return best;
    const auto [first, last] = CellTerms(block, column, row);
    // Starting below zero lets a rule with a degree of support of 0 still become the best one.
    double bestValue = kNoValue;
    for (int term = first; term <= last; ++term) {
        const auto rule = FindCellRule(block, column, row, term);
        if (!rule)
            continue;
        ++best.count;
        // On a tie the lower term stays.
        if (const double value = RuleValue(*rule); value > bestValue) {
            bestValue = value;
            best.term = term;
            best.rule = *rule;
        }
    }
    return best;
}

// Collects the rules that apply to the cell, including those that leave some of its inputs open. A
// cell with conditions (2,1) is covered by (2,1), (2,0) and (0,1), but a cell with (2,0) is not
// covered by (2,1), because that rule asks for more than the cell states.
std::vector<int> MatrixModel::CoveringRules(int block, int column, int row) const {
    std::vector<int> covering;
    const int output = OutputOf(block);
    IfPart cell{};
    for (int i = 0; i < inputCount(); ++i)
        cell[i] = selection_[i] >= TermCount(i) ? 0 : static_cast<uint8_t>(selection_[i] + 1);
    if (!IsOutputSlot(xSlot_))
        cell[xSlot_] = column + 1 > xTerms_ ? 0 : static_cast<uint8_t>(column + 1);
    if (!IsOutputSlot(ySlot_))
        cell[ySlot_] = row + 1 > yTerms_ ? 0 : static_cast<uint8_t>(row + 1);
    for (int index = 0; index < std::ssize(block_->rules); ++index) {
        const Rule& rule = block_->rules[index];
        if (rule.output != output)
            continue;
        bool covers = true;
        for (int i = 0; i < inputCount() && covers; ++i)
            covers = rule.ifPart[i] == 0 || rule.ifPart[i] == cell[i];
        if (axes_ == MatrixAxes::OutputX)
            covers = covers && rule.outputTerm == column + 1;
        else if (axes_ == MatrixAxes::OutputY)
            covers = covers && rule.outputTerm == row + 1;
        if (covers)
            covering.push_back(index);
    }
    return covering;
}

// ---- Texts ----

std::string MatrixModel::RuleText(const Rule& rule, bool first, double value) const {
    std::string text = first ? "IF " : "\nIF ";
    bool any = false;
    for (int i = 0; i < inputCount(); ++i) {
        const int term = rule.ifPart[i];
        // Don't care is not written out, and a number beyond the terms is skipped because TermName
        // does not check it.
        if (term == 0 || term > TermCount(i))
            continue;
        text += (any ? " AND " : "") + inputs_[i]->name + " = " + TermName(*inputs_[i], term);
        any = true;
    }
    const LingVar& output = *block_->outputs[rule.output];
    const std::string term =
        rule.outputTerm >= 1 && rule.outputTerm <= output.terms.size() ? TermName(output, rule.outputTerm) : "";
    return text + " THEN " + Format("%s = %s WITH %.3lf", output.name.c_str(), term.c_str(), value);
}

std::string MatrixModel::TipText(int block, int column, int row) const {
    std::string text;
    const auto [first, last] = CellTerms(block, column, row);
    for (int term = first; term <= last; ++term)
        if (const auto rule = FindCellRule(block, column, row, term))
            text += RuleText(block_->rules[*rule], text.empty(), RuleValue(*rule));
    return text;
}

std::string MatrixModel::CoveringText(int block, int column, int row) const {
    std::string text;
    for (const int rule : CoveringRules(block, column, row))
        text += RuleText(block_->rules[rule], text.empty(), RuleValue(rule));
    return text;
}

// ---- Edits ----

void MatrixModel::UndoOnce(bool first) {
    if (!first)
        return;
    block_->project.SetModified();
    RbPushUndo(*block_, RbUndoKind::RulesChanged);
}

MatrixModel::Result MatrixModel::AddRule(int block, int column, int row, int term, double dos, bool first) {
    if (session_.TargetConnected()) {
        Box(*block_, MBCAP_INFORMATION, IDS_SHEET_NO_NEW_RULE, PromptIcon::Information);
        return Result::Refused;
    }
    const auto ifPart = CellIfPart(column, row);
    // Skipped lets a batch go on with the next cell, whereas Refused ends it, because the same
    // obstacle would meet the remaining cells too.
    if (!ifPart)
        return Result::Skipped;
    int output = OutputOf(block);
    if (axes_ == MatrixAxes::OutputX)
        term = column + 1;
    else if (axes_ == MatrixAxes::OutputY)
        term = row + 1;
    // Only a rule that does not exist yet counts against the limit: with 200 rules and a limit of
    // 200, a new one is refused, but an existing one may still be passed on to the table.
    const bool exists = RuleTabFindRule(*block_, *ifPart, output, static_cast<uint8_t>(term)).has_value();
    if (!exists && std::ssize(block_->rules) >= session_.RuleLimit()) {
        Box(*block_, MBCAP_WARNING, IDS_SHEET_RULE_LIMIT, PromptIcon::Error, {session_.RuleLimit()});
        return Result::Refused;
    }
    // Recorded after the checks, so that a refused edit leaves no empty undo step.
    UndoOnce(first);
    RuleTabAddRule(*block_, *ifPart, output, static_cast<uint8_t>(term), dos);
    return Result::Done;
}

MatrixModel::Result MatrixModel::DeleteRule(int rule, bool first) {
    // These checks apply during a session alone; otherwise even the last rule may go.
    if (session_.Debugging()) {
        if (session_.TargetConnected()) {
            Box(*block_, MBCAP_INFORMATION, IDS_SHEET_NO_DELETE, PromptIcon::Information);
            return Result::Refused;
        }
        if (block_->rules.size() <= 1) {
            Box(*block_, MBCAP_INFORMATION, IDS_SHEET_LAST_RULE, PromptIcon::Information);
            return Result::Skipped;
        }
        const int rules[] = {rule};
        // Asked silently, because the message follows here. The result is Skipped, so a batch
        // continues with rules that are not plotted.
        if (session_.RulesPlotted(*block_, rules, false)) {
            Box(*block_, MBCAP_INFORMATION, IDS_MATRIX_RULE_PLOTTED, PromptIcon::Information);
            return Result::Skipped;
        }
    }
    UndoOnce(first);
    RuleTabDeleteRule(*block_, rule);
    return Result::Done;
}

void MatrixModel::SetRuleDos(int rule, double dos, bool first) {
    UndoOnce(first);
    RuleTabSetDoS(*block_, rule, dos);
    // The value is read back from the table, so the kernel receives what is stored there rather
    // than what was asked for.
    if (session_.Debugging())
        kernel_.SendDos(rule, block_->rules[rule].dos);
}

// Applies one command to the marked cells of the current output. With deleteAll their rules go;
// with allTerms their rules take the value, and a cell without any gets one for `term`. Otherwise
// only the rule for `term` is set, added or, for kNoValue, deleted.
bool MatrixModel::ApplyToMarked(double value, bool deleteAll, bool allTerms, int term) {
    const MatrixDims dims = Dimensions();
    const int block = currentOutput;
    // Knowing the number of marks lets the loops end at the last marked cell instead of sweeping
    // the whole grid.
    const int marked = markCount_;
    int handled = 0;
    bool first = true;
    bool rulesChanged = false;
    bool stop = false;
    // `first` falls only after a completed edit, so a skipped rule does not use up the undo step.
    auto step = [&](Result result) {
        if (result == Result::Done) {
            first = false;
            rulesChanged = true;
        }
        stop = stop || result == Result::Refused;
    };
    // A changed degree of support goes to the kernel directly in SetRuleDos, so it does not set
    // rulesChanged or cause a reload.
    auto setDos = [&](int rule) {
        SetRuleDos(rule, value, first);
        first = false;
    };
    for (int column = 0; column < dims.columns && !stop && handled < marked; ++column) {
        for (int row = 0; row < dims.rows && !stop && handled < marked; ++row) {
            if (!IsMarked(block, column, row))
                continue;
            ++handled;
            const auto [firstTerm, lastTerm] = CellTerms(block, column, row);
            if (deleteAll) {
                // The rule is looked up again for each term, so no rule index is kept across a
                // deletion.
                for (int t = firstTerm; t <= lastTerm && !stop; ++t)
                    if (const auto rule = FindCellRule(block, column, row, t))
                        step(DeleteRule(*rule, first));
            } else if (allTerms) {
                bool any = false;
                for (int t = firstTerm; t <= lastTerm; ++t)
                    if (const auto rule = FindCellRule(block, column, row, t)) {
                        any = true;
                        setDos(*rule);
                    }
                if (!any && value != kNoValue)
                    step(AddRule(block, column, row, term, value, first));
            } else if (const auto rule = FindCellRule(block, column, row, term)) {
                if (value == kNoValue)
                    step(DeleteRule(*rule, first));
                else
                    setDos(*rule);
            } else if (value != kNoValue) {
                step(AddRule(block, column, row, term, value, first));
            }
        }
    }
    // One reload after the whole batch, and only if rules came or went.
    if (rulesChanged && session_.Debugging())
        kernel_.ReloadBlock();
    // The output's selection follows the best rule left under the cursor; if there is none, it
    // stays as it was.
    if (axes_ == MatrixAxes::Inputs)
        if (const MatrixBest best = BestRule(block, cursorColumn, cursorRow); best.term > 0)
            selection_[kMatrixFirstOutputSlot + block] = best.term - 1;
    return rulesChanged;
}

MatrixModel::Result MatrixModel::ToggleRule(int block, int column, int row, int term) {
    if (!session_.Allows(DBGOP_EDITRULES, true))
        return Result::Refused;
    MoveCursor(block, column, row);
    // A cell that has rules loses the one with the highest value, whatever `term` says. An empty
    // cell gets a rule for `term` with full support.
    const MatrixBest best = BestRule(currentOutput, cursorColumn, cursorRow);
    Result result = Result::Skipped;
    if (best.count > 0) {
        if (best.rule >= 0)
            result = DeleteRule(best.rule, true);
    } else {
        result = AddRule(currentOutput, cursorColumn, cursorRow, term, 1.0, true);
    }
    if (result == Result::Done && session_.Debugging())
        kernel_.ReloadBlock();
    SetMark(currentOutput, cursorColumn, cursorRow, true);
    return result;
}

bool MatrixModel::RightClickAt(int block, int column, int row) {
    // A single mark moves along with the click. With several marks they stay, so the popup can act
    // on them together.
    if (markCount_ == 1 && (block != currentOutput || column != cursorColumn || row != cursorRow)) {
        SetMark(currentOutput, cursorColumn, cursorRow, false);
        MoveCursor(block, column, row);
        SetMark(currentOutput, cursorColumn, cursorRow, true);
    }
    return block == currentOutput;
}

// ---- Popups ----

void MatrixModel::BuildDosMenu(MatrixPopup& popup, MatrixMenuItem& menu, int term) const {
    auto add = [&](MatrixMenuItem item, double value) {
        // An item carries the index its entry is about to get, so the two must be added as a pair.
        // ActionOf gets back to the entry by subtracting the popup's base from the command.
        item.entry = static_cast<int>(popup.entries.size());
        popup.entries.push_back({value, term});
        menu.items.push_back(std::move(item));
    };
    const std::vector<double> steps = RuleDosSteps(block_->project.limits());
    for (const double dos : steps)
        add({.text = Format("%.1lf", dos)}, dos);
    // The dialog for values in between is offered only if the engine can tell all eleven tenths
    // apart.
    if (steps.size() == kFullDosSteps)
        add({.text = "0..1"}, kMatrixPopDosDialogTerm);
    add({.textId = IDS_MATRIX_DELETE_TERM}, kMatrixPopDeleteTerm);
}

MatrixPopup MatrixModel::PopupAxisOutput(int column, int row) const {
    MatrixPopup popup{.base = IDM_MATRIX_POP_AXIS};
    MatrixMenuItem menu{.kind = MatrixMenuItem::Submenu};
    BuildDosMenu(popup, menu, axes_ == MatrixAxes::OutputY ? row + 1 : column + 1);
    // There is just one term to choose for, so the submenu's items become the popup itself.
    popup.items = std::move(menu.items);
    return popup;
}

MatrixPopup MatrixModel::PopupEmptyCell() const {
    MatrixPopup popup{.base = IDM_MATRIX_POP_EMPTY};
    const LingVar& output = *outputs_[currentOutput];
    for (int term = 1; term <= std::ssize(output.terms); ++term) {
        popup.items.push_back({.text = TermName(output, term), .entry = static_cast<int>(popup.entries.size())});
        popup.entries.push_back({kMatrixPopAdd, term});
    }
    return popup;
}

MatrixPopup MatrixModel::PopupRuleCell() const {
    MatrixPopup popup{.base = IDM_MATRIX_POP_RULE};
    const LingVar& output = *outputs_[currentOutput];
    MatrixMenuItem add{.kind = MatrixMenuItem::Submenu, .textId = IDS_MATRIX_ADD_TERM};
    for (int term = 1; term <= std::ssize(output.terms); ++term) {
        // Terms that have a rule in this cell get a menu of degrees of support; the others are
        // gathered under the add submenu.
        if (FindCellRule(currentOutput, cursorColumn, cursorRow, term)) {
            MatrixMenuItem menu{.kind = MatrixMenuItem::Submenu, .text = TermName(output, term)};
            BuildDosMenu(popup, menu, term);
            popup.items.push_back(std::move(menu));
        } else {
            add.items.push_back({.text = TermName(output, term), .entry = static_cast<int>(popup.entries.size())});
            popup.entries.push_back({kMatrixPopAdd, term});
        }
    }
    popup.items.push_back({.kind = MatrixMenuItem::Separator});
    // The submenu is placed after the terms although its entries were recorded among theirs. Items
    // find their entries by index, so their place in the menu is free.
    if (!add.items.empty())
        popup.items.push_back(std::move(add));
    popup.items.push_back({.textId = IDS_MATRIX_DELETE_ALL, .entry = static_cast<int>(popup.entries.size())});
    popup.entries.push_back({kMatrixPopDeleteAll, 0});
    return popup;
}

MatrixPopup MatrixModel::PopupMarkedCells() const {
    MatrixPopup popup{.base = IDM_MATRIX_POP_MARKED};
    const LingVar& output = *outputs_[currentOutput];
    bool allFull = true;
    for (int term = 1; term <= std::ssize(output.terms); ++term) {
        MatrixMenuItem menu{.kind = MatrixMenuItem::Submenu, .text = TermName(output, term)};
        BuildDosMenu(popup, menu, term);
        // A full menu has the eleven steps, the dialog and the delete item, 13 in all. If a term's
        // menu is shorter, the dialog for all terms is left out.
        allFull = allFull && menu.items.size() == kFullDosSteps + 2;
        popup.items.push_back(std::move(menu));
    }
    popup.items.push_back({.kind = MatrixMenuItem::Separator});
    if (allFull) {
        popup.items.push_back({.text = "0..1", .entry = static_cast<int>(popup.entries.size())});
        popup.entries.push_back({kMatrixPopDosDialogAll, 0});
    }
    popup.items.push_back({.textId = IDS_MATRIX_DELETE_ALL, .entry = static_cast<int>(popup.entries.size())});
    popup.entries.push_back({kMatrixPopDeleteAll, 0});
    return popup;
}

MatrixPopup MatrixModel::PopupForCursor() const {
    if (axes_ != MatrixAxes::Inputs)
        return PopupAxisOutput(cursorColumn, cursorRow);
    // No mark at all is handled like several.
    if (markCount_ != 1)
        return PopupMarkedCells();
    return BestRule(currentOutput, cursorColumn, cursorRow).count == 0 ? PopupEmptyCell() : PopupRuleCell();
}

MatrixPopupAction MatrixModel::ActionOf(const MatrixPopup& popup, int command, int selectedTerm) const {
    MatrixPopupAction action{.term = selectedTerm};
    // A command outside this popup makes at() throw; one below the base turns into a huge index
    // and does so too.
    const MatrixPopupEntry& entry = popup.entries.at(static_cast<size_t>(command - popup.base));
    // Markers and degrees of support share one field. The markers come back exactly as they were
    // stored, so comparing doubles for equality is sound here.
    if (entry.value == kMatrixPopAdd) {
        action.term = entry.term;
        action.value = 1.0;
    } else if (entry.value == kMatrixPopDosDialogAll || entry.value == kMatrixPopDosDialogTerm) {
        if (entry.value == kMatrixPopDosDialogTerm)
            action.term = entry.term;
        action.allTerms = true;
        action.askDos = true;
        // The dialog starts from the rule's DoS, whatever value mode the cells show, so that OK alone keeps it.
        if (const auto rule = FindCellRule(currentOutput, cursorColumn, cursorRow, action.term))
            action.dialogStart = block_->rules[*rule].dos;
    } else if (entry.value == kMatrixPopDeleteAll) {
        action.deleteAll = true;
    } else if (entry.value == kMatrixPopDeleteTerm) {
        action.term = entry.term;
    } else {
        action.term = entry.term;
        action.value = entry.value;
    }
    return action;
}

// ---- The window layout file ----

MatrixLayout MatrixModel::GetLayout() const {
    MatrixLayout layout;
    // Stored counting from 1, with grey scale as 1, whatever the constant's own value.
    layout.colourMode = colourMode - kMatrixGreyScale + 1;
    layout.firstAxis = ySlot_;
    layout.secondAxis = xSlot_;
    for (int i = 0; i < inputCount(); ++i) {
        int entry = selection_[i];
        // An axis input whose cursor is on don't care is stored on its last term, which the layout can restore.
        if ((i == xSlot_ || i == ySlot_) && entry >= TermCount(i))
            entry = std::max(TermCount(i) - 1, 0);
        layout.selections[i] = entry;
    }
    return layout;
}

void MatrixModel::SetLayout(const MatrixLayout& layout) {
    const int modes[] = {kMatrixGreyScale, kMatrixTermColour};
    // Taken over before the axes are checked, so the colour mode changes even if the rest of the
    // layout is refused. Numbers other than 1 and 2 give the prism.
    colourMode = savedColourMode =
        layout.colourMode == 1 || layout.colourMode == 2 ? modes[layout.colourMode - 1] : kMatrixPrism;
    const int y = layout.firstAxis;
    const int x = layout.secondAxis;
    // Two outputs, or one variable on both axes, is no view the editor can show.
    if (!SlotExists(y) || !SlotExists(x) || x == y || (IsOutputSlot(x) && IsOutputSlot(y)))
        return;
    // The selections are checked together before the first is stored, so a bad one cannot leave
    // the view half changed. The -1 of a selection that was not made is refused here.
    for (int i = 0; i < inputCount(); ++i)
        if (layout.selections[i] < 0 || layout.selections[i] >= TermCount(i))
            return;
    for (int i = 0; i < inputCount(); ++i)
        selection_[i] = layout.selections[i];
    ySlot_ = y;
    xSlot_ = x;
    yTerms_ = TermCount(y);
    xTerms_ = TermCount(x);
    axes_ = IsOutputSlot(x) ? MatrixAxes::OutputX : IsOutputSlot(y) ? MatrixAxes::OutputY : MatrixAxes::Inputs;
    if (axes_ != MatrixAxes::Inputs)
        currentOutput = (axes_ == MatrixAxes::OutputX ? x : y) - kMatrixFirstOutputSlot;
    // The layout holds selections for inputs only; an output axis takes the entry that the model
    // already had for it.
    cursorColumn = selection_[x];
    cursorRow = selection_[y];
    FitCursor();
    ResetMarks();
}

}  // namespace qv
