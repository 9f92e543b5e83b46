// The spreadsheet rule editor without its windows: the rows, the cursor and the selection, and the edits that keep the
// rows and the rule table in step. The editor passes in what the debug session allows and shows the result.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "editors/rules/logic/edit_session.h"
#include "editors/rules/logic/sheet_rows.h"

namespace qv {

constexpr int kSpareRows = 50;
// A row table of this many rows is too large to show; the editor then shows spare rows only.
constexpr int kMaxSheetRows = 21846;

enum class CellKind { None = 0, If = 1, Dos = 2, Then = 3, Stats = 4, RowNumber = 5 };

struct SheetCursor {
    CellKind kind = CellKind::None;
    int column = 0;  // the input for an IF cell, else the output
    int row = 0;
    bool operator==(const SheetCursor&) const = default;
};

// What the kernel must hear of an edit made during a debug session.
struct SheetKernelChange {
    enum Kind { Dos = 1, Conclusion = 2, All = 3 };
    Kind kind = All;
    int rule = 0;
    double dos = 0.0;
    int output = 0;
    int term = 0;
};

class SheetModel {
public:
    SheetModel(RuleBlock& block, const RuleEditSession& session);
    ~SheetModel();
    SheetModel(const SheetModel&) = delete;

    RuleBlock& block() const { return *block_; }
    const RuleEditSession& session() const { return session_; }
    int inputs() const;
    int outputs() const;
    int rowCount() const { return static_cast<int>(rows.size()); }

    // The rows from the rules, or every combination of the inputs' terms with `partialDos` in every output, followed
    // by spare rows. With statistics, every row gets a block of its own.
    void Build(std::optional<double> partialDos = std::nullopt);
    // Keeps the cursor, the active row and the anchor on rows that exist.
    void KeepInRange();

    // ---- Rows ----
    void ShiftRuleRefs(int threshold, int delta);
    void RemoveRow(int row);
    void InsertRow(int at);  // an empty row in use
    void AppendRow();        // a spare row
    // A spare row that received something is in use, and a new spare row follows.
    void MarkInUse(int row);
    std::vector<int> RowRules(int row) const;

    // ---- Cell edits. Each records one undo step at its first change. ----
    void BeginEdit();
    bool SetIfTerm(int row, int input, int term);
    bool ClearIfTerm(int row, int input);
    bool SetConclusion(int row, int output, int term, float dos);
    bool ClearCell(int row, int output);
    // A DoS chosen for a cell (negative: cleared). True when the cell took a new DoS for its rule.
    bool ChooseDos(int row, int output, float dos);
    // A new row below `row` from the add submenu; `row` then names it. False when nothing was added.
    bool AddRow(int& row, CellKind kind, int column, int term);
    // Fills an empty cell from the rows above, or clears a filled one.
    void DoubleClick(int row, CellKind kind, int column);
    // Whether an IF or THEN term may be chosen in the popup: false for the current term and for a rule that exists.
    bool CanChooseIfTerm(int row, int input, int term) const;
    bool CanClearIfTerm(int row, int input) const;
    bool CanChooseThenTerm(int row, int output, int term) const;
    bool CanAddWithIfTerm(int row, int input, int term) const;
    bool CanAddWithThenTerm(int row, int output, int term) const;
    bool MayDelete(bool show) const;
    std::optional<SheetKernelChange> pending;  // of the last edit

    // ---- Commands over the block or the selected rows ----
    void DeleteAllRules();
    // False when the user or the limits refused.
    bool PrepareRuleBase(double& combinations) const;
    bool FullRuleBase(bool fixed, double dos);
    // `random` gives a DoS when `fixed` is false.
    void SetAllDoS(bool fixed, double dos, const std::function<double()>& random);
    // Returns whether anything changed.
    bool DeleteWeakRules(double threshold);
    // Returns whether rows were deleted; asks once.
    bool DeleteSelectedRows();

    // ---- Selection ----
    void ClearSelection();
    void Select(int row);
    // A click on a row number: the rows to repaint.
    void ClickRowNumber(int row, bool left, bool ctrl, bool shift);
    bool AnySelected() const { return selectedCount > 0; }
    bool IsTarget(int row) const;  // selected, or every row when none is

    // ---- Cursor ----
    // Steps return whether the view must jump to its edge.
    bool CursorRight();
    bool CursorLeft();
    bool CursorUp();
    void CursorDown();
    // To the row number; with Shift also to the first row.
    void CursorHome(bool shift);
    void CursorEnd(bool shift);
    CellKind LastCellKind() const;

    // ---- Statistics ----
    void AllocStats();
    void FreeStats();
    // One inference pass: the firings of the rules as the kernel reported them.
    void AccumulateStats();
    void ResetStats();
    // After a single row was edited and its values fetched.
    void RestartRowStats(int row, bool keep);

    SheetRows rows;
    int selectedCount = 0;
    int anchor = 0;  // row + 1 of the last plain click on a row number; 0 for none
    int activeRow = 0;
    SheetCursor cursor;
    bool absolute = true;
    uint32_t passes = 0;

private:
    void UndoOnce();
    bool CheckDuplicate(const IfPart& ifPart, int output, int term, int skipRow) const;
    bool Collides(const IfPart& ifPart, int row) const;
    bool InsertRule(int row, int output, float dos);
    int PrevRuleRef(int row, int output) const;
    void DeleteRule(int row, int output);
    bool RoomForRule() const;
    void Pend(SheetKernelChange change);
    void DeleteRowRules(int row);
    SheetRow SpareRow() const;

    RuleBlock* block_;
    const RuleEditSession& session_;
    bool undoRecorded_ = false;
};

}  // namespace qv
