/*
 * Shows a rule block as a table in an MDI child window, with a header bar above a cell area, and
 * keeps it in step with the rules and the debug session. The model holds rows and cursor;
 * FinishEdit sends an edit's pending change to the engine, fetches new values and repaints, while
 * larger changes go through Rebuild, which reads the rows anew. Scroll offsets are kept in pixels
 * and change through SetScroll, apart from the reset in Rebuild. A map from block to editor lets
 * the free functions at the end find the open editor.
 */
#include "editors/rules/sheet_editor.h"

#include <algorithm>
#include <map>
#include <utility>

#include "analyzers/time_plot.h"
#include "debug/addon_bridge.h"
#include "debug/controller.h"
#include "debug/policy.h"
#include "editors/rules/logic/view_steps.h"
#include "editors/rules/rule_block_dialogs.h"
#include "editors/rules/rule_editors.h"
#include "editors/rules/spreadsheet.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "model/records/rule_table.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/message_loop.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/messages.h"
#include "resources/ids/objects.h"
#include "resources/ids/rule_blocks.h"
#include "resources/ids/spreadsheet.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"
#include "shell/services/engine.h"
#include "shell/services/frame.h"
#include "shell/services/layout.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"
#include "shell/services/rule_values.h"

namespace qv {
namespace {

// The scroll methods hand the system's codes to ScrollStep as plain numbers, so the build stops if
// the two should ever differ.
static_assert(SB_LINEUP == 0 && SB_PAGEDOWN == 3 && SB_THUMBTRACK == 5 && SB_BOTTOM == 7, "the codes of ScrollStep");

constexpr int kToolBarHeight = 28;
constexpr int kMinRows = 18;  // the least height of the window, in rows

// Holds at most one editor for a block, keyed by the block's address. An entry is made in the
// editor's constructor and taken out in OnDestroy, so that Of does not return an editor whose
// window has gone.
std::map<const RuleBlock*, SheetEditor*>& Editors() {
    static std::map<const RuleBlock*, SheetEditor*> editors;
    return editors;
}

// The texts run parallel to the button ids: the button at IDC_SHEET_MATRIX + 3 uses
// IDS_SHEET_FIRST_STATUS + 3. A new button therefore needs its status text and its tip at the same
// offset.
constexpr int Status(int button) {
    return IDS_SHEET_FIRST_STATUS + button - IDC_SHEET_MATRIX;
}

constexpr int Tip(int button) {
    return IDS_SHEET_FIRST_TIP + button - IDC_SHEET_MATRIX;
}

bool ToolBarShown() {
    return PrefGet(PREF_TBSPSHEET) != 0;
}

// The frame's menu commands that stand for tool-bar buttons.
constexpr struct {
    int command;
    int button;
} kMenuButtons[] = {
    {IDM_SSMATRIX, IDC_SHEET_MATRIX},
    {IDM_SSWIZARD, IDC_SHEET_WIZARD},
    {IDM_SSOPERATORS, IDC_SHEET_OPERATORS},
    {IDM_SSSORT, IDC_SHEET_SORT},
    {IDM_SSCOMPRESSED, IDC_SHEET_COMPRESSED},
    {IDM_SSSTATCOUNTS, IDC_SHEET_ABSOLUTE},
    {IDM_SSSTATPERCENTAGES, IDC_SHEET_RELATIVE},
    {IDM_SSSTATRESET, IDC_SHEET_RESET},
    {IDM_SSLEARNALL, IDC_SHEET_LEARN},
};

}  // namespace

// Shared by all the editors: true while a debug session supplies rule values. FetchValues does
// nothing while it is false.
bool SheetEditor::valuesShown = false;

// ---- The session as the debug controller sees it ----

// ---- Lifetime ----

SheetEditor::SheetEditor(const Params& params) : model_(*params.block, session_) {
    Editors()[params.block] = this;
}

SheetEditor::~SheetEditor() {
    Editors().erase(&model_.block());
}

SheetEditor* SheetEditor::Of(const RuleBlock& block) {
    const auto found = Editors().find(&block);
    return found == Editors().end() ? nullptr : found->second;
}

int SheetEditor::toolBarHeight() const {
    return ToolBarShown() ? kToolBarHeight : 0;
}

// The order matters: Measure supplies the row height that the header needs, CreateChildren makes
// the two child windows, and Build fills the rows. Only then can the window be placed and the
// scroll ranges be worked out.
LRESULT SheetEditor::OnCreate() {
    shadowPen_ = SolidPen(GetSysColor(COLOR_BTNSHADOW));
    thickPen_ = SolidPen(GetSysColor(COLOR_BTNSHADOW), 2);
    facePen_ = SolidPen(GetSysColor(COLOR_BTNFACE));
    block().openEditor = RuleEditor::Spreadsheet;
    Engine().DBGControlLogonWindow(window(), 0);
    Measure();
    CreateChildren();
    model_.Build();
    // Opens the way for OnSize, OnMinMaxInfo and the debug messages, which use the geometry, the
    // child windows and the rows. It has to be set before the placement below, which asks for the
    // least size and causes size messages.
    created_ = true;
    valuesShown = DbgIsRunning();
    if (valuesShown)
        FetchValues(false);
    // Three ways to a size: a stored layout being applied is left alone, a frame that arranges its
    // windows gets the least size, and otherwise the sheet finds its own place.
    if (PrefGet(PREF_SAVEWINCONFIG) && LayoutIsApplying()) {
        // The stored place stands.
    } else if (FrameIsArranging()) {
        MINMAXINFO least{};
        OnMinMaxInfo(least);
        SetWindowPos(window(), nullptr, 0, 0, least.ptMinTrackSize.x, least.ptMinTrackSize.y,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        InitialPlacement();
    }
    RowsChanged();
    EnableButtons();
    return 0;
}

void SheetEditor::OnDestroy() {
    Engine().DBGControlLogoffWindow(window());
    // Another editor may already have taken over the block, so the mark is cleared only if it
    // still names the spreadsheet.
    if (block().openEditor == RuleEditor::Spreadsheet)
        block().openEditor = RuleEditor::None;
    Editors().erase(&model_.block());
    // The published rows are withdrawn first, and then the plots are told to update the cells that
    // they name.
    SpsheetPublishRows(block(), nullptr);
    TplotUpdateRuleCells(block());
}

// Derives the column and row sizes from the application's font, the number of variables and
// whether statistics are shown. A change in any of these needs a new measurement before the sheet
// is laid out again.
void SheetEditor::Measure() {
    ClientDc dc(window());
    Selected font(dc, AppFont());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    geometry_ = SheetGeometry::Measure(metrics.tmAveCharWidth, metrics.tmHeight, model_.inputs(), model_.outputs(),
                                       session_.RuleStatistics());
    dosTextWidth_ = TextSize(dc, "0.00").cx;
    barWidth_ = std::max(geometry_.BarWidth(dosTextWidth_), 2);
    geometry_.Fit(Width(ClientRect(window())));
}

void SheetEditor::CreateChildren() {
    const RECT client = ClientRect(window());
    const int header = headerHeight();
    bar_ = UtCreateWindow(kSpreadsheetBarClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                          {0, 0, client.right, header}, window());
    // The lower edge is kept from rising above the header, so a very small window gives a cell
    // area of height 0 instead of a negative one.
    cells_ = UtCreateWindow(kSpreadsheetCellsClass, "", WS_CHILD | WS_VISIBLE,
                            {0, header, client.right, std::max(static_cast<int>(client.bottom), header)}, window());
    static const ToolButton kButtons[] = {
        {IDC_SHEET_MATRIX, "BMP_MATRIX", Status(IDC_SHEET_MATRIX), Tip(IDC_SHEET_MATRIX)},
        {IDC_SHEET_WIZARD, "BMP_WIZARD", Status(IDC_SHEET_WIZARD), Tip(IDC_SHEET_WIZARD), true},
        {IDC_SHEET_DELETE, "BMP_SP_DELETE", Status(IDC_SHEET_DELETE), Tip(IDC_SHEET_DELETE)},
        {IDC_SHEET_SETDOS, "BMP_SP_SETDOS", Status(IDC_SHEET_SETDOS), Tip(IDC_SHEET_SETDOS)},
        {IDC_SHEET_PARTIAL, "BMP_SP_PARTIAL", Status(IDC_SHEET_PARTIAL), Tip(IDC_SHEET_PARTIAL)},
        {IDC_SHEET_FULL, "BMP_SP_FULL", Status(IDC_SHEET_FULL), Tip(IDC_SHEET_FULL)},
        {IDC_SHEET_OPERATORS, "BMP_OPERATORS", Status(IDC_SHEET_OPERATORS), Tip(IDC_SHEET_OPERATORS), true},
        {IDC_SHEET_SORT, "BMP_SP_SORT", Status(IDC_SHEET_SORT), Tip(IDC_SHEET_SORT)},
        {IDC_SHEET_COMPRESSED, "BMP_SP_COMPRESSED", Status(IDC_SHEET_COMPRESSED), Tip(IDC_SHEET_COMPRESSED)},
        {IDC_SHEET_ABSOLUTE, "BMP_SP_STAT_ABSOLUT", Status(IDC_SHEET_ABSOLUTE), Tip(IDC_SHEET_ABSOLUTE), true},
        {IDC_SHEET_RELATIVE, "BMP_SP_STAT_RELATIV", Status(IDC_SHEET_RELATIVE), Tip(IDC_SHEET_RELATIVE)},
        {IDC_SHEET_RESET, "BMP_SP_STAT_RESET", Status(IDC_SHEET_RESET), Tip(IDC_SHEET_RESET)},
        {IDC_SHEET_LEARN, "BMP_NEURO", Status(IDC_SHEET_LEARN), Tip(IDC_SHEET_LEARN), true},
        {IDC_SHEET_HELP, "BMP_HELP", Status(IDC_SHEET_HELP), Tip(IDC_SHEET_HELP), true},
    };
    const bool addon = block().project.limits().IsAddonLoaded();
    // The buttons are created without a size; PlaceButtons gives them one and moves them. The one
    // for learning exists only with the add-on, so code that goes through the ids has to expect a
    // button that is not there.
    for (const ToolButton& button : kButtons) {
        if (button.id == IDC_SHEET_LEARN && !addon)
            continue;
        UtCreateWindow("button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, {0, 0, 0, 0}, bar_, button.id);
    }
    Window::From<SheetBar>(bar_)->toolBar().Attach(bar_, kButtons);
    // The cursor starts on no cell again, since a rebuild may have changed the columns.
    model_.cursor = {};
    SetFocus(GetDlgItem(bar_, IDC_SHEET_MATRIX));
}

void SheetEditor::PlaceButtons() {
    if (!ToolBarShown())
        return;
    // Groups of buttons 23 pixels apart, with 32 between groups; they scroll with the table.
    const bool addon = block().project.limits().IsAddonLoaded();
    // Relies on the ids being consecutive in the order of the bar. The third button of the second
    // group stands at 36 + 2 * 23 = 82, and at 32 when the table is scrolled by 50. Without the
    // add-on the help button moves up from 348 to 316, the place of the learning button.
    const auto home = [&](int id) {
        if (id == IDC_SHEET_MATRIX)
            return 4;
        if (id <= IDC_SHEET_FULL)
            return 36 + 23 * (id - IDC_SHEET_WIZARD);
        if (id <= IDC_SHEET_COMPRESSED)
            return 160 + 23 * (id - IDC_SHEET_OPERATORS);
        if (id <= IDC_SHEET_RESET)
            return 238 + 23 * (id - IDC_SHEET_ABSOLUTE);
        return id == IDC_SHEET_LEARN || !addon ? 316 : 348;
    };
    constexpr int kButtonTop = 3;
    constexpr int kButtonSize = 22;
    for (int id = IDC_SHEET_MATRIX; id <= IDC_SHEET_HELP; ++id)
        if (const HWND button = GetDlgItem(bar_, id))
            MoveWindow(button, home(id) - hpos_, kButtonTop, kButtonSize, kButtonSize, TRUE);
}

// Asks for one and a half times the table's width and for its full height, cuts both to the room
// in the MDI area and centres the window there. The two rows added to the row count stand for the
// header lines.
void SheetEditor::InitialPlacement() {
    const HWND frame = AppMdiClient();
    const RECT area = ClientRect(frame);
    RECT place = RectInParent(window());
    int width = 2 * GetSystemMetrics(SM_CXFRAME) + geometry_.contentWidth * 3 / 2;
    int height = 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) +
                 (model_.rowCount() + 2) * geometry_.rowHeight + toolBarHeight();
    const int right = area.right - GetSystemMetrics(SM_CXHTHUMB);
    const int bottom = area.bottom - GetSystemMetrics(SM_CYVTHUMB);
    int aside = 0;
    if (place.left + width > right) {
        width = right - place.left;
        aside = GetSystemMetrics(SM_CYVTHUMB) - 1;
    } else {
        width += GetSystemMetrics(SM_CXHTHUMB);
    }
    height = std::min(height, bottom - std::max(static_cast<int>(place.top), 0));
    const int frames = 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    // Brings the height to whole rows, counting at least 4. With a height of 300, frames of 40 and
    // rows of 16, 16 rows fit; two of them are taken off again, which leaves 14 * 16 + 40 = 264
    // before aside is subtracted.
    const int rows = std::max((height - frames) / geometry_.rowHeight, 4);
    height = (rows - 2) * geometry_.rowHeight + frames - aside;
    const int x = std::max((Width(area) - width) / 2 - GetSystemMetrics(SM_CXHTHUMB), 0);
    const int y = std::max((Height(area) - height) / 2 - GetSystemMetrics(SM_CYVTHUMB), 0);
    MoveWindow(window(), x, y, width, height, TRUE);
}

void SheetEditor::OnMinMaxInfo(MINMAXINFO& info) const {
    // Windows asks for these limits even before WM_CREATE, when there is no geometry yet; the
    // defaults then stand.
    if (!created_)
        return;
    const HWND treeWindow = AppProjectTree();
    // A hidden project tree takes no room, so its rectangle stays empty.
    const RECT tree = treeWindow && IsWindowVisible(treeWindow) ? WindowRect(treeWindow) : RECT{};
    const int frameWidth = Width(ClientRect(AppFrame()));
    const int wanted = (model_.inputs() + model_.outputs()) * 2 * geometry_.narrow;
    // The least width is what the columns need or what is left beside the project tree, whichever
    // is smaller, but not under 100. With 3 inputs, 1 output and a narrow column of 10, 80 is
    // wanted and 100 results.
    info.ptMinTrackSize.x = std::max(
        std::min(frameWidth - 2 * (GetSystemMetrics(SM_CYVTHUMB) + 2 * GetSystemMetrics(SM_CXFRAME)) - Width(tree),
                 wanted),
        100);
    info.ptMinTrackSize.y = kMinRows * geometry_.rowHeight;
}

// The geometry is fitted first, because the scroll ranges depend on the width of the content. The
// buttons come after the ranges, which may have changed the horizontal position that they are
// placed by.
void SheetEditor::OnSize(int width, int height) {
    if (!created_)
        return;
    geometry_.Fit(width);
    const int header = headerHeight();
    MoveWindow(bar_, 0, 0, width, header, TRUE);
    MoveWindow(cells_, 0, header, width, std::max(height - header, 0), TRUE);
    UpdateScrollRanges();
    PlaceButtons();
    InvalidateRect(bar_, nullptr, TRUE);
    InvalidateCells();
}

// The vertical bar counts rows and the horizontal one pixels. With 20 rows of 16, a tool bar of 28
// and a client height of 200, the content is 380 high, vmax_ is 180 and the bar runs from 0 to 11.
void SheetEditor::UpdateScrollRanges() {
    const RECT client = ClientRect(window());
    const int H = geometry_.rowHeight;
    const int contentHeight = (model_.rowCount() + 2) * H + toolBarHeight();
    vmax_ = std::max(0, contentHeight - Height(client));
    hmax_ = std::max(0, geometry_.contentWidth - Width(client));
    SetScrollRange(window(), SB_VERT, 0, vmax_ / H, FALSE);
    SetScrollRange(window(), SB_HORZ, 0, hmax_, FALSE);
    // Pulls the position back when the table has become shorter or the window larger; the vertical
    // position is also limited to a whole row, 176 in the same example.
    SetScroll(std::min(hpos_, hmax_), std::min(vpos_, vmax_ / H * H));
}

// Clamps both positions, so callers may pass values beyond either end. The header moves only
// sideways, so its buttons and its contents are touched only when the horizontal position changes.
void SheetEditor::SetScroll(int h, int v) {
    h = std::clamp(h, 0, hmax_);
    v = std::clamp(v, 0, vmax_);
    const bool moved = h != hpos_ || v != vpos_;
    const bool movedH = h != hpos_;
    hpos_ = h;
    vpos_ = v;
    SetScrollPos(window(), SB_HORZ, hpos_, TRUE);
    SetScrollPos(window(), SB_VERT, vpos_ / geometry_.rowHeight, TRUE);
    if (movedH) {
        PlaceButtons();
        InvalidateRect(bar_, nullptr, TRUE);
    }
    if (moved)
        InvalidateCells();
}

// A line is the width of a term column and a page the width of the window. A code that asks for no
// movement returns 0 and leaves the position alone.
LRESULT SheetEditor::HScroll(int code, int thumb) {
    const std::optional<int> h = ScrollStep(code, thumb, hpos_, geometry_.term, Width(ClientRect(window())), hmax_);
    if (!h)
        return 0;
    SetScroll(*h, vpos_);
    UpdateWindow(window());
    return 1;
}

LRESULT SheetEditor::VScroll(int code, int thumb) {
    // The vertical bar counts rows; scrolled positions stay on whole rows but for the very bottom.
    const int H = geometry_.rowHeight;
    // A page leaves out two rows for the header lines and is at least one row: a client height of
    // 200 with rows of 16 gives 10 rows, or 160 pixels.
    const int page = H * std::max((Height(ClientRect(window())) - 2 * H) / H, 1);
    const std::optional<int> v = ScrollStep(code, thumb * H, vpos_, H, page, vmax_);
    if (!v)
        return 0;
    // A position of 175 is brought down to 160 with rows of 16. The greatest position is taken as
    // it is, or the end of the last row could not be scrolled into view.
    SetScroll(hpos_, *v == vmax_ ? vmax_ : *v / H * H);
    UpdateWindow(window());
    return 1;
}

// Reads the rows anew and lays the sheet out again. New child windows are always measured for;
// with the old ones kept, the caller asks for a measurement when columns have been added. A given
// partialDos is passed on to Build for the rows that it creates.
void SheetEditor::Rebuild(bool keepScroll, bool measure, bool keepChildren, std::optional<double> partialDos) {
    // The request to close is posted, not sent, so this method and its callers finish before the
    // window is destroyed.
    if (model_.inputs() == 0 || model_.outputs() == 0) {
        // A block without inputs or outputs has no table; its editor goes.
        PostMessageA(AppMdiClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window()), 0);
        return;
    }
    // The row is remembered instead of the pixel position, because measuring may change the row
    // height.
    const int oldH = hpos_;
    const int oldRow = vpos_ / geometry_.rowHeight;
    if (!keepChildren) {
        DestroyWindow(bar_);
        DestroyWindow(cells_);
        bar_ = cells_ = nullptr;
    }
    // The old offsets belong to the old table. They are cleared before the new buttons and ranges
    // are made, and the wanted position is set again further down.
    hpos_ = vpos_ = hmax_ = vmax_ = 0;
    if (measure || !keepChildren)
        Measure();
    if (!keepChildren)
        CreateChildren();
    model_.Build(partialDos);
    UpdateScrollRanges();
    if (keepScroll)
        SetScroll(oldH, oldRow * geometry_.rowHeight);
    else
        SetScroll(0, 0);
    // The window itself has not changed its size, so no size message comes; the child windows are
    // laid out by calling OnSize directly.
    const RECT client = ClientRect(window());
    OnSize(Width(client), Height(client));
    EnableButtons();
    // Rules may stand in other rows now, so the plots have to look up their cells again.
    TplotUpdateRuleCells(block());
}

// To be called when rows have come or gone. The model's positions are brought back into the table
// first, and the scroll ranges follow from the new number of rows.
void SheetEditor::RowsChanged() {
    model_.KeepInRange();
    UpdateScrollRanges();
    InvalidateCells();
}

// ---- Cells ----

RECT SheetEditor::CellRect(int row, CellKind kind, int column) const {
    // The geometry answers in table coordinates, and the scroll position turns them into those of
    // the cell area. Row 5 with rows of 16 and vpos_ at 32 has its top at 48. For a cell scrolled
    // out of view, the result lies outside the window.
    const SheetSpan span = geometry_.Cell(kind, column);
    const int top = row * geometry_.rowHeight - vpos_;
    return {span.left - hpos_, top, span.right - hpos_, top + geometry_.rowHeight};
}

void SheetEditor::InvalidateCell(int row, CellKind kind, int column) const {
    RECT rect = CellRect(row, kind, column);
    InflateRect(&rect, 2, 2);
    InvalidateRect(cells_, &rect, FALSE);
}

void SheetEditor::InvalidateRow(int row) const {
    // The vertical extent comes from the row number's cell; the sides are then stretched over the
    // whole width of the window.
    RECT rect = CellRect(row, CellKind::RowNumber, 0);
    rect.left = 0;
    rect.right = Width(ClientRect(cells_));
    InflateRect(&rect, 0, 2);
    InvalidateRect(cells_, &rect, FALSE);
}

void SheetEditor::InvalidateCells() const {
    InvalidateRect(cells_, nullptr, FALSE);
}

void SheetEditor::MoveCursor(SheetCursor cursor, bool keepVisible, bool jump) {
    // The old cell has to be invalidated before the cursor is replaced, or its mark would stay on
    // the screen.
    InvalidateCell(model_.cursor.row, model_.cursor.kind, model_.cursor.column);
    model_.cursor = cursor;
    InvalidateCell(cursor.row, cursor.kind, cursor.column);
    if (keepVisible)
        KeepCursorVisible(jump);
}

// Without jump, the table scrolls only as far as the cell needs. With jump, it goes right to the
// end at which the cell lies, which suits a cursor that has moved from one end of the table to the
// other.
void SheetEditor::KeepCursorVisible(bool jump) {
    if (model_.cursor.kind == CellKind::None)
        return;
    const RECT cell = CellRect(model_.cursor.row, model_.cursor.kind, model_.cursor.column);
    const RECT area = ClientRect(cells_);
    const int H = geometry_.rowHeight;
    int h = hpos_;
    int v = vpos_;
    if (cell.right > area.right)
        h = jump ? hmax_ : hpos_ + cell.right - area.right;
    else if (cell.left < 0)
        h = jump ? 0 : hpos_ + cell.left;
    if (model_.cursor.kind == CellKind::RowNumber && jump)
        h = 0;
    // The missing height is rounded up to whole rows: a cell that ends at 205 in an area of 200
    // scrolls by one row of 16, not by 5 pixels.
    if (cell.bottom > area.bottom)
        v = jump ? vmax_ : vpos_ + ((cell.bottom - area.bottom + H - 1) / H) * H;
    else if (cell.top < 0)
        v = jump ? 0 : vpos_ + (cell.top / H) * H;
    SetScroll(h, v);
}

// Row and output count from 0. A direction in which the cell is already in view stays where it is;
// otherwise the output's group goes to the left edge and the row to the top, as far as the ranges
// allow.
void SheetEditor::ScrollToCell(int row, int output) {
    const int x = geometry_.GroupStart(output);
    const int width = Width(ClientRect(cells_));
    int h = hpos_;
    int v = vpos_;
    if (x < hpos_ || x > hpos_ - geometry_.narrow + width)
        h = std::min(x, hmax_);
    const int H = geometry_.rowHeight;
    const int first = vpos_ / H;
    const int visible = std::max(Height(ClientRect(cells_)) / H, 1);
    if (row < first || row >= first + visible)
        v = std::min(row * H, vmax_);
    SetScroll(h, v);
}

// ---- Values ----

void SheetEditor::FetchValues(bool redraw) {
    if (!valuesShown || block().rules.empty())
        return;
    // The wait cursor is shown only in the modes that allow DBGOP_PCVALUES, and the former cursor
    // is put back afterwards.
    const bool wait = DbgIsOperationAllowed(DBGOP_PCVALUES);
    const HCURSOR before = wait ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
    RuleTabFetchAllValues(block());
    if (wait)
        SetCursor(before);
    // The statistics are built from the values just fetched, so this step has to follow the fetch.
    if (session_.RuleStatistics())
        model_.AccumulateStats();
    if (redraw)
        InvalidateCells();
}

// Ends what BeginEdit started. The row is the one whose values are to be renewed; -1, as after
// deleting rows, skips that part. The engine is told only if the model left a pending change, but
// the plots and the cells are brought up to date in either case.
void SheetEditor::FinishEdit(int row, bool keepStatistics) {
    if (model_.pending) {
        const SheetKernelChange& change = *model_.pending;
        // The model's kind of change is cast straight to the engine's, so the two enumerations
        // must keep the same numbers.
        EditRuleCommand command{static_cast<RuleEditKind>(change.kind), block().number, change.rule, change.dos};
        // The model names an output by its position in the block, while the engine expects the
        // variable's id.
        if (change.kind == SheetKernelChange::Conclusion)
            command.conclusion = {block().outputs[change.output]->id, change.term};
        const bool wait = DbgIsOperationAllowed(DBGOP_PCVALUES);
        const HCURSOR before = wait ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
        Engine().SendCommand(window(), command);
        Engine().EndChange(window());
        if (wait)
            SetCursor(before);
        // The change has been sent and is dropped, so that the next edit does not send it again.
        model_.pending.reset();
        if (row >= 0 && row < model_.rowCount() && valuesShown) {
            // Only the rules of the edited row are fetched. The plots take their sample after
            // that, with the new values in place.
            for (const int rule : model_.RowRules(row))
                RuleTabFetchRuleValues(block(), rule);
            TplotSampleRules();
            model_.RestartRowStats(row, keepStatistics);
        }
    }
    TplotUpdateRuleCells(block());
    if (row >= 0 && row < model_.rowCount())
        model_.MarkInUse(row);
    RowsChanged();
}

void SheetEditor::SetOpenRange(double low, double high) {
    for (SheetRow& row : model_.rows) {
        // The row's index is worked out from its address, which holds because the rows lie one
        // behind the other in the vector.
        if (!model_.IsTarget(static_cast<int>(&row - model_.rows.data())))
            continue;
        // A 0 stands for a column without a rule, and the rest count from 1. References beyond the
        // end of the rules are passed over.
        for (const int reference : row.rule)
            if (reference != 0 && reference <= std::ssize(block().rules)) {
                block().rules[reference - 1].openLow = low;
                block().rules[reference - 1].openHigh = high;
            }
    }
    InvalidateCells();
}

// Takes over a DoS that was changed outside this sheet. Without show the value is always stored;
// with show it is stored only if refresh is set. A refresh of 0 ends the method before anything is
// scrolled or painted. The marked rule counts from 1, so that 0 can mean none.
void SheetEditor::SetRuleDos(const RuleDosRecord& record, bool show) {
    // The answer counts from 1, and row 0 means that the rule has no cell. Row 3 and column 1 lead
    // to rows[2].dos[0].
    const SheetCell cell = SpsheetRuleToCell(block(), record.ruleIndex);
    if (cell.row == 0)
        return;
    // The cell follows the rule, which the worksheet changes unless the record asks to be shown but not drawn.
    if (!show || record.refresh)
        model_.rows[cell.row - 1].dos[cell.column - 1] = static_cast<float>(record.dos);
    if (record.refresh == 0)
        return;
    if (show)
        ScrollToCell(cell.row - 1, cell.column - 1);
    // While the add-on learns, the cell that it changed last stands out.
    markedRule_ = show ? record.ruleIndex + 1 : 0;
    InvalidateCells();
}

// ---- Buttons and menus ----

void SheetEditor::EnableButtons() {
    // The header bar may not exist yet, or may just have been taken down by Rebuild.
    if (!bar_)
        return;
    const bool shown = ToolBarShown();
    const bool offline = DbgIsOperationAllowed(DBGOP_OFFLINE);
    const bool idle = offline && !DbgIsRunning();
    const bool statistics = session_.RuleStatistics();
    const auto enable = [&](int id, bool enabled) {
        if (const HWND button = GetDlgItem(bar_, id))
            EnableWindow(button, shown && enabled);
    };
    Window::From<SheetBar>(bar_)->toolBar().Show(shown);
    // All buttons are enabled first and the exceptions follow, so a new rule for a button has to
    // come after this loop. With the tool bar hidden, shown is false and each of them ends up
    // disabled.
    for (int id = IDC_SHEET_MATRIX; id <= IDC_SHEET_HELP; ++id)
        enable(id, true);
    enable(IDC_SHEET_SETDOS, DbgIsOperationAllowed(DBGOP_EDITPROJECT));
    enable(IDC_SHEET_OPERATORS, offline);
    enable(IDC_SHEET_SORT, offline);
    for (const int id : {IDC_SHEET_WIZARD, IDC_SHEET_DELETE, IDC_SHEET_PARTIAL, IDC_SHEET_FULL})
        enable(id, idle);
    for (const int id : {IDC_SHEET_ABSOLUTE, IDC_SHEET_RELATIVE, IDC_SHEET_RESET})
        enable(id, statistics);
    BitmapToolBar& toolBar = Window::From<SheetBar>(bar_)->toolBar();
    // Exactly one of the pair is pressed while statistics are on, and neither without them.
    toolBar.SetPressed(IDC_SHEET_ABSOLUTE, statistics && model_.absolute);
    toolBar.SetPressed(IDC_SHEET_RELATIVE, statistics && !model_.absolute);
}

// The popup serves all spreadsheets, so each item is set in both directions and nothing remains
// from the sheet that used it before.
void SheetEditor::UpdatePopupMenu(HMENU menu) const {
    const bool offline = DbgIsOperationAllowed(DBGOP_OFFLINE);
    const bool statistics = session_.RuleStatistics();
    const auto enable = [&](int command, bool enabled) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    const auto check = [&](int command, bool checked) {
        CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    };
    enable(IDM_SSOPERATORS, offline);
    enable(IDM_SSWIZARD, !DbgIsRunning());
    enable(IDM_SSUTILITIES, DbgIsOperationAllowed(DBGOP_EDITPROJECT));
    enable(IDM_SSSORT, offline);
    enable(IDM_SSSTATCOUNTS, statistics);
    enable(IDM_SSSTATPERCENTAGES, statistics);
    enable(IDM_SSSTATRESET, statistics);
    check(IDM_SSSTATCOUNTS, statistics && model_.absolute);
    check(IDM_SSSTATPERCENTAGES, statistics && !model_.absolute);
}

// ---- Messages ----

LRESULT SheetEditor::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Debug messages that arrive before OnCreate has finished go to the default handling, because
    // their handlers use the child windows and the rows.
    if (message >= DBGM_FIRST && message <= DBGM_LAST && created_) {
        OnBusMessage(message, wParam, lParam);
        return 0;
    }
    switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE:
        if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            OnSize(LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_GETMINMAXINFO: OnMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); break;
    case WM_SETFOCUS:
        if (created_)
            InvalidateCell(model_.cursor.row, model_.cursor.kind, model_.cursor.column);
        break;
    case WM_KILLFOCUS:
        if (created_)
            InvalidateCell(model_.cursor.row, model_.cursor.kind, model_.cursor.column);
        break;
    case WM_KEYDOWN: OnKey(static_cast<int>(wParam)); return 0;
    case WM_KEYUP: return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); break;
    case WM_HSCROLL: return HScroll(LOWORD(wParam), HIWORD(wParam));
    case WM_VSCROLL: return VScroll(LOWORD(wParam), HIWORD(wParam));
    // In this message wParam is the window that loses activation, so the name tip goes when
    // another MDI child comes to the front.
    case WM_MDIACTIVATE:
        if (created_ && reinterpret_cast<HWND>(wParam) == window())
            Window::From<SheetBar>(bar_)->CancelTip();
        break;
    // The header's height depends on whether the tool bar is shown, so both child windows are made
    // anew.
    case WMU_TBSPSHEET: Rebuild(true, false, false); return 0;
    default: break;
    }
    return Default(message, wParam, lParam);
}

