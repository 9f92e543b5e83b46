/*
 * Keeps the rows of a rule spreadsheet in step with the rule table of its block. A row holds one
 * IF part and, for each output, a THEN term, a DoS and a reference to a rule, counted from 1 with
 * 0 for none. A rule is made once its cell is complete, so half-filled cells live in the rows
 * alone. Cell edits check first, then record one undo step, change the table, renumber the
 * references and note the change for a running debugger in pending. BeginEdit has to come before
 * each such edit. The cursor, selection and statistics work on the same rows and follow their
 * changes.
 */
#include "editors/rules/logic/sheet_model.h"

#include <algorithm>
#include <utility>

#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "model/records/undo_history.h"
#include "resources/ids/common.h"
#include "resources/ids/spreadsheet.h"

namespace qv {
namespace {

bool HasCondition(const IfPart& ifPart) {
    return std::any_of(ifPart.begin(), ifPart.end(), [](uint8_t term) { return term != 0; });
}

// The rule for when a cell becomes a rule: at least one IF term, a THEN term and a DoS from 0 to
// 1. A DoS of 0 counts as entered, so it completes a rule too.
bool IsComplete(const IfPart& ifPart, int term, float dos) {
    return HasCondition(ifPart) && term != 0 && dos >= 0.0f && dos <= 1.0f;
}

void Box(const RuleBlock& block, int caption, int text, PromptIcon icon, FormatArguments arguments = {}) {
    block.project.prompter().Show({caption, text, icon, PromptButtons::Ok, std::move(arguments)});
}

}  // namespace

// Publishes the address of the member rows, not a copy, so the address must not outlive this
// object; the destructor replaces it with null while rows still exists.
SheetModel::SheetModel(RuleBlock& block, const RuleEditSession& session) : block_(&block), session_(session) {
    SpsheetPublishRows(block, &rows);
}

SheetModel::~SheetModel() {
    SpsheetPublishRows(*block_, nullptr);
}

int SheetModel::inputs() const {
    return static_cast<int>(block_->inputs.size());
}

// Capped because the rows hold arrays of kSheetOutputs entries; further outputs of the block have
// no column here.
int SheetModel::outputs() const {
    return std::min(static_cast<int>(block_->outputs.size()), kSheetOutputs);
}

// Brings statistics along when they are on, because AccumulateStats passes over rows that have
// none.
SheetRow SheetModel::SpareRow() const {
    SheetRow row;
    if (session_.RuleStatistics())
        row.stats.emplace();
    return row;
}

// With partialDos the rows are proposals made from the inputs' terms, with a DoS but no THEN term
// and no rule. Without it they come from the rule table. Both ways drop the selection and end with
// the spare rows.
void SheetModel::Build(std::optional<double> partialDos) {
    rows.clear();
    selectedCount = 0;
    if (partialDos) {
        // Every combination of the inputs' terms, the last input running fastest.
        double combinations = 1;
        // Multiplied as a double, so that many inputs cannot overflow an integer before the size
        // check. An input without terms makes the product 0 and leaves just the spare rows.
        for (const LingVar* input : block_->inputs)
            combinations *= LvGetTermCount(*input);
        if (combinations > 0 && combinations + kSpareRows < kMaxSheetRows) {
            IfPart ifPart{};
            // Terms count from 1, since 0 means that the input has no condition.
            std::fill(ifPart.begin(), ifPart.begin() + inputs(), 1);
            for (int made = 0; made < combinations; ++made) {
                SheetRow& row = rows.emplace_back();
                row.inUse = true;
                row.ifPart = ifPart;
                row.dos.fill(static_cast<float>(*partialDos));
                // Counts like an odometer: the last input steps on, and past its last term it
                // returns to 1 and carries to the input before. Term counts of 2 and 3 give 1-1,
                // 1-2, 1-3, 2-1, 2-2, 2-3.
                for (int input = inputs() - 1; input >= 0; --input) {
                    if (++ifPart[input] <= LvGetTermCount(*block_->inputs[input]))
                        break;
                    ifPart[input] = 1;
                }
            }
        }
    } else if (outputs() > 0 && std::ssize(block_->rules) / outputs() + kSpareRows < kMaxSheetRows) {
        // Reached with at least one output only, since the size estimate divides by their number.
        rows = SpsheetFillRows(*block_);
    }
    rows.resize(rows.size() + kSpareRows);
    // After the resize, so that the spare rows get statistics as well.
    if (session_.RuleStatistics())
        AllocStats();
    KeepInRange();
}

// Repairs the positions after rows or columns have changed. The anchor counts rows from 1 with 0
// for none, so it may equal rowCount(). With no rows or columns left, the cursor settles at 0.
void SheetModel::KeepInRange() {
    const int last = rowCount() - 1;
    cursor.row = std::clamp(cursor.row, 0, std::max(last, 0));
    activeRow = std::clamp(activeRow, 0, std::max(last, 0));
    if (anchor > rowCount())
        anchor = 0;
    if (cursor.kind == CellKind::Stats && !session_.RuleStatistics())
        cursor.kind = CellKind::Then;
    const int columns = cursor.kind == CellKind::If ? inputs() : outputs();
    cursor.column = std::clamp(cursor.column, 0, std::max(columns - 1, 0));
}

// ---- Rows ----

void SheetModel::ShiftRuleRefs(int threshold, int delta) {
    // Renumbers after the table has gained or lost a rule. After an insertion behind rule 1,
    // threshold 2 and delta 1 turn the references 1, 2, 3 into 1, 3, 4. Zero stays as it is,
    // because it means no rule.
    for (SheetRow& row : rows)
        for (int& rule : row.rule)
            if (rule != 0 && rule >= threshold)
                rule += delta;
}

// Takes away the row alone. Its rules must be deleted first, or they stay in the table with no
// cell that refers to them.
void SheetModel::RemoveRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    if (rows[row].selected)
        --selectedCount;
    rows.erase(rows.begin() + row);
}

