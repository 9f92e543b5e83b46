// The matrix rule editor without its windows: which variables span the axes, the slice that the other inputs fix,
// the cursor and the marked cells, the rules that a cell shows, and the edits that its popups and clicks make.
//
// Slots number the block's variables as the dialog does: 0-7 the inputs, 8-11 the outputs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/rules/logic/edit_session.h"
#include "editors/rules/logic/matrix_layout.h"
#include "model/records/rule_block.h"

namespace qv {

constexpr int kMatrixInputSlots = 8;
constexpr int kMatrixOutputSlots = 4;
constexpr int kMatrixSlots = kMatrixInputSlots + kMatrixOutputSlots;
constexpr int kMatrixFirstOutputSlot = kMatrixInputSlots;

enum class MatrixAxes : uint8_t {
    Inputs = 0,   // an input on each axis, one block per output
    OutputX = 1,  // the current output on X
    OutputY = 2,  // the current output on Y
};

// The numbers are the tool bar's commands.
constexpr int kMatrixGreyScale = 14;
constexpr int kMatrixTermColour = 15;
constexpr int kMatrixPrism = 16;

enum class MatrixValues : uint8_t { Dos = 1, Aggregation = 2, Composition = 3 };

struct MatrixDims {
    int columns = 0;
    int rows = 0;
};

struct MatrixBest {
    int count = 0;  // rules in the cell
    int term = 0;   // 1-based term of the best one; 0 for none
    int rule = -1;  // its index
};

// What the kernel must hear of the matrix's edits while a debug session runs.
class MatrixKernel {
public:
    virtual void SendDos(int rule, double dos) = 0;
    // After rules were added or deleted.
    virtual void ReloadBlock() = 0;

protected:
    ~MatrixKernel() = default;
};

// The entries of a cell popup. An entry's value is a DoS, or one of these.
constexpr double kMatrixPopAdd = -50.0;
constexpr double kMatrixPopDosDialogAll = -40.0;
constexpr double kMatrixPopDosDialogTerm = -30.0;
constexpr double kMatrixPopDeleteAll = -20.0;
constexpr double kMatrixPopDeleteTerm = -10.0;

struct MatrixPopupEntry {
    double value = 0.0;
    int term = 0;  // 1-based
};

struct MatrixMenuItem {
    enum Kind { Command, Submenu, Separator };
    Kind kind = Command;
    std::string text;  // shown as it is, unless textId names a string
    int textId = 0;
    int entry = -1;  // of a command
    std::vector<MatrixMenuItem> items;
};

// A popup as the window shows it: the chosen command is `base + entry`.
struct MatrixPopup {
    int base = 0;
    std::vector<MatrixPopupEntry> entries;
    std::vector<MatrixMenuItem> items;

    bool Accepts(int command) const { return command >= base && command < base + static_cast<int>(entries.size()); }
};

// What a chosen popup entry asks of the marked cells.
struct MatrixPopupAction {
    double value = -1.0;  // -1: delete
    bool deleteAll = false;
    bool allTerms = false;
    int term = 0;
    bool askDos = false;  // the DoS dialog gives the value, starting from dialogStart
    double dialogStart = 0.0;
};

class MatrixModel {
public:
    MatrixModel(RuleBlock& block, const RuleEditSession& session, MatrixKernel& kernel, int colourMode);
    MatrixModel(const MatrixModel&) = delete;

    RuleBlock& block() const { return *block_; }
    const RuleEditSession& session() const { return session_; }

    // After Undo or a change of the block's variables. False when the block has no input or no output any more, so
    // that the editor must close.
    bool Refresh();

    // ---- Slots and axes ----
    int inputCount() const { return static_cast<int>(inputs_.size()); }
    int outputCount() const { return static_cast<int>(outputs_.size()); }
    LingVar* SlotVariable(int slot) const;
    bool SlotExists(int slot) const { return SlotVariable(slot) != nullptr; }
    int TermCount(int slot) const;
    static bool IsOutputSlot(int slot) { return slot >= kMatrixFirstOutputSlot; }

    MatrixAxes axes() const { return axes_; }
    int xSlot() const { return xSlot_; }
    int ySlot() const { return ySlot_; }
    int xTerms() const { return xTerms_; }
    int yTerms() const { return yTerms_; }
    LingVar& xVariable() const { return *SlotVariable(xSlot_); }
    LingVar& yVariable() const { return *SlotVariable(ySlot_); }
    // Whether the slot's variable may go on an axis now, and whether its combo box is usable.
    bool AxisButtonEnabled(int slot, bool yAxis) const;
    bool ComboEnabled(int slot) const;

    // `force` puts the variable on the axis even when it is on one already. Both return whether the axes changed.
    bool SetYAxis(int slot, bool force = false);
    bool SetXAxis(int slot, bool force = false);
    void SwapAxes();

    // The entry chosen in each slot's combo box: a term index, or an input's term count for don't care. The axis
    // variables' entries follow the cursor.
    int selection(int slot) const { return selection_[slot]; }
    void Select(int slot, int entry);