bool SheetEditor::OnBusMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The statistics need room of their own in the columns, so the sheet is measured and built
    // again, at the same scroll position.
    case DBGM_RULESTATISTICS: Rebuild(true, false, false); return true;
    case DBGM_CRISPVALUE:
    case DBGM_FUZZYVALUES: {
        const LvId id = *reinterpret_cast<const LvId*>(lParam);
        const auto isInput = [&] {
            for (const LingVar* input : AppProject().inputs())
                if (input->id == id)
                    return true;
            return false;
        };
        // Fetching all rule values for each arriving number would be costly, so staleValues_
        // decides when a fetch is due. It is told whether the value belongs to an input, but only
        // in modes without DBGOP_PCVALUES.
        if (staleValues_.ValueArrived(!DbgIsOperationAllowed(DBGOP_PCVALUES) && isInput()))
            FetchValues(true);
        return true;
    }
    // These changes make the shown values out of date but do not fetch by themselves; a value that
    // arrives later can set off the fetch.
    case DBGM_SETCRISP:
    case DBGM_SETTERMPOINTS:
    case DBGM_SETINFERENCE:
    case DBGM_SETFUZZY: staleValues_.KernelChanged(); return true;
    case DBGM_KBLOADED:
        valuesShown = DbgIsRunning();
        EnableButtons();
        return true;
    case DBGM_MODECHANGED: EnableButtons(); return true;
    case DBGM_REFRESH:
        if (wParam) {
            FetchValues(false);
            InvalidateCells();
        }
        return true;
    // The statistics are freed and the values switched off before the repaint, so the cells are
    // drawn without them.
    case DBGM_ENDRUN:
        model_.FreeStats();
        valuesShown = false;
        InvalidateCells();
        EnableButtons();
        return true;
    case DBGM_SETRULEDOS:
        if (wParam <= RULEDOS_SET_AND_SHOW && lParam) {
            const auto& record = *reinterpret_cast<const RuleDosRecord*>(lParam);
            // The record names its block by number, and a sheet of another block ignores it. The
            // index is checked against the rules before it is used.
            if (WsFindRuleBlockByNumber(AppProject(), record.blockNumber) == &block() && record.ruleIndex >= 0 &&
                record.ruleIndex < std::ssize(block().rules))
                SetRuleDos(record, wParam == RULEDOS_SET_AND_SHOW);
        }
        return true;
    default: return false;
    }
}