void SheetModel::InsertRow(int at) {
    at = std::clamp(at, 0, rowCount());
    SheetRow row = SpareRow();
    row.inUse = true;
    rows.insert(rows.begin() + at, row);
    // The anchor counts from 1, so this moves it when its row is at or below the new one: anchor 3
    // is row 2, and an insertion at 2 makes it 4.
    if (anchor > at)
        ++anchor;
}

void SheetModel::AppendRow() {
    rows.push_back(SpareRow());
}

// Turns a spare row into a used one as soon as anything is entered, and adds a new spare row at
// the end. A row already in use adds none, so repeated calls do no harm.
void SheetModel::MarkInUse(int row) {
    if (row < 0 || row >= rowCount() || rows[row].inUse)
        return;
    const SheetRow& r = rows[row];
    const bool entered = HasCondition(r.ifPart) ||
                         std::any_of(r.then.begin(), r.then.end(), [](uint8_t t) { return t != 0; }) ||
                         std::any_of(r.dos.begin(), r.dos.end(), [](float d) { return d >= 0.0f; });
    if (!entered)
        return;
    rows[row].inUse = true;
    // This may move the rows in memory, so r must not be used from here on.
    AppendRow();
}

// Gives table indices counted from 0, one less than the references in the row. They hold until the
// next insertion or deletion of a rule.
std::vector<int> SheetModel::RowRules(int row) const {
    std::vector<int> rules;
    for (int output = 0; output < kSheetOutputs; ++output)
        if (rows[row].HasRule(output))
            rules.push_back(rows[row].rule[output] - 1);
    return rules;
}

// ---- Cell edits ----

void SheetModel::BeginEdit() {
    // Without this reset the next edit would record no undo step of its own, and its change would
    // merge with the one before.
    undoRecorded_ = false;
    pending.reset();
}

// Must run before the first change to the table. Later calls within the edit do nothing, so an
// edit that touches several rules is undone in one step.
void SheetModel::UndoOnce() {
    if (undoRecorded_)
        return;
    RbPushUndo(*block_, RbUndoKind::RulesChanged);
    block_->project.SetModified();
    undoRecorded_ = true;
}

void SheetModel::Pend(SheetKernelChange change) {
    if (!session_.Debugging())
        return;
    // Several changes of one edit travel as the whole rule base.
    if (pending && (pending->kind != change.kind || pending->rule != change.rule))
        change.kind = SheetKernelChange::All;
    pending = change;
}

bool SheetModel::RoomForRule() const {
    if (std::ssize(block_->rules) < session_.RuleLimit())
        return true;
    Box(*block_, MBCAP_WARNING, IDS_SHEET_RULE_LIMIT, PromptIcon::Error, {session_.RuleLimit()});
    return false;
}

// Looks through the sheet's rows and tells the user which row already holds the rule, counted from
// 1. skipRow is the row being edited, which would otherwise be found as its own duplicate.
bool SheetModel::CheckDuplicate(const IfPart& ifPart, int output, int term, int skipRow) const {
    for (int r = 0; r < rowCount(); ++r) {
        const SheetRow& row = rows[r];
        if (r == skipRow || !row.HasRule(output) || row.then[output] != term || row.ifPart != ifPart)
            continue;
        Box(*block_, MBCAP_WARNING, IDS_SHEET_DUPLICATE, PromptIcon::Warning, {r + 1});
        return false;
    }
    return true;
}

// Whether the row, with another IF part, would repeat a rule of the table.
bool SheetModel::Collides(const IfPart& ifPart, int row) const {
    // Asks the table and shows no message, unlike CheckDuplicate. The row's own rules are not left
    // out of the search, so the IF part passed in should differ from the present one.
    if (!HasCondition(ifPart))
        return false;
    for (int output = 0; output < outputs(); ++output) {
        const int term = rows[row].then[output];
        if (term != 0 && RuleTabFindRule(*block_, ifPart, output, static_cast<uint8_t>(term)))
            return true;
    }
    return false;
}

// Finds the nearest rule before the cell in reading order: first to the left in the same row, then
// upwards, each row from right to left. InsertRule uses it to keep the table in the order of the
// sheet. 0 means that the new rule comes first.
int SheetModel::PrevRuleRef(int row, int output) const {
    for (int o = output - 1; o >= 0; --o)
        if (rows[row].HasRule(o))
            return rows[row].rule[o];
    for (int r = row - 1; r >= 0; --r)
        for (int o = kSheetOutputs - 1; o >= 0; --o)
            if (rows[r].HasRule(o))
                return rows[r].rule[o];
    return 0;
}

