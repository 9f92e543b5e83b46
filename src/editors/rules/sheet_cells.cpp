// The cell area of the spreadsheet: clicks, double clicks and the cell popups through which rules are edited.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "analyzers/time_plot.h"
#include "base/text.h"
#include "debug/addon_bridge.h"
#include "debug/controller.h"
#include "debug/policy.h"
#include "editors/rules/dos_dialog.h"
#include "editors/rules/logic/cell_popups.h"
#include "editors/rules/sheet_editor.h"
#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "model/records/term.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "resources/ids/common.h"
#include "resources/ids/project_tree.h"
#include "resources/ids/spreadsheet.h"
#include "shell/services/menus.h"

namespace qv {
namespace {

// Both end ids count, hence the + 1: ids 10 to 19 would allow 10 plots. The limit keeps
// IDM_CELL_PLOT + plot from running past IDM_CELL_PLOT_LAST into other commands.
constexpr int kMaxPlots = IDM_CELL_PLOT_LAST - IDM_CELL_PLOT + 1;

// Shared by all spreadsheets, so a popup open in one of them also blocks clicks in the cells of
// the others.
bool popupOpen = false;

// Pauses the online refresh while a popup is open, and keeps clicks out of the cell areas.
class PopupScope {
public:
    PopupScope() {
        DbgSetTimerState(DbgTimerState::Paused);
        popupOpen = true;
    }
    ~PopupScope() {
        popupOpen = false;
        DbgSetTimerState(DbgTimerState::Resumed);
    }
};

// The chosen command, or 0 when the user chose nothing.
int Track(HWND owner, HMENU menu, POINT clientPoint) {
    // TrackPopupMenu runs its own message loop, so timer and mouse messages still arrive while the
    // popup is up. The scope object holds them off and lets go again on return, whether or not
    // something was chosen.
    PopupScope scope;
    ClientToScreen(owner, &clientPoint);
    // TPM_RETURNCMD hands the chosen id back as the result, and TPM_NONOTIFY keeps the menu from
    // sending messages to the owner, so the caller has to act on the id itself.
    return TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, clientPoint.x,
                          clientPoint.y, 0, owner, nullptr);
}

void Inform(const RuleBlock& block, int text) {
    block.project.prompter().Show({MBCAP_INFORMATION, text, PromptIcon::Information, PromptButtons::Ok, {}});
}

// The terms of a variable; a separator stands before the first one that slopes down.
void AddTerms(HMENU menu, const LingVar& variable, int base, const std::function<bool(int)>& enabled) {
    // Two ways of counting meet here. The callback gets the term counted from 1, because 0 in a
    // cell means no term, while the command is the base plus the index counted from 0. For the
    // second term with a base of 100, enabled(2) is asked and the command is 101.
    bool separated = false;
    for (int index = 0; index < LvGetTermCount(variable); ++index) {
        const Term& term = *LvGetTerm(variable, index);
        // std::exchange sets the flag at the first falling term even when index is 0. A variable
        // whose first term already falls therefore gets no separator at all, neither at the top
        // nor before a later falling term.
        if (term.shape.kind == SHAPE_LINEAR_NEGATIVE && !std::exchange(separated, true) && index > 0)
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING | (enabled(index + 1) ? 0 : MF_GRAYED), base + index, term.name.c_str());
    }
}

// The submenu of the time plots in which the cell's rule can be shown.
void AddPlots(HMENU menu) {
    const int plots = std::min(TplotGetCount(), kMaxPlots);
    if (plots == 0)
        return;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    const std::string title = UtLoadString(IDS_TIMEPLOT_TITLE);
    // A single plot needs no submenu; its item carries the id of plot 0, so RunCellCommand treats
    // both forms alike.
    if (plots == 1) {
        AppendMenuA(menu, MF_STRING, IDM_CELL_PLOT, title.c_str());
        return;
    }
    HMENU list = CreatePopupMenu();
    for (int plot = 0; plot < plots; ++plot)
        AppendMenuA(list, MF_STRING, IDM_CELL_PLOT + plot, WindowText(TplotGetWindow(plot)).substr(0, 260).c_str());
    // Once attached with MF_POPUP, the submenu belongs to its parent and is destroyed with it, so
    // the raw handle needs no owner of its own.
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(list), title.c_str());
}