void SheetEditor::OnCommand(int command) {
    // Menu commands with a button of their own are turned into that button's id, so both ways run
    // the same code in RunCommand.
    for (const auto& entry : kMenuButtons)
        if (entry.command == command)
            return RunCommand(entry.button);
    switch (command) {
    case IDM_DELETE:
        // With the cursor on a row number, the selected rows are deleted; elsewhere only the cell
        // is cleared, after the checks that its popup would make.
        if (model_.cursor.kind == CellKind::RowNumber)
            DeleteSelectedRows();
        else
            SheetCellCommand(*this, IDM_CELL_CLEAR);
        break;
    case IDM_INSERT:
    case IDM_SSINSERTROW: InsertRow(); break;
    case IDM_HELPWINDOW: AppHelp(AppFrame(), HELP_SPREADSHEET); break;
    case IDM_CONTEXTMENU: {
        RECT cell = CellRect(model_.cursor.row, model_.cursor.kind, model_.cursor.column);
        // A point just inside the lower right corner of the cell. The header's height is added
        // because the bar, which receives the click, begins above the cell area: with a bottom of
        // 48 and a header of 61, y is 104.
        POINT point{cell.right - 5, cell.bottom - 5 + headerHeight()};
        SendMessageA(bar_, WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        break;
    }
    case IDM_SSUTILITIES:
        if (DbgIsOperationAllowed(DBGOP_EDITPROJECT))
            SheetRuleUtility(*this, window());
        break;
    default: break;
    }
}

void SheetEditor::DeleteSelectedRows() {
    if (!model_.AnySelected())
        return;
    model_.BeginEdit();
    if (model_.DeleteSelectedRows()) {
        TplotUpdateRuleCells(block());
        // No single row is left to fetch values for, hence the -1.
        FinishEdit(-1, false);
    }
    RowsChanged();
}

void SheetEditor::InsertRow() {
    model_.InsertRow(model_.activeRow);
    // The plots know their cells by row numbers counted from 1, so those numbers have to move with
    // the inserted row.
    TplotShiftRows(block(), model_.activeRow + 1);
    RowsChanged();
}

// Lets a key do what the left button does, by posting a click on the middle of the cell, 2 pixels
// below its top. It runs through SheetCells::OnButtonDown after the key has been handled.
void SheetEditor::ClickCursorCell() {
    const RECT cell = CellRect(model_.cursor.row, model_.cursor.kind, model_.cursor.column);
    PostMessageA(cells_, WM_LBUTTONDOWN, 0, MAKELPARAM((cell.left + cell.right) / 2, cell.top + 2));
}

void SheetEditor::OnKey(int key) {
    // Without a cursor cell the keys have nothing to work on; F2 still passes and at least clears
    // the row selection.
    if (model_.cursor.kind == CellKind::None && key != VK_F2)
        return;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // The model moves its cursor without painting, so the whole cell area is invalidated. The
    // answer of the cursor methods decides whether the view jumps to the end of the table.
    const auto step = [&](bool jump) {
        InvalidateCells();
        KeepCursorVisible(jump);
    };
    switch (key) {
    case VK_TAB: step(shift ? model_.CursorLeft() : model_.CursorRight()); break;
    case VK_RETURN:
    case VK_SPACE: ClickCursorCell(); break;
    case VK_PRIOR:
    case VK_NEXT: {
        model_.ClearSelection();
        if (shift) {
            HScroll(key == VK_PRIOR ? SB_PAGELEFT : SB_PAGERIGHT, 0);
            break;
        }
        const int before = vpos_;
        VScroll(key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
        // The cursor moves by as many rows as the view did. A page of 10 rows takes it from row 4
        // to row 14, or to row 11 if the table has only 12. If the view could not move, it goes to
        // the last or the first row.
        const int moved = (vpos_ - before) / geometry_.rowHeight;
        const int last = model_.rowCount() - 1;
        int row = model_.cursor.row + moved;
        if (key == VK_NEXT && (moved == 0 || row > last))
            row = last;
        if (key == VK_PRIOR && (moved == 0 || row < 0))
            row = 0;
        model_.cursor.row = row;
        model_.activeRow = row;
        InvalidateCells();
        break;
    }
    case VK_HOME:
        model_.CursorHome(shift);
        model_.ClearSelection();
        // Home goes to the left edge and with Shift to the top left corner. End goes to the right
        // edge, but with Shift to the bottom at the left edge.
        SetScroll(0, shift ? 0 : vpos_);
        InvalidateCells();
        break;
    case VK_END:
        model_.CursorEnd(shift);
        model_.ClearSelection();
        SetScroll(shift ? 0 : hmax_, shift ? vmax_ : vpos_);
        InvalidateCells();
        break;
    case VK_LEFT:
    case VK_RIGHT:
        step(key == VK_LEFT ? model_.CursorLeft() : model_.CursorRight());
        model_.ClearSelection();
        break;
    case VK_UP:
    case VK_DOWN: {
        bool jump = false;
        if (key == VK_UP)
            jump = model_.CursorUp();
        else
            model_.CursorDown();
        // Ending on row 0 after moving down means that the cursor has started again at the top, so
        // the view jumps there too.
        jump = jump || (key == VK_DOWN && model_.cursor.row == 0);
        step(jump);
        // On the row numbers, moving also selects: a click on the new row is posted, and Shift
        // goes along with it so that ClickRowNumber sees the key. The position is taken after
        // step, which may have scrolled.
        if (model_.cursor.kind == CellKind::RowNumber) {
            const RECT cell = CellRect(model_.cursor.row, CellKind::RowNumber, 0);
            PostMessageA(cells_, WM_LBUTTONDOWN, shift ? MK_SHIFT : 0,
                         MAKELPARAM((cell.left + cell.right) / 2, cell.top + 2));
        }
        break;
    }
    case VK_F2: {
        model_.ClearSelection();
        InvalidateCells();
        const RECT cell = CellRect(model_.cursor.row, model_.cursor.kind, model_.cursor.column);
        SheetCellContextMenu(*this, {cell.right - 5, cell.bottom - 5});
        break;
    }
    case VK_F3:
        if (model_.cursor.kind == CellKind::Dos)
            SheetCellCommand(*this, IDM_CELL_DOSDLG);
        break;
    default: break;
    }
}

void SheetEditor::RunCommand(int id) {
    RuleBlock& rules = block();
    switch (id) {
    case IDC_SHEET_MATRIX:
        // The matrix takes the place of this editor, which goes once the command has returned.
        RbOpenMatrixEditor(rules);
        return;
    case IDC_SHEET_WIZARD:
        // After the wizard, Of confirms through the local reference that this sheet is still the
        // block's editor, before any of its members are used.
        if (!DbgIsRunning() && RbDlgRunRuleWizard(bar_, rules) && SheetEditor::Of(rules) == this)
            Rebuild(false, false, true);
        return;
    case IDC_SHEET_DELETE:
        model_.DeleteAllRules();
        Rebuild(false, false, true);
        return;
    case IDC_SHEET_SETDOS: SheetSetDos(*this, bar_); return;
    case IDC_SHEET_PARTIAL: {
        double combinations = 0;
        if (!model_.PrepareRuleBase(combinations))
            return;
        WaitCursor wait;
        // The undo step is stored before the rules are cleared, so that it holds the old ones.
        // Rebuild then creates the rows with a DoS of 1.0.
        RbPushUndo(rules, RbUndoKind::Changed);
        rules.project.SetModified();
        RuleTabClear(rules);
        Rebuild(false, false, true, 1.0);
        return;
    }
    case IDC_SHEET_FULL: {
        WaitCursor wait;
        if (model_.FullRuleBase(true, 1.0))
            Rebuild(false, false, true);
        return;
    }
    case IDC_SHEET_OPERATORS:
        if (RbShowProperties(bar_, rules, RbPage::Operators, RbOpener::Spreadsheet) && DbgIsRunning())
            FetchValues(true);
        return;
    case IDC_SHEET_SORT:
        // Statistics rule out sorting before the mode is looked at, and each case has its own
        // message. A block without rules ends here silently.
        if (session_.RuleStatistics())
            rules.project.prompter().Show(
                {MBCAP_INFORMATION, IDS_SHEET_NO_SORT_STATS, PromptIcon::Information, PromptButtons::Ok, {}});
        else if (!DbgIsOperationAllowed(DBGOP_OFFLINE))
            rules.project.prompter().Show(
                {MBCAP_INFORMATION, IDS_SHEET_NO_SORT_MODE, PromptIcon::Information, PromptButtons::Ok, {}});
        else if (!rules.rules.empty())
            SheetSort(*this, bar_);
        return;
    case IDC_SHEET_COMPRESSED: SsCompOpen(rules, 20, 20); return;
    case IDC_SHEET_ABSOLUTE:
    case IDC_SHEET_RELATIVE:
        // Choosing the form that is already shown changes nothing, so the button acts as one of a
        // pair and not as a switch.
        if (!session_.RuleStatistics() || model_.absolute == (id == IDC_SHEET_ABSOLUTE))
            return;
        model_.absolute = id == IDC_SHEET_ABSOLUTE;
        EnableButtons();
        InvalidateCells();
        InvalidateRect(bar_, nullptr, TRUE);
        return;
    case IDC_SHEET_RESET:
        if (session_.RuleStatistics()) {
            model_.ResetStats();
            InvalidateCells();
        }
        return;
    case IDC_SHEET_LEARN:
        if (rules.project.limits().IsAddonLoaded() && AddonEditAllRuleOpenRanges(bar_, rules))
            InvalidateCells();
        return;
    case IDC_SHEET_HELP: AppHelp(AppFrame(), HELP_SPREADSHEET); return;
    default: return;
    }
}

// ---- What other windows call ----

HWND RbGetSpreadsheetWindow(const RuleBlock& block) {
    const SheetEditor* editor = SheetEditor::Of(block);
    return editor ? editor->window() : nullptr;
}

bool SpsheetOpen(RuleBlock& block, int x, int y) {
    if (block.inputs.empty() || block.outputs.empty()) {
        block.project.prompter().Show({MBCAP_ERROR, IDS_RB_NO_VARIABLES, PromptIcon::Error, PromptButtons::Ok, {}});
        return false;
    }
    // The parameters live only until this function returns; the editor's constructor takes the
    // block out of them while the window is being created.
    const SheetEditor::Params params{&block};
    return LayoutCreateMdiChild(LAYOUT_RBEDIT, kSpreadsheetClass,
                                UtLoadString(IDS_SPREADSHEET_TITLE) + " - " + block.name, {x, y},
                                WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN, &params) != nullptr;
}

void SpsheetClose(RuleBlock& block) {
    if (const HWND editor = RbGetSpreadsheetWindow(block))
        DestroyMdiChild(editor);
}

void SpsheetRebuild(RuleBlock& block, bool grown, bool keepView) {
    if (SheetEditor* editor = SheetEditor::Of(block))
        editor->Rebuild(false, grown, keepView);
}

void SpsheetFollowVariables(RuleBlock& block) {
    SheetEditor* editor = SheetEditor::Of(block);
    if (!editor)
        return;
    const SheetGeometry& shown = editor->geometry();
    const int inputs = static_cast<int>(block.inputs.size());
    const int outputs = static_cast<int>(block.outputs.size());
    // The counts are compared before Rebuild replaces the geometry that shown refers to. Going
    // from 2 to 3 inputs asks for a measurement and new child windows. Going from 3 to 2 asks only
    // for the windows, and Rebuild then measures on its own account. With equal counts both are
    // kept.
    editor->Rebuild(false, inputs > shown.inputs || outputs > shown.outputs,
                    inputs == shown.inputs && outputs == shown.outputs);
}

void SpsheetUpdateForLv(const LingVar&, RuleBlock& block, bool termsChanged, bool, int) {
    SheetEditor* editor = SheetEditor::Of(block);
    if (!editor)
        return;
    // New terms can change the columns and the rows. If only the variable itself has changed,
    // repainting the header with its names is enough.
    if (termsChanged)
        editor->Rebuild(true, false, false);
    else
        InvalidateRect(editor->bar(), nullptr, TRUE);
}

void SpsheetRefreshAllValues() {
    for (RuleBlock* block : AppProject().ruleBlocks())
        if (SheetEditor* editor = SheetEditor::Of(*block))
            editor->FetchValues(true);
}

// With the sheet open, its model decides which rows are targets, and only their rules are set.
// Without one there is no selection to go by, so the range goes to all the rules of the block.
void SpsheetSetOpenRange(RuleBlock& block, double low, double high) {
    if (SheetEditor* editor = SheetEditor::Of(block)) {
        editor->SetOpenRange(low, high);
        return;
    }
    for (Rule& rule : block.rules) {
        rule.openLow = low;
        rule.openHigh = high;
    }
}

LRESULT CALLBACK SpsheetWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<SheetEditor>(window, message, wParam, lParam);
}

}  // namespace qv