// Expects a complete cell without a rule; the caller has checked the rule limit and duplicates and
// has recorded the undo step. A negative dos stands for the DoS already in the cell.
bool SheetModel::InsertRule(int row, int output, float dos) {
    SheetRow& cell = rows[row];
    if (dos < 0.0f)
        dos = cell.dos[output];
    const int previous = PrevRuleRef(row, output);
    const auto term = cell.then[output];
    if (previous)
        RuleTabInsertRuleAfter(*block_, cell.ifPart, output, term, dos, previous - 1);
    else
        RuleTabInsertRuleAt(*block_, cell.ifPart, output, term, dos, 0);
    // Shifting comes before the cell gets its own reference, which would otherwise be raised too.
    // With previous = 3 the old rule 4 becomes 5, and the new rule takes 4.
    ShiftRuleRefs(previous + 1, +1);
    rows[row].rule[output] = previous + 1;
    Pend({SheetKernelChange::All});
    return true;
}

void SheetModel::DeleteRule(int row, int output) {
    const int reference = rows[row].rule[output];
    // Cleared before the shift, which would otherwise lower this reference to that of the rule
    // before. The THEN term and the DoS stay in the cell for the caller to keep or clear. Rule
    // indices taken earlier are out of date afterwards.
    rows[row].rule[output] = 0;
    RuleTabDeleteRule(*block_, reference - 1);
    ShiftRuleRefs(reference, -1);
    Pend({SheetKernelChange::All});
}

// Checks the whole row on a copy of the IF part before it changes anything, so a refusal leaves
// the row as it was. The result tells whether the table changed: it is false for a refusal, and
// also for a term accepted in a row that has no complete cell yet.
bool SheetModel::SetIfTerm(int row, int input, int term) {
    SheetRow& cell = rows[row];
    IfPart ifPart = cell.ifPart;
    ifPart[input] = static_cast<uint8_t>(term);
    int newRules = 0;
    for (int output = 0; output < outputs(); ++output) {
        if (cell.then[output] != 0 && !CheckDuplicate(ifPart, output, cell.then[output], row))
            return false;
        // One IF term can complete several cells. A row with two THEN terms, both with a DoS and
        // still without a condition, makes two rules at once, so the limit is tested against the
        // sum.
        if (!cell.HasRule(output) && IsComplete(ifPart, cell.then[output], cell.dos[output]))
            ++newRules;
    }
    if (newRules > 0 && session_.OnlineEdit()) {
        Box(*block_, MBCAP_INFORMATION, IDS_SHEET_NO_NEW_RULE, PromptIcon::Information);
        return false;
    }
    if (newRules > 0 && std::ssize(block_->rules) + newRules > session_.RuleLimit()) {
        Box(*block_, MBCAP_WARNING, IDS_SHEET_RULE_LIMIT, PromptIcon::Error, {session_.RuleLimit()});
        return false;
    }
    // Set before the second pass, because InsertRule takes the IF part from the row.
    cell.ifPart = ifPart;
    bool changed = false;
    for (int output = 0; output < outputs(); ++output) {
        if (cell.HasRule(output)) {
            UndoOnce();
            RuleTabSetRule(*block_, cell.rule[output] - 1, ifPart, output, cell.then[output]);
            changed = true;
        } else if (IsComplete(ifPart, cell.then[output], cell.dos[output])) {
            UndoOnce();
            InsertRule(row, output, -1.0f);
            changed = true;
        }
    }
    // InsertRule notes its own change, but the rules rewritten in place above have not been noted
    // yet.
    if (changed)
        Pend({SheetKernelChange::All});
    return changed;
}

// While another condition is left, the row's rules are rewritten with the shorter IF part. When
// the last one goes, the rules are deleted, but the THEN terms and DoS values stay in the cells.
// True means that the term was cleared, even if the row had no rule.
bool SheetModel::ClearIfTerm(int row, int input) {
    SheetRow& cell = rows[row];
    IfPart ifPart = cell.ifPart;
    ifPart[input] = 0;
    // Taken before any deletion, since the test after the loops needs to know whether the row had
    // rules at the start.
    const std::vector<int> rules = RowRules(row);
    if (HasCondition(ifPart)) {
        for (int output = 0; output < outputs(); ++output)
            if (cell.then[output] != 0 && !CheckDuplicate(ifPart, output, cell.then[output], row))
                return false;
        cell.ifPart = ifPart;
        for (int output = 0; output < outputs(); ++output) {
            if (!cell.HasRule(output))
                continue;
            UndoOnce();
            RuleTabSetRule(*block_, cell.rule[output] - 1, ifPart, output, cell.then[output]);
        }
    } else {
        if (!rules.empty()) {
            if (!MayDelete(true))
                return false;
            // MayDelete stops at a table with a single rule; this covers a row that holds all of
            // several, such as two rules out of two.
            if (session_.Debugging() && std::ssize(rules) >= std::ssize(block_->rules)) {
                Box(*block_, MBCAP_INFORMATION, IDS_SHEET_LAST_RULE, PromptIcon::Information);
                return false;
            }
        }
        cell.ifPart = ifPart;
        // Each pass reads the reference afresh, because DeleteRule lowers the later ones in this
        // row too.
        for (int output = 0; output < kSheetOutputs; ++output) {
            if (!rows[row].HasRule(output))
                continue;
            UndoOnce();
            DeleteRule(row, output);
        }
    }
    if (!rules.empty())
        Pend({SheetKernelChange::All});
    return true;
}