// The popup of an IF, DoS or THEN cell, and the commands it accepts.
struct CellMenu {
    UniqueMenu menu{CreatePopupMenu()};
    // The values replace what the cell holds, and the additions make a further row with another
    // term. Each table holds the first command id and the number of ids after it.
    PopupTable values;
    PopupTable additions;
    // Stays true for a DoS cell, whose popup offers to clear it in any case. For IF and THEN
    // cells, BuildCellMenu sets it by whether the cell holds a term.
    bool clear = true;
    bool dialog = false;
    bool learning = false;
    bool plots = false;
    // The degrees in the order of the menu: command IDM_CELL_VALUE + i stands for dosSteps[i]. The
    // same list must be passed on to RunCellCommand, which looks the number up again.
    std::vector<double> dosSteps;

    // Tests a command against what this popup offered, so that a dismissed popup or a foreign id
    // edits nothing. The number of plots is read again here, so a plot that was closed while the
    // popup was up is no longer accepted.
    bool Accepts(int command) const {
        return values.Accepts(command) || additions.Accepts(command) || (clear && command == IDM_CELL_CLEAR) ||
               (dialog && command == IDM_CELL_DOSDLG) || (learning && command == IDM_CELL_LEARNING) ||
               (plots && command >= IDM_CELL_PLOT && command < IDM_CELL_PLOT + std::min(TplotGetCount(), kMaxPlots));
    }
};

// Fills the menu and the tables of accepted commands side by side; a new item needs an entry in
// both, or its command is dropped by Accepts. Grayed items stay within the accepted ranges, which
// does no harm because Windows does not let them be chosen.
CellMenu BuildCellMenu(SheetEditor& editor, CellKind kind, int row, int column) {
    SheetModel& model = editor.model();
    const RuleBlock& block = editor.block();
    const SheetRow& cells = model.rows[row];
    CellMenu built;
    HMENU menu = built.menu.get();
    if (kind == CellKind::If) {
        const LingVar& input = *block.inputs[column];
        AddTerms(menu, input, IDM_CELL_VALUE, [&](int term) { return model.CanChooseIfTerm(row, column, term); });
        built.values = {IDM_CELL_VALUE, LvGetTermCount(input)};
        // Term 0 is an empty cell. It can be given a term, but there is nothing to clear and no
        // rule to add an alternative to, so the rest of the popup is left out.
        built.clear = cells.ifPart[column] != 0;
        if (built.clear) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            HMENU add = CreatePopupMenu();
            // Set by the callback while AddTerms runs, so it may be read only afterwards. If no
            // term can be added, the whole submenu is grayed.
            bool any = false;
            AddTerms(add, input, IDM_CELL_ADD, [&](int term) {
                const bool enabled = model.CanAddWithIfTerm(row, column, term);
                any = any || enabled;
                return enabled;
            });
            built.additions = {IDM_CELL_ADD, LvGetTermCount(input)};
            AppendMenuA(menu, MF_POPUP | (any ? 0 : MF_GRAYED), reinterpret_cast<UINT_PTR>(add),
                        UtLoadString(IDS_SHEET_ADD).c_str());
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuA(menu, MF_STRING | (model.CanClearIfTerm(row, column) ? 0 : MF_GRAYED), IDM_CELL_CLEAR,
                        UtLoadString(IDS_SHEET_CLEAR).c_str());
        }
    } else if (kind == CellKind::Then) {
        const LingVar& output = *block.outputs[column];
        AddTerms(menu, output, IDM_CELL_VALUE, [&](int term) { return model.CanChooseThenTerm(row, column, term); });
        built.values = {IDM_CELL_VALUE, LvGetTermCount(output)};
        // As in an IF cell, a THEN cell without a term offers only the choice of one.
        built.clear = cells.then[column] != 0;
        if (built.clear) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            HMENU add = CreatePopupMenu();
            AddTerms(add, output, IDM_CELL_ADD, [&](int term) { return model.CanAddWithThenTerm(row, column, term); });
            built.additions = {IDM_CELL_ADD, LvGetTermCount(output)};
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(add), UtLoadString(IDS_SHEET_ADD).c_str());
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuA(menu, MF_STRING, IDM_CELL_CLEAR, UtLoadString(IDS_SHEET_CLEAR).c_str());
        }
    } else {
        // The steps on offer depend on the project's limits, so their number is not fixed and goes
        // into the table of accepted values.
        built.dosSteps = RuleDosSteps(block.project.limits());
        for (size_t step = 0; step < built.dosSteps.size(); ++step)
            AppendMenuA(menu, MF_STRING, IDM_CELL_VALUE + step, Format("%.1f", built.dosSteps[step]).c_str());
        built.values = {IDM_CELL_VALUE, static_cast<int>(built.dosSteps.size())};
        // With another number of steps the dialog's item is left out and Accepts refuses its
        // command.
        built.dialog = built.dosSteps.size() == 11;
        if (built.dialog)
            AppendMenuA(menu, MF_STRING, IDM_CELL_DOSDLG, "0..1\tF3");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, IDM_CELL_CLEAR, UtLoadString(IDS_SHEET_CLEAR).c_str());
        if (block.project.limits().IsAddonLoaded()) {
            // Learning works on the record of a rule, so the item is grayed in a column where the
            // row has none.
            built.learning = cells.HasRule(column);
            AppendMenuA(menu, MF_STRING | (built.learning ? 0 : MF_GRAYED), IDM_CELL_LEARNING,
                        UtLoadString(IDS_SHEET_LEARNING).c_str());
        }
    }
    // The kind is tested first because the column of an IF cell counts inputs, while HasRule
    // expects an output. Only the DoS and THEN cells point to one rule that a plot can show.
    if (kind != CellKind::If && cells.HasRule(column)) {
        AddPlots(menu);
        built.plots = true;
    }
    return built;
}