    // ---- Cells ----
    MatrixDims Dimensions() const;
    // The blocks shown: every output with two inputs on the axes, else only the current output.
    int BlockCount() const { return axes_ == MatrixAxes::Inputs ? outputCount() : 1; }
    int currentOutput = 0;
    int cursorColumn = 0;
    int cursorRow = 0;
    // Puts the cursor on a cell, and the axis variables' combo boxes on its terms.
    void MoveCursor(int block, int column, int row);
    // The output that block b shows.
    int OutputOf(int block) const { return axes_ == MatrixAxes::Inputs ? block : currentOutput; }

    std::optional<IfPart> CellIfPart(int column, int row) const;
    std::optional<int> FindCellRule(int block, int column, int row, int term) const;
    MatrixBest BestRule(int block, int column, int row) const;
    std::vector<int> CoveringRules(int block, int column, int row) const;
    // The value a cell shows for the rule: its DoS, or the kernel's last firing value in those modes; below 0 for none.
    double RuleValue(int rule) const;

    // ---- Marks. Each returns the cells whose mark changed, so that they are repainted. ----
    struct Cell {
        int block, column, row;
        bool operator==(const Cell&) const = default;
    };
    std::vector<Cell> ResetMarks();
    std::vector<Cell> ClearMarks();
    bool SetMark(int block, int column, int row, bool mark);
    bool IsMarked(int block, int column, int row) const;
    int markCount() const { return markCount_; }
    // Marks the cells of the current block that conclude the output's term (entry of its combo box).
    std::vector<Cell> MarkByOutputTerm(int output, int entry);

    // ---- Modes ----
    int colourMode = kMatrixGreyScale;
    int savedColourMode = kMatrixGreyScale;  // given back when the values return to DoS
    MatrixValues valueMode = MatrixValues::Dos;
    // Both return whether anything changed. A colour mode is only chosen while the values are DoS.
    bool SetColourMode(int mode);
    bool SetValueMode(MatrixValues mode);

    // ---- Texts ----
    std::string RuleText(const Rule& rule, bool first, double value) const;
    // The rules of a cell, one line each; empty without rules.
    std::string TipText(int block, int column, int row) const;
    std::string CoveringText(int block, int column, int row) const;

    // ---- Edits. The first change of one user action passes `first`, which records the undo step. ----
    enum class Result { Refused = 0, Skipped = 1, Done = 2 };  // Refused stops the action
    Result AddRule(int block, int column, int row, int term, double dos, bool first);
    Result DeleteRule(int rule, bool first);
    void SetRuleDos(int rule, double dos, bool first);
    // A popup's choice on every marked cell of the current block; returns whether any rule came or went.
    bool ApplyToMarked(double value, bool deleteAll, bool allTerms, int term);
    // A double click: deletes the cell's best rule, or adds the term with DoS 1.0. `term` is the current output's.
    Result ToggleRule(int block, int column, int row, int term);
    // A right click on a cell: the cursor follows it while only one cell is marked. Returns whether the click is in
    // the current block, where it opens a cell popup.
    bool RightClickAt(int block, int column, int row);

    // ---- Popups ----
    MatrixPopup PopupAxisOutput(int column, int row) const;
    MatrixPopup PopupEmptyCell() const;
    MatrixPopup PopupRuleCell() const;
    MatrixPopup PopupMarkedCells() const;
    // The popup the right click on the cursor cell calls for.
    MatrixPopup PopupForCursor() const;
    // What an entry of the popup asks; `selectedTerm` is the current output's combo box entry + 1.
    MatrixPopupAction ActionOf(const MatrixPopup& popup, int command, int selectedTerm) const;

    // ---- The window layout file ----
    MatrixLayout GetLayout() const;
    // Applies the colour in any case, the axes and the slice when they fit the block.
    void SetLayout(const MatrixLayout& layout);

private:
    void ReadBlock();
    // The output terms a cell can conclude: all, or the one of the output axis.
    std::pair<int, int> CellTerms(int block, int column, int row) const;
    void OpeningAxes();
    void FitCursor();
    bool SetAxis(bool yAxis, int slot, bool force);
    void AxisChanged();
    size_t MarkIndex(int block, int column, int row) const;
    void BuildDosMenu(MatrixPopup& popup, MatrixMenuItem& menu, int term) const;
    void UndoOnce(bool first);

    RuleBlock* block_;
    const RuleEditSession& session_;
    MatrixKernel& kernel_;
    std::vector<LingVar*> inputs_;
    std::vector<LingVar*> outputs_;
    MatrixAxes axes_ = MatrixAxes::Inputs;
    int xSlot_ = 1;
    int ySlot_ = 0;
    int xTerms_ = 0;
    int yTerms_ = 0;
    std::array<int, kMatrixSlots> selection_{};
    std::vector<uint8_t> marks_;
    int markCount_ = 0;
};

// The variable that keeps the matrix from opening: the first input, else output, without terms.
const LingVar* MatrixFindLvWithoutTerms(const RuleBlock& block);

// 0-31: the green ramp by the term's place, the red ramp (16-31) for the negative terms of a hyper-inference output.
int MatrixPrismIndex(const LingVar& output, int term);  // term 1-based
// The grey brush 0-15 of a value 0..1 in grey scale; 15 is the fill of a cell without rule.
int MatrixGreyIndex(double value);
constexpr int kMatrixNoRuleGrey = 15;

}  // namespace qv