// Writes the values into the cell first and puts the old ones back on a refusal. An incomplete
// cell is accepted with true and leaves the table alone, so taking a rule away is the work of
// ClearCell, not of an empty term or DoS passed here.
bool SheetModel::SetConclusion(int row, int output, int term, float dos) {
    SheetRow& cell = rows[row];
    const uint8_t oldTerm = cell.then[output];
    const float oldDos = cell.dos[output];
    const auto refuse = [&] {
        rows[row].then[output] = oldTerm;
        rows[row].dos[output] = oldDos;
        return false;
    };
    cell.then[output] = static_cast<uint8_t>(term);
    cell.dos[output] = dos;
    if (!IsComplete(cell.ifPart, term, dos))
        return true;
    if (!cell.HasRule(output)) {
        if (session_.OnlineEdit()) {
            Box(*block_, MBCAP_INFORMATION, IDS_SHEET_NO_NEW_RULE, PromptIcon::Information);
            return refuse();
        }
        if (!RoomForRule())
            return refuse();
    }
    if (!CheckDuplicate(cell.ifPart, output, term, row))
        return refuse();
    // After all the checks, so that a refused edit leaves no undo step behind.
    UndoOnce();
    if (cell.HasRule(output)) {
        const int rule = cell.rule[output] - 1;
        if (term != oldTerm)
            RuleTabSetRule(*block_, rule, cell.ifPart, output, static_cast<uint8_t>(term));
        // A new term with the same DoS needs the call above alone. With the same term the DoS is
        // written even if it has not changed, which matches the change noted below.
        if (dos != oldDos || term == oldTerm)
            RuleTabSetDoS(*block_, rule, dos);
        Pend({term == oldTerm ? SheetKernelChange::Dos : SheetKernelChange::Conclusion, rule, dos, output, term});
    } else {
        InsertRule(row, output, dos);
    }
    return true;
}

// Empties both the THEN term and the DoS, and deletes the rule if there is one. False means that
// the rule has to stay, and then the cell is untouched. A cell without a rule is emptied with no
// undo step.
bool SheetModel::ClearCell(int row, int output) {
    SheetRow& cell = rows[row];
    if (cell.HasRule(output)) {
        if (!MayDelete(true))
            return false;
        const int rule = cell.rule[output] - 1;
        if (session_.RulesPlotted(*block_, std::span(&rule, 1), true))
            return false;
        UndoOnce();
        DeleteRule(row, output);
    }
    rows[row].then[output] = 0;
    rows[row].dos[output] = kNoDos;
    return true;
}

// True only when a DoS of 0 or more was accepted. An unchanged value, a cleared rule and a refusal
// all give false.
bool SheetModel::ChooseDos(int row, int output, float dos) {
    SheetRow& cell = rows[row];
    if (dos == cell.dos[output])
        return false;
    // Only a rule goes with its DoS; without one, a THEN term chosen beside the DoS stays for the rule to come.
    if (dos < 0.0f && cell.HasRule(output)) {
        ClearCell(row, output);
        return false;
    }
    return SetConclusion(row, output, cell.then[output], dos) && dos >= 0.0f;
}

// Makes a variant of a row below it, with one term replaced. For an IF term it takes over the
// conclusions whose rules the table lacks; for a THEN term it fills just that output. On success
// row is the index of the new row; on failure it is unchanged.
bool SheetModel::AddRow(int& row, CellKind kind, int column, int term) {
    if (session_.OnlineEdit()) {
        Box(*block_, MBCAP_INFORMATION, IDS_SHEET_NO_NEW_RULE, PromptIcon::Information);
        return false;
    }
    // A copy, since removing and inserting rows below would invalidate a reference.
    const SheetRow source = rows[row];
    IfPart ifPart = source.ifPart;
    std::array<bool, kSheetOutputs> adds{};
    if (kind == CellKind::If) {
        ifPart[column] = static_cast<uint8_t>(term);
        for (int output = 0; output < outputs(); ++output)
            adds[output] =
                source.then[output] != 0 && !RuleTabFindRule(*block_, ifPart, output, source.then[output]).has_value();
    } else {
        adds[column] = !RuleTabFindRule(*block_, ifPart, column, static_cast<uint8_t>(term)).has_value();
    }
    const int count = static_cast<int>(std::count(adds.begin(), adds.end(), true));
    if (count == 0)
        return false;
    if (std::ssize(block_->rules) + count > session_.RuleLimit()) {
        Box(*block_, MBCAP_WARNING, IDS_SHEET_RULE_LIMIT, PromptIcon::Error, {session_.RuleLimit()});
        return false;
    }
    UndoOnce();
    // The new row takes the place of the last spare row, which its caller puts back.
    rows.pop_back();
    const int at = row + 1;
    // Not marked in use, so MarkInUse on this row marks it and also appends the spare row removed
    // above.
    SheetRow fresh = SpareRow();
    fresh.ifPart = ifPart;
    rows.insert(rows.begin() + at, fresh);
    cursor.row = at;
    activeRow = at;
    for (int output = 0; output < outputs(); ++output) {
        if (!adds[output])
            continue;
        SheetRow& cell = rows[at];
        cell.then[output] = static_cast<uint8_t>(kind == CellKind::If ? source.then[output] : term);
        // A source cell without a DoS gives the new rule full support of 1.
        cell.dos[output] = source.dos[output] >= 0.0f ? source.dos[output] : 1.0f;
        if (IsComplete(cell.ifPart, cell.then[output], cell.dos[output]))
            InsertRule(at, output, -1.0f);
    }
    row = at;
    return true;
}