// The new DoS that a command on a DoS cell asks for, or nothing when it stays.
std::optional<float> DosFromCommand(SheetEditor& editor, int command, const std::vector<double>& steps) {
    SheetModel& model = editor.model();
    const SheetCursor cursor = model.cursor;
    const SheetRow& cells = model.rows[cursor.row];
    switch (command) {
    case IDM_CELL_LEARNING:
        // A row stores its rules counted from 1, with 0 for none, hence the - 1 when the rule is
        // handed on. The open range is changed in the rule itself, so the cell is only repainted
        // and its DoS stays as it was.
        if (cells.HasRule(cursor.column) &&
            AddonEditRuleOpenRange(editor.cells(), editor.block(), cells.rule[cursor.column] - 1))
            editor.InvalidateCell(cursor.row, CellKind::Dos, cursor.column);
        return std::nullopt;
    case IDM_CELL_CLEAR: return kNoDos;
    case IDM_CELL_DOSDLG: {
        // A negative DoS, which marks a cell without one, starts the dialog at 0.
        double dos = std::max(cells.dos[cursor.column], 0.0f);
        const RECT cell = editor.CellRect(cursor.row, CellKind::Dos, cursor.column);
        POINT at{cell.left, cell.top};
        // CellRect answers in coordinates of the cell area, and the dialog is placed on the
        // screen.
        ClientToScreen(editor.cells(), &at);
        if (!DosDlgShow(editor.cells(), dos, &at))
            return std::nullopt;
        return static_cast<float>(dos);
    }
    default: {
        // With the steps 0.0, 0.5 and 1.0, IDM_CELL_VALUE + 1 gives 0.5 and IDM_CELL_VALUE + 3 is
        // refused. Keys pass an empty list, so no command gets a value this way.
        const int step = command - IDM_CELL_VALUE;
        if (step < 0 || step >= std::ssize(steps))
            return std::nullopt;
        return static_cast<float>(steps[step]);
    }
    }
}