// Toggles a cell. A filled one is cleared; an empty one takes the nearest value above it in the
// same column, or term 1 or a DoS of 1 if there is none. With terms 2, 0, 0 down a column, a
// double click on the third cell enters 2. Row number and statistics cells do nothing.
void SheetModel::DoubleClick(int row, CellKind kind, int column) {
    const SheetRow& cell = rows[row];
    if (kind == CellKind::If) {
        if (session_.RowPlotted(*block_, row + 1, true))
            return;
        if (cell.ifPart[column] != 0) {
            ClearIfTerm(row, column);
            return;
        }
        int term = 1;
        for (int r = row - 1; r >= 0; --r)
            if (rows[r].ifPart[column] != 0) {
                term = rows[r].ifPart[column];
                break;
            }
        SetIfTerm(row, column, term);
    } else if (kind == CellKind::Dos) {
        if (cell.dos[column] >= 0.0f) {
            // This takes the THEN term away along with the DoS.
            ClearCell(row, column);
            return;
        }
        float dos = 1.0f;
        for (int r = row - 1; r >= 0; --r)
            if (rows[r].dos[column] >= 0.0f) {
                dos = rows[r].dos[column];
                break;
            }
        SetConclusion(row, column, cell.then[column], dos);
    } else if (kind == CellKind::Then) {
        // Asked here for both clearing and changing, before either path is chosen.
        if (cell.HasRule(column)) {
            const int rule = cell.rule[column] - 1;
            if (session_.RulesPlotted(*block_, std::span(&rule, 1), true))
                return;
        }
        if (cell.then[column] != 0) {
            ClearCell(row, column);
            return;
        }
        int term = 1;
        for (int r = row - 1; r >= 0; --r)
            if (rows[r].then[column] != 0) {
                term = rows[r].then[column];
                break;
            }
        SetConclusion(row, column, term, cell.dos[column] >= 0.0f ? cell.dos[column] : 1.0f);
    }
}

bool SheetModel::CanChooseIfTerm(int row, int input, int term) const {
    // The term already chosen is refused first, as Collides would find the row's own rule for it.
    IfPart ifPart = rows[row].ifPart;
    if (ifPart[input] == term)
        return false;
    ifPart[input] = static_cast<uint8_t>(term);
    return !Collides(ifPart, row);
}

bool SheetModel::CanClearIfTerm(int row, int input) const {
    IfPart ifPart = rows[row].ifPart;
    ifPart[input] = 0;
    return !Collides(ifPart, row);
}

bool SheetModel::CanAddWithIfTerm(int row, int input, int term) const {
    IfPart ifPart = rows[row].ifPart;
    if (ifPart[input] == term)
        return false;
    ifPart[input] = static_cast<uint8_t>(term);
    // One output that gives a new rule is enough, which is the same test as AddRow makes before it
    // counts.
    for (int output = 0; output < outputs(); ++output) {
        const uint8_t then = rows[row].then[output];
        if (then != 0 && !RuleTabFindRule(*block_, ifPart, output, then))
            return true;
    }
    return false;
}

bool SheetModel::CanChooseThenTerm(int row, int output, int term) const {
    // Needs no condition in the row, because a THEN term may wait in the cell for its rule.
    return rows[row].then[output] != term &&
           !RuleTabFindRule(*block_, rows[row].ifPart, output, static_cast<uint8_t>(term));
}

bool SheetModel::CanAddWithThenTerm(int row, int output, int term) const {
    // Asks for a condition as well, since without one AddRow would make a row but no rule.
    return rows[row].then[output] != term && HasCondition(rows[row].ifPart) &&
           !RuleTabFindRule(*block_, rows[row].ifPart, output, static_cast<uint8_t>(term));
}

// Deletion is free outside debugging. While debugging, the last rule has to stay, and a connected
// target that allows project edits blocks deletion altogether. With show false this is a silent
// query.
bool SheetModel::MayDelete(bool show) const {
    if (!session_.Debugging())
        return true;
    if (block_->rules.size() == 1) {
        if (show)
            Box(*block_, MBCAP_INFORMATION, IDS_SHEET_LAST_RULE, PromptIcon::Information);
        return false;
    }
    if (session_.Allows(DBGOP_EDITPROJECT, false) && session_.TargetConnected()) {
        if (show)
            Box(*block_, MBCAP_INFORMATION, IDS_SHEET_NO_DELETE, PromptIcon::Information);
        return false;
    }
    return true;
}

// ---- Commands ----

void SheetModel::DeleteAllRules() {
    if (session_.Debugging())
        return;
    RbPushUndo(*block_, RbUndoKind::Changed);
    block_->project.SetModified();
    RuleTabClear(*block_);
    // The references in the rows point to rules that are gone, so the rows are built anew.
    Build();
}