// Carries out a command on the cell under the model's cursor, not on a cell passed in, so the
// cursor must still be where the popup was opened. An edit runs from BeginEdit through one change
// of the model to FinishEdit, which sends the change on and repaints.
void RunCellCommand(SheetEditor& editor, int command, const std::vector<double>& steps) {
    SheetModel& model = editor.model();
    const SheetCursor cursor = model.cursor;
    if (cursor.kind != CellKind::If && cursor.kind != CellKind::Dos && cursor.kind != CellKind::Then)
        return;
    // Showing a rule in a plot changes no rule, so it is done before an edit is begun. The plot is
    // given the row and the column counted from 1.
    if (command >= IDM_CELL_PLOT && command <= IDM_CELL_PLOT_LAST) {
        const SheetRow& cells = model.rows[cursor.row];
        if (cells.HasRule(cursor.column))
            TplotAddRule(command - IDM_CELL_PLOT, editor.block(), cells.rule[cursor.column] - 1, model.activeRow + 1,
                         cursor.column + 1);
        return;
    }
    model.BeginEdit();
    int row = cursor.row;
    bool dosChanged = false;
    SheetRow& cells = model.rows[row];
    if (cursor.kind == CellKind::Dos) {
        const std::optional<float> dos = DosFromCommand(editor, command, steps);
        if (!dos || *dos == cells.dos[cursor.column])
            return;
        dosChanged = model.ChooseDos(row, cursor.column, *dos);
    } else {
        // Turns the command into a term counted from 1, with 0 for clearing. Clearing is tested
        // first, and the ids for adding must lie above those for choosing. With bases of 100 and
        // 200, commands 102 and 202 both mean term 3, and the later test against IDM_CELL_ADD
        // tells them apart.
        const int term = command == IDM_CELL_CLEAR ? 0
                         : command >= IDM_CELL_ADD ? command - IDM_CELL_ADD + 1
                                                   : command - IDM_CELL_VALUE + 1;
        if (cursor.kind == CellKind::If) {
            if (term == 0)
                model.ClearIfTerm(row, cursor.column);
            else if (command >= IDM_CELL_ADD)
                model.AddRow(row, CellKind::If, cursor.column, term);
            else
                model.SetIfTerm(row, cursor.column, term);
        } else if (term == 0) {
            model.ClearCell(row, cursor.column);
        } else if (command >= IDM_CELL_ADD) {
            model.AddRow(row, CellKind::Then, cursor.column, term);
        } else {
            // Choosing another term keeps the DoS that the rule has; a cell without one starts at
            // 1.0.
            const float dos = cells.dos[cursor.column] >= 0.0f ? cells.dos[cursor.column] : 1.0f;
            model.SetConclusion(row, cursor.column, term, dos);
        }
    }
    editor.FinishEdit(row, dosChanged);
}

// Whether the debug session lets the user edit the cell, after the messages that say why not.
bool MayEditCell(SheetEditor& editor, CellKind kind, int row, int column) {
    SheetModel& model = editor.model();
    const RuleBlock& block = editor.block();
    const RuleEditSession& session = model.session();
    const SheetRow& cells = model.rows[row];
    std::vector<int> rules;
    if (kind == CellKind::If) {
        // While the target is connected, the condition of a row cannot be changed at all.
        if (session.TargetConnected()) {
            Inform(block, IDS_SHEET_NO_IF_CHANGE);
            return false;
        }
        if (session.RowPlotted(block, row + 1, true))
            return false;
        rules = model.RowRules(row);
    } else {
        // During online editing an existing rule can be altered, but an empty column cannot be
        // filled, since that would create a rule.
        if (session.OnlineEdit() && !cells.HasRule(column)) {
            Inform(block, IDS_SHEET_NO_NEW_RULE);
            return false;
        }
        rules = kind == CellKind::Then
                    ? (cells.HasRule(column) ? std::vector{cells.rule[column] - 1} : std::vector<int>{})
                    : model.RowRules(row);
    }
    if (!session.Allows(DBGOP_EDITRULES, true))
        return false;
    // A change of DoS is let through even when the rule is being plotted; the other kinds of
    // change are not.
    return kind == CellKind::Dos || !session.RulesPlotted(block, rules, true);
}

}  // namespace

bool SheetPopupOpen() {
    return popupOpen;
}

// Opens the popup that fits the cell under the cursor. The session is asked before the menu is
// built, so a cell that may not be edited shows a message, if there is one, and no popup. Stats
// cells and an unset cursor have no popup here.
void SheetCellContextMenu(SheetEditor& editor, POINT clientPoint) {
    if (popupOpen)
        return;
    SheetModel& model = editor.model();
    const SheetCursor cursor = model.cursor;
    if (cursor.kind == CellKind::RowNumber) {
        model.Select(model.activeRow);
        editor.InvalidateRow(model.activeRow);
        const int command = Track(editor.cells(), MenuGetPopup(POPUP_SPREADSHEETROW), clientPoint);
        // Track suppresses the menu's own notification, so the choice is sent to the sheet by hand
        // and arrives in SheetEditor::OnCommand.
        if (command)
            SendMessageA(editor.window(), WM_COMMAND, command, 0);
        return;
    }
    if (cursor.kind != CellKind::If && cursor.kind != CellKind::Dos && cursor.kind != CellKind::Then)
        return;
    if (!MayEditCell(editor, cursor.kind, cursor.row, cursor.column))
        return;
    const CellMenu menu = BuildCellMenu(editor, cursor.kind, cursor.row, cursor.column);
    const int command = Track(editor.cells(), menu.menu.get(), clientPoint);
    // Only a command of the popup just shown edits the cell.
    if (menu.Accepts(command))
        RunCellCommand(editor, command, menu.dosSteps);
}

// Shows the figures of one rule as menu items. A Stats cell with collected statistics shows
// minimum, count and maximum; in the other cases the rule's current values appear. The column must
// hold a rule, which is checked before the rule is looked up.
void SheetTrackInfoMenu(SheetEditor& editor, POINT clientPoint, CellKind kind, int row, int column) {
    const SheetModel& model = editor.model();
    const SheetRow& cells = model.rows[row];
    if (!cells.HasRule(column) || popupOpen)
        return;
    const Rule& rule = editor.block().rules[cells.rule[column] - 1];
    UniqueMenu menu{CreatePopupMenu()};
    const auto item = [&](int id, int text, const std::string& value) {
        AppendMenuA(menu.get(), MF_STRING, id, (UtLoadString(text) + value).c_str());
    };
    if (kind == CellKind::Stats && cells.stats) {
        const uint32_t count = cells.stats->count[column];
        // Without a single count the stored minimum and maximum mean nothing yet, so 0 is shown
        // instead.
        item(IDM_CELL_VALUE, IDS_SHEET_STAT_MIN, Format("%.4f", count ? cells.stats->min[column] : 0.0f));
        // The count is shown as it is or as a share of the passes: 5 of 20 passes give 25.00%.
        // Before the first pass the share is 0, which avoids a division by zero.
        item(
            IDM_CELL_VALUE + 1, IDS_SHEET_STAT_COUNT,
            model.absolute ? Format("%u", count) : Format("%.2f%%", model.passes ? 100.0 * count / model.passes : 0.0));
        item(IDM_CELL_VALUE + 2, IDS_SHEET_STAT_MAX, Format("%.4f", count ? cells.stats->max[column] : 0.0f));
    } else {
        item(IDM_CELL_VALUE, IDS_SHEET_AGGR_VALUE, Format("%.4f", rule.aggrValue));
        item(IDM_CELL_VALUE + 1, IDS_SHEET_DOS_VALUE, Format("%.4f", cells.dos[column]));
        item(IDM_CELL_VALUE + 2, IDS_SHEET_COMP_VALUE, Format("%.4f", rule.compValue));
    }
    // These popups only inform: whatever is chosen changes nothing.
    Track(editor.cells(), menu.get(), clientPoint);
}

// Runs a command given by key on the cell under the cursor. The list of steps passed on is empty,
// so on a DoS cell only clearing, the dialog and learning have an effect.
void SheetCellCommand(SheetEditor& editor, int command) {
    SheetModel& model = editor.model();
    const SheetCursor cursor = model.cursor;
    if (cursor.kind != CellKind::If && cursor.kind != CellKind::Dos && cursor.kind != CellKind::Then)
        return;
    // Keys pass the same checks as the popup that they stand for.
    if (!MayEditCell(editor, cursor.kind, cursor.row, cursor.column))
        return;
    // On an IF or THEN cell, RunCellCommand would read the dialog's id as the number of a term.
    if (command == IDM_CELL_DOSDLG && cursor.kind != CellKind::Dos)
        return;
    RunCellCommand(editor, command, {});
}

// ---- The window ----

SheetEditor* SheetCells::editor() const {
    return Window::From<SheetEditor>(GetParent(window()));
}