// An input without terms counts as 1 here, so that it does not bring the product to 0.
// combinations is filled in even when the result is false.
bool SheetModel::PrepareRuleBase(double& combinations) const {
    combinations = 1;
    for (const LingVar* input : block_->inputs)
        combinations *= std::max(LvGetTermCount(*input), 1);
    return !session_.Debugging() && RuleTabCheckSize(block_->project, combinations);
}

bool SheetModel::FullRuleBase(bool fixed, double dos) {
    if (session_.Debugging())
        return false;
    // Recorded before the table is generated; if that fails, the record is dropped again so that
    // the user finds no undo step without effect.
    RbPushUndo(*block_, RbUndoKind::Changed);
    if (!RuleTabGenerateComplete(*block_, fixed ? dos : kRandomDos)) {
        UndoDiscardLatest(block_->project);
        return false;
    }
    block_->project.SetModified();
    Build();
    return true;
}

// With nothing selected, a command applies to each row.
bool SheetModel::IsTarget(int row) const {
    return selectedCount == 0 || rows[row].selected;
}

void SheetModel::SetAllDoS(bool fixed, double dos, const std::function<double()>& random) {
    if (!session_.Allows(DBGOP_EDITPROJECT, false))
        return;
    RbPushUndo(*block_, RbUndoKind::Changed);
    block_->project.SetModified();
    // Stops before the last row, which is kept as a spare one.
    for (int r = 0; r + 1 < rowCount(); ++r) {
        if (!IsTarget(r))
            continue;
        for (int output = 0; output < outputs(); ++output) {
            if (!rows[r].HasRule(output))
                continue;
            // A random value is drawn anew for each rule and quantised; a fixed one is used as it
            // was passed in. random is not called when fixed is true.
            const double value = fixed ? dos : block_->project.limits().QuantiseDos(random());
            RuleTabSetDoS(*block_, rows[r].rule[output] - 1, value);
            rows[r].dos[output] = static_cast<float>(value);
        }
    }
}

// Removes rules whose DoS is at or below the threshold: with 0.2, a rule of exactly 0.2 goes as
// well. Plotted rules are kept. The result tells whether anything changed.
bool SheetModel::DeleteWeakRules(double threshold) {
    if (!session_.Allows(DBGOP_OFFLINE, false))
        return false;
    bool changed = false;
    // No step in the loop head, because removing a row brings the next one to the same index.
    for (int r = 0; r + 1 < rowCount();) {
        if (!IsTarget(r)) {
            ++r;
            continue;
        }
        // Tells a row that loses its last rule here, which is removed, from one that had none
        // before, which stays with its entries.
        const bool hadRules = !RowRules(r).empty();
        for (int output = 0; output < outputs(); ++output) {
            SheetRow& cell = rows[r];
            if (!cell.HasRule(output) || block_->rules[cell.rule[output] - 1].dos > threshold)
                continue;
            const int rule = cell.rule[output] - 1;
            if (session_.RulesPlotted(*block_, std::span(&rule, 1), true))
                continue;
            if (session_.Debugging() && block_->rules.size() == 1)
                break;
            // The undo step waits for the first rule that really changes, so a run that finds
            // nothing leaves none.
            if (!changed) {
                RbPushUndo(*block_, RbUndoKind::Changed);
                block_->project.SetModified();
                changed = true;
            }
            // During an online edit the rule stays and gets a DoS of 0, so the number and order of
            // the rules do not change.
            if (session_.OnlineEdit()) {
                RuleTabSetDoS(*block_, rule, 0.0);
                cell.dos[output] = 0.0f;
            } else {
                DeleteRule(r, output);
                rows[r].then[output] = 0;
                rows[r].dos[output] = kNoDos;
            }
        }
        if (hadRules && RowRules(r).empty()) {
            RemoveRow(r);
            continue;
        }
        ++r;
    }
    ClearSelection();
    // Keeps the cursor off the spare row at the end. With a single row this gives -1, which
    // KeepInRange then raises to 0.
    cursor.row = std::min(cursor.row, rowCount() - 2);
    KeepInRange();
    if (changed && session_.Debugging())
        pending = SheetKernelChange{SheetKernelChange::All};
    return changed;
}

void SheetModel::DeleteRowRules(int row) {
    // The rules go first, while the row still holds their references.
    for (int output = 0; output < kSheetOutputs; ++output)
        if (rows[row].HasRule(output))
            DeleteRule(row, output);
    RemoveRow(row);
}

// Goes through the selected rows once, and each is either deleted or deselected, so no selection
// is left at the end. The question and each kind of message come up at most once. False means that
// no row was deleted.
bool SheetModel::DeleteSelectedRows() {
    if (selectedCount == 0)
        return false;
    Prompter& prompter = block_->project.prompter();
    bool declined = false;
    bool asked = false;
    bool deleted = false;
    bool rulesDeleted = false;
    bool toldSpare = false;
    bool toldLast = false;
    bool toldTarget = false;
    const auto deselect = [&](int r) {
        rows[r].selected = false;
        --selectedCount;
    };
    for (int r = 0; r < rowCount();) {
        if (!rows[r].selected) {
            ++r;
            continue;
        }
        if (!rows[r].inUse || declined) {
            if (!rows[r].inUse && !toldSpare) {
                Box(*block_, MBCAP_QUESTION, IDS_SHEET_SPARE_ROW, PromptIcon::Information);
                toldSpare = true;
            }
            deselect(r++);
            continue;
        }
        const std::vector<int> rules = RowRules(r);
        // Compared with the table as it is now, after the deletions made so far, so the last row
        // that holds rules is kept while debugging.
        if (session_.Debugging() && !rules.empty() && rules.size() >= block_->rules.size()) {
            if (!std::exchange(toldLast, true))
                Box(*block_, MBCAP_INFORMATION, IDS_SHEET_LAST_RULE, PromptIcon::Information);
            deselect(r++);
            continue;
        }
        if (session_.Debugging() && session_.TargetConnected() && session_.Allows(DBGOP_EDITPROJECT, false)) {
            if (!std::exchange(toldTarget, true))
                Box(*block_, MBCAP_INFORMATION, IDS_SHEET_NO_DELETE, PromptIcon::Information);
            deselect(r++);
            continue;
        }
        if (!session_.Allows(DBGOP_EDITRULES, true) || session_.RulesPlotted(*block_, rules, true)) {
            deselect(r++);
            continue;
        }
        if (!asked) {
            asked = true;
            if (!prompter.Confirm(IDS_SHEET_DELETE_ROWS)) {
                // The row is still selected; the next pass meets it again and deselects it, along
                // with the selected rows after it.
                declined = true;
                continue;
            }
            // Recorded after the consent and before the first deletion, so all rows come back in
            // one step.
            RbPushUndo(*block_, RbUndoKind::RulesChanged);
            block_->project.SetModified();
        }
        rulesDeleted = rulesDeleted || !rules.empty();
        DeleteRowRules(r);
        deleted = true;
    }
    if (!deleted)
        return false;
    // The single deletions have noted their own changes; they are replaced by one for the whole
    // rule base, or by none if the rows held no rules.
    pending.reset();
    if (rulesDeleted && session_.Debugging())
        pending = SheetKernelChange{SheetKernelChange::All};
    if (rows.empty() || rows.back().inUse)
        AppendRow();
    cursor.row = std::min(cursor.row, rowCount() - 2);
    KeepInRange();
    return true;
}

// ---- Selection ----

void SheetModel::ClearSelection() {
    for (SheetRow& row : rows)
        row.selected = false;
    selectedCount = 0;
}

// Skips a row that is already selected, so that selectedCount stays equal to the number of marked
// rows.
void SheetModel::Select(int row) {
    if (row < 0 || row >= rowCount() || rows[row].selected)
        return;
    rows[row].selected = true;
    ++selectedCount;
}

// A plain left click starts a new selection, Ctrl adds to it, and any other button adds the row
// without moving the anchor.
void SheetModel::ClickRowNumber(int row, bool left, bool ctrl, bool shift) {
    activeRow = row;
    if (left && !ctrl)
        ClearSelection();
    cursor = {CellKind::RowNumber, cursor.column, row};
    // The range includes both ends and works in either direction: anchor 3 with a Shift click on
    // row 6 selects rows 2 to 6. The anchor stays, so a further Shift click measures from the same
    // row.
    if (left && anchor != 0 && shift) {
        const int from = std::min(anchor - 1, row);
        const int to = std::max(anchor - 1, row);
        for (int r = from; r <= to; ++r)
            Select(r);
        return;
    }
    if (left)
        anchor = row + 1;
    Select(row);
}

// ---- Cursor ----

CellKind SheetModel::LastCellKind() const {
    return session_.RuleStatistics() ? CellKind::Stats : CellKind::Then;
}

// Walks a row from its number through the IF cells, then DoS, THEN and, if shown, statistics for
// each output, and on to the number of the next row. True is returned for the step to the next
// row; on the last row the cursor goes back to that row's own number, also with true.
bool SheetModel::CursorRight() {
    const int last = rowCount() - 1;
    const auto nextRow = [&] {
        cursor = {CellKind::RowNumber, 0, std::min(cursor.row + 1, last)};
        return true;
    };
    switch (cursor.kind) {
    case CellKind::If:
        if (cursor.column + 1 < inputs())
            ++cursor.column;
        else
            cursor = {CellKind::Dos, 0, cursor.row};
        return false;
    case CellKind::Dos: cursor.kind = CellKind::Then; return false;
    case CellKind::Then:
        if (session_.RuleStatistics()) {
            cursor.kind = CellKind::Stats;
            return false;
        }
        // Without statistics the THEN cell closes its output's group, so the step is the same as
        // from a statistics cell.
        [[fallthrough]];
    case CellKind::Stats:
        if (cursor.column + 1 < outputs()) {
            cursor = {CellKind::Dos, cursor.column + 1, cursor.row};
            return false;
        }
        return nextRow();
    case CellKind::RowNumber: cursor = {CellKind::If, 0, cursor.row}; return false;
    case CellKind::None: return false;
    }
    return false;
}