void SheetCells::OnButtonDown(POINT point, bool right, WPARAM keys) {
    SheetEditor* sheet = editor();
    if (!sheet || popupOpen)
        return;
    SheetModel& model = sheet->model();
    const SheetGeometry& geometry = sheet->geometry();
    // The scrolled position is added before dividing: y 50 with vpos 32 and rows of 16 gives row
    // 5. A click below the last row counts for the last one, and an empty table gives -1, which
    // ends the method.
    const int row = std::min(model.rowCount() - 1, static_cast<int>((point.y + sheet->vpos()) / geometry.rowHeight));
    if (row < 0)
        return;
    model.activeRow = row;
    const SheetGeometry::Hit hit =
        geometry.HitTest(static_cast<int>(point.x) + sheet->hpos(), model.session().Debugging());
    if (hit.kind == CellKind::RowNumber) {
        // The flags of the message count as well as the keyboard, because SheetEditor::OnKey posts
        // clicks of its own with MK_SHIFT set.
        const bool ctrl = (keys & MK_CONTROL) || GetKeyState(VK_CONTROL) < 0;
        const bool shift = (keys & MK_SHIFT) || GetKeyState(VK_SHIFT) < 0;
        model.ClickRowNumber(row, !right, ctrl, shift);
        sheet->InvalidateCells();
    } else if (hit.kind == CellKind::Stats) {
        sheet->MoveCursor({CellKind::Stats, hit.column, row}, false);
        // Paints the moved cursor now, since the popup holds up this method until it is closed.
        UpdateWindow(window());
        SheetTrackInfoMenu(*sheet, point, CellKind::Stats, row, hit.column);
        return;
    } else if (hit.kind == CellKind::None) {
        // A click that hits no cell goes to the DoS cell of the same column. If a rule is there,
        // its current values are shown and the method ends; otherwise a right click still opens
        // the cell's popup below.
        sheet->MoveCursor({CellKind::Dos, hit.column, row}, false);
        if (model.rows[row].HasRule(hit.column)) {
            UpdateWindow(window());
            SheetTrackInfoMenu(*sheet, point, CellKind::None, row, hit.column);
            return;
        }
    } else {
        // Selected rows and a cell cursor exclude each other, so a click on a cell drops the
        // selection.
        if (model.AnySelected()) {
            model.ClearSelection();
            sheet->InvalidateCells();
        }
        sheet->MoveCursor({hit.kind, hit.column, row}, false);
    }
    if (right) {
        UpdateWindow(window());
        SheetCellContextMenu(*sheet, point);
    }
}

void SheetCells::OnDoubleClick(POINT point) {
    SheetEditor* sheet = editor();
    if (!sheet || popupOpen)
        return;
    SheetModel& model = sheet->model();
    const RuleEditSession& session = model.session();
    if (!session.Allows(DBGOP_EDITRULES, true))
        return;
    const SheetGeometry& geometry = sheet->geometry();
    const int row = std::min(model.rowCount() - 1, static_cast<int>((point.y + sheet->vpos()) / geometry.rowHeight));
    model.activeRow = row;
    const SheetGeometry::Hit hit = geometry.HitTest(static_cast<int>(point.x) + sheet->hpos(), session.Debugging());
    if (hit.kind != CellKind::If && hit.kind != CellKind::Dos && hit.kind != CellKind::Then)
        return;
    // The message depends on what the double click would have done: change a condition, delete the
    // rule of a filled column, or create a rule in an empty one.
    if (session.TargetConnected()) {
        const bool filled = model.rows[row].HasRule(hit.column);
        Inform(sheet->block(), hit.kind == CellKind::If ? IDS_SHEET_NO_IF_CHANGE
                               : filled                 ? IDS_SHEET_NO_DELETE
                                                        : IDS_SHEET_NO_NEW_RULE);
        return;
    }
    // The cursor can be set directly, without MoveCursor, because FinishEdit repaints the whole
    // cell area.
    model.cursor = {hit.kind, hit.column, row};
    model.BeginEdit();
    model.DoubleClick(row, hit.kind, hit.column);
    sheet->FinishEdit(row, false);
}

LRESULT SheetCells::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        BufferedPaintDc dc(window());
        if (SheetEditor* sheet = editor())
            sheet->PaintCells(dc, dc.area());
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    // The focus goes to the sheet, not to the cell area, because the sheet's window handles the
    // keys.
    case WM_MOUSEACTIVATE: SetFocus(GetParent(window())); return MA_ACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: OnButtonDown(PointFrom(lParam), message == WM_RBUTTONDOWN, wParam); return 0;
    case WM_LBUTTONDBLCLK: OnDoubleClick(PointFrom(lParam)); return 0;
    default: return Default(message, wParam, lParam);
    }
}

LRESULT CALLBACK SpsheetStaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<SheetCells>(window, message, wParam, lParam);
}

}  // namespace qv