// The reverse of CursorRight. True is returned for the step from a row number to the last cell of
// the row above; from row 0 it goes to the last cell of row 0 itself.
bool SheetModel::CursorLeft() {
    switch (cursor.kind) {
    case CellKind::If:
        if (cursor.column > 0)
            --cursor.column;
        else
            cursor.kind = CellKind::RowNumber;
        return false;
    case CellKind::Dos:
        if (cursor.column > 0)
            cursor = {LastCellKind(), cursor.column - 1, cursor.row};
        else
            cursor = {CellKind::If, inputs() - 1, cursor.row};
        return false;
    case CellKind::Then: cursor.kind = CellKind::Dos; return false;
    case CellKind::Stats: cursor.kind = CellKind::Then; return false;
    case CellKind::RowNumber: cursor = {LastCellKind(), outputs() - 1, std::max(cursor.row - 1, 0)}; return true;
    case CellKind::None: return false;
    }
    return false;
}

// Wraps from the first row to the last and returns true for that jump alone. Unlike the steps to
// the left and right, it takes activeRow along.
bool SheetModel::CursorUp() {
    if (cursor.kind == CellKind::None)
        return false;
    const bool wraps = cursor.row == 0;
    cursor.row = wraps ? rowCount() - 1 : cursor.row - 1;
    activeRow = cursor.row;
    return wraps;
}

void SheetModel::CursorDown() {
    if (cursor.kind == CellKind::None)
        return;
    // Wraps from the last row to the first, without reporting it.
    cursor.row = cursor.row + 1 < rowCount() ? cursor.row + 1 : 0;
    activeRow = cursor.row;
}

// Goes to the row number, with Shift also to the first row. The column is kept.
void SheetModel::CursorHome(bool shift) {
    if (cursor.kind == CellKind::None || (cursor.kind == CellKind::RowNumber && !shift))
        return;
    cursor.kind = CellKind::RowNumber;
    if (shift)
        cursor.row = 0;
}

void SheetModel::CursorEnd(bool shift) {
    if (cursor.kind == CellKind::None)
        return;
    // Shift leads to the number of the last row; without it the cursor goes to the last cell of
    // its own row.
    if (shift)
        cursor = {CellKind::RowNumber, cursor.column, rowCount() - 1};
    else
        cursor = {LastCellKind(), outputs() - 1, cursor.row};
}

// ---- Statistics ----

void SheetModel::AllocStats() {
    passes = 0;
    // emplace also replaces statistics that exist already, so this is a fresh start for each row.
    for (SheetRow& row : rows)
        row.stats.emplace();
}

void SheetModel::FreeStats() {
    for (SheetRow& row : rows)
        row.stats.reset();
}

// Takes in the current values of the rules, once per pass. passes rises even when no rule fires,
// while the counts in the rows grow only for those that did.
void SheetModel::AccumulateStats() {
    ++passes;
    for (SheetRow& row : rows) {
        if (!row.stats)
            continue;
        for (int output = 0; output < kSheetOutputs; ++output) {
            const int rule = row.rule[output] - 1;
            // Covers cells without a rule, whose index is -1 here, and references beyond the end
            // of the table.
            if (rule < 0 || rule >= std::ssize(block_->rules))
                continue;
            const Rule& fired = block_->rules[rule];
            // Tested as a float, so a value too small for one counts as not fired.
            if (static_cast<float>(fired.aggrValue) == 0.0f)
                continue;
            const auto value = static_cast<float>(fired.compValue);
            SheetRuleStats& stats = *row.stats;
            // The first value sets the minimum whatever was there. Values of 0.4, 0.7 and 0.2
            // leave a minimum of 0.2, a maximum of 0.7 and a count of 3.
            if (stats.count[output] == 0 || value < stats.min[output])
                stats.min[output] = value;
            if (value > stats.max[output])
                stats.max[output] = value;
            ++stats.count[output];
        }
    }
}

void SheetModel::ResetStats() {
    for (SheetRow& row : rows) {
        if (!row.stats)
            continue;
        for (int output = 0; output < kSheetOutputs; ++output) {
            if (!row.HasRule(output))
                continue;
            // A minimum above the maximum marks an empty range, which the next value then fills.
            row.stats->min[output] = 1.0f;
            row.stats->max[output] = 0.0f;
            row.stats->count[output] = 0;
        }
    }
    passes = 0;
}

// Starts one row again from the values its rules have now. With keep the old range is widened to
// take in the value and the count stays; without it the range shrinks to the value with a count of
// 1. A cell whose rule has not fired is emptied in both cases.
void SheetModel::RestartRowStats(int row, bool keep) {
    SheetRow& cell = rows[row];
    if (!cell.stats)
        return;
    SheetRuleStats& stats = *cell.stats;
    for (int output = 0; output < kSheetOutputs; ++output) {
        const int rule = cell.rule[output] - 1;
        const bool fired =
            rule >= 0 && rule < std::ssize(block_->rules) && static_cast<float>(block_->rules[rule].aggrValue) != 0.0f;
        if (!fired) {
            stats.min[output] = 1.0f;
            stats.max[output] = 0.0f;
            stats.count[output] = 0;
            // passes belongs to the whole sheet, so a restart of one row changes it for the others
            // too.
            passes = 0;
            continue;
        }
        const auto value = static_cast<float>(block_->rules[rule].compValue);
        if (keep) {
            stats.min[output] = std::min(stats.min[output], value);
            stats.max[output] = std::max(stats.max[output], value);
        } else {
            stats.min[output] = value;
            stats.max[output] = value;
            stats.count[output] = 1;
            passes = 1;
        }
    }
}

}  // namespace qv
