/*
 * Shows a rule block as a grid of cells in an MDI child window, lets the user mark cells and edit
 * the rules behind them, and displays debug values while the kernel runs. MatrixEditor is the
 * child: it receives menu, frame and bus messages and hosts a MatrixDialog, which owns the model,
 * the geometry and the controls. User actions change the model first, then SyncControls copies its
 * state to the controls, Relayout recomputes geometry where sizes or axes changed, and the
 * Invalidate methods request painting. Brushes, fonts and basic metrics are shared by the open
 * dialogs.
 */
#include "editors/rules/matrix_editor.h"

#include <algorithm>
#include <map>
#include <memory>

#include "analyzers/time_plot.h"
#include "debug/policy.h"
#include "editors/rules/dos_dialog.h"
#include "editors/rules/matrix.h"
#include "editors/rules/rule_block_dialogs.h"
#include "editors/rules/rule_editors.h"
#include "engine/api/bus_messages.h"
#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/message_loop.h"
#include "platform/win/module.h"
#include "platform/win/picture.h"
#include "resources/ids/commands.h"
#include "resources/ids/common.h"
#include "resources/ids/matrix.h"
#include "resources/ids/messages.h"
#include "resources/ids/objects.h"
#include "resources/ids/rule_blocks.h"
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

constexpr int kBlockGap = 20;
// The output titles stand in a strip this high, directly above the first row of cells.
constexpr int kOutputTitleHeight = 16;
constexpr int kMinimumExtraWidth = 301;       // beyond the left panel
constexpr POINT kKeyboardMenuPoint{-30, 60};  // x from the cells' left edge

// Open editors by the address of their block. WM_CREATE enters an editor and WM_DESTROY removes
// it, so a block must not move in memory while its editor is open. The static is local, so it is
// built on first use.
std::map<const RuleBlock*, MatrixEditor*>& Editors() {
    static std::map<const RuleBlock*, MatrixEditor*> editors;
    return editors;
}

// The shared resources, while a dialog is open.
int openCount = 0;
// Built when openCount rises from 0 to 1 and released when it falls back to 0. The first dialog
// supplies the device context and the controls it is measured from.
std::unique_ptr<MatrixShared> shared;
// TrackPopupMenu runs its own message loop, so other messages still arrive while a rule popup is
// open. This flag, common to the open editors, keeps a second popup and the tips away meanwhile.
bool popupOpen = false;

// White first, then darker by 0x10 in each channel, down to 0x10; black itself is not reached.
constexpr COLORREF kGreys[16] = {
    RGB(0xFF, 0xFF, 0xFF), RGB(0xF0, 0xF0, 0xF0), RGB(0xE0, 0xE0, 0xE0), RGB(0xD0, 0xD0, 0xD0),
    RGB(0xC0, 0xC0, 0xC0), RGB(0xB0, 0xB0, 0xB0), RGB(0xA0, 0xA0, 0xA0), RGB(0x90, 0x90, 0x90),
    RGB(0x80, 0x80, 0x80), RGB(0x70, 0x70, 0x70), RGB(0x60, 0x60, 0x60), RGB(0x50, 0x50, 0x50),
    RGB(0x40, 0x40, 0x40), RGB(0x30, 0x30, 0x30), RGB(0x20, 0x20, 0x20), RGB(0x10, 0x10, 0x10),
};
// Two ramps of sixteen, each from light to dark: greens at 0 to 15, reds at 16 to 31.
constexpr COLORREF kPrisms[32] = {
    RGB(0xCF, 0xFF, 0xCF), RGB(0xBF, 0xFF, 0xBF), RGB(0xAF, 0xFF, 0xAF), RGB(0x9F, 0xFF, 0x9F), RGB(0x8F, 0xFF, 0x8F),
    RGB(0x7F, 0xFF, 0x7F), RGB(0x6F, 0xFF, 0x6F), RGB(0x5F, 0xFF, 0x5F), RGB(0x3C, 0xF0, 0x3C), RGB(0x00, 0xE3, 0x1E),
    RGB(0x00, 0xDC, 0x1B), RGB(0x00, 0xD2, 0x0F), RGB(0x00, 0xD2, 0x00), RGB(0x00, 0xB3, 0x00), RGB(0x00, 0x9B, 0x00),
    RGB(0x00, 0x8A, 0x00), RGB(0xFF, 0xCF, 0xCF), RGB(0xFF, 0xBF, 0xBF), RGB(0xFF, 0xAF, 0xAF), RGB(0xFF, 0x9F, 0x9F),
    RGB(0xFF, 0x8F, 0x8F), RGB(0xFF, 0x7F, 0x7F), RGB(0xFF, 0x6F, 0x6F), RGB(0xFF, 0x5F, 0x5F), RGB(0xF0, 0x3C, 0x3C),
    RGB(0xE3, 0x1E, 0x00), RGB(0xDC, 0x1B, 0x00), RGB(0xD2, 0x0F, 0x00), RGB(0xD2, 0x00, 0x00), RGB(0xB3, 0x00, 0x00),
    RGB(0x9B, 0x00, 0x00), RGB(0x8A, 0x00, 0x00),
};

// The label font. Its face may be one that this system does not have: then the dialog's own face, which is
// scalable, so that the labels can still be rotated.
UniqueFont LabelFont(HDC dc, int escapement) {
    // The escapement is in tenths of a degree, so 900 gives text that runs straight up. Escapement
    // and orientation are kept equal.
    LOGFONTA font{};
    font.lfHeight = 12;
    font.lfEscapement = font.lfOrientation = escapement;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynA(font.lfFaceName, "MS San Serif", LF_FACESIZE);
    UniqueFont made(CreateFontIndirectA(&font));
    TEXTMETRICA metrics{};
    {
        // The metrics describe the font that Windows really chose, not the one asked for, hence
        // the test selection. The inner scope puts the old font back before the new one can be
        // deleted, since a font must not be deleted while it is selected.
        Selected selected(dc, made);
        GetTextMetricsA(dc, &metrics);
    }
    // TrueType and vector faces can be turned by any angle. A raster face falls through to the
    // second attempt, which keeps height and angle and changes only the face name.
    if (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR))
        return made;
    LOGFONTA dialog{};
    GetObjectA(AppFont(), sizeof dialog, &dialog);
    lstrcpynA(font.lfFaceName, dialog.lfFaceName, LF_FACESIZE);
    return UniqueFont(CreateFontIndirectA(&font));
}

// Needs a dialog whose controls already exist, because the row heights are measured from its first
// combo box and label. The result serves later dialogs too, without measuring again.
void CreateShared(HWND dialog) {
    shared = std::make_unique<MatrixShared>();
    ClientDc dc(dialog);
    shared->small = LabelFont(dc, 0);
    shared->rotated = LabelFont(dc, 900);
    shared->grid = SolidPen(RGB(128, 128, 128));
    for (int i = 0; i < 16; ++i)
        shared->grey[i] = SolidBrush(kGreys[i]);
    for (int i = 0; i < 32; ++i)
        shared->prism[i] = SolidBrush(kPrisms[i]);
    MatrixMetrics& m = shared->metrics;
    Selected font(dc, AppFont());
    // The widths of the panel and the labels come from sample texts in the application font, so
    // they grow with that font. Longer variable or term names do not widen them.
    m.panelWidth = TextSize(dc, "longtermName").cx;
    m.labelWidth = TextSize(dc, "longName").cx;
    m.comboHeight = Height(RectInParent(GetDlgItem(dialog, IDC_MATRIX_FIRST_COMBO)));
    m.labelHeight = Height(ClientRect(GetDlgItem(dialog, IDC_MATRIX_FIRST_LABEL)));
    m.hScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    m.vScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
}

// DoS is also the answer for a value outside the enumeration, so exactly one of the three buttons
// is shown pressed.
int PressedValueButton(MatrixValues mode) {
    switch (mode) {
    case MatrixValues::Aggregation: return IDC_MATRIX_AGGREGATION;
    case MatrixValues::Composition: return IDC_MATRIX_COMPOSITION;
    case MatrixValues::Dos: break;
    }
    return IDC_MATRIX_DOS;
}

// The colour of the pen for markPen_, which does not follow the mode by itself: code that changes
// model_.colourMode has to build the pen again, as OnInit, SetLayout and RunEditorCommand do.
// Modes without a case of their own get red.
COLORREF MarkColour(int colourMode) {
    switch (colourMode) {
    case kMatrixTermColour: return RGB(225, 225, 225);
    case kMatrixPrism: return RGB(0, 0, 225);
    default: return RGB(220, 0, 0);
    }
}

// Builds the menu of a popup, item by item.
void AppendItems(HMENU menu, const MatrixPopup& popup, const std::vector<MatrixMenuItem>& items) {
    for (const MatrixMenuItem& item : items) {
        // A text id other than 0 wins over the item's own text.
        const std::string text = item.textId ? UtLoadString(item.textId) : item.text;
        switch (item.kind) {
        case MatrixMenuItem::Separator: AppendMenuA(menu, MF_SEPARATOR, 0, nullptr); break;
        case MatrixMenuItem::Submenu: {
            // The submenu is filled by recursion and then attached. From then on it belongs to its
            // parent, so destroying the top menu in RunPopup destroys the submenus as well.
            const HMENU sub = CreatePopupMenu();
            AppendItems(sub, popup, item.items);
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str());
            break;
        }
        case MatrixMenuItem::Command:
            // The command id is the entry's number shifted by the popup's base. With a base of
            // 1000, entry 7 becomes 1007; RunPopup hands the chosen id back to the same popup for
            // decoding.
            AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(popup.base + item.entry), text.c_str());
            break;
        }
    }
}

}  // namespace

// Valid only between the OnInit of the first dialog and the WM_DESTROY of the last one; outside
// that span there is no object to refer to.
MatrixShared& MatrixResources() {
    return *shared;
}

// Indexes outside the table take the nearest end: -1 gives white and 20 gives the darkest grey,
// entry 15.
COLORREF MatrixGreyColour(int index) {
    return kGreys[std::clamp(index, 0, 15)];
}

// Clamped like the greys, so 40 gives entry 31, the darkest red. A green index that runs past 15
// is not held back, though, and lands among the reds.
COLORREF MatrixPrismColour(int index) {
    return kPrisms[std::clamp(index, 0, 31)];
}

// ---- The dialog ----

MatrixDialog::MatrixDialog(MatrixEditor& editor, RuleBlock& block)
    : Dialog("MATRIX", HELP_MATRIX),
      editor_(editor),
      model_(block, session_, *this, PrefGet(PREF_MATRIXCOLOR)),
      tip_([this](POINT screenPoint) { return TipAt(screenPoint); },
           [](std::string_view text, POINT point) {
               // The tip is put 20 pixels below the given point, so that it does not lie under it.
               FrameShowComment(text, {point.x, point.y + 20});
           },
           FrameHideComment) {}

MatrixDialog::~MatrixDialog() = default;

// The order matters: the shared resources must exist before their metrics are copied, and the
// combo boxes must be filled before Rebuild selects entries in them by index.
bool MatrixDialog::OnInit() {
    if (++openCount == 1)
        CreateShared(window());
    // A copy, because the tool bar flag set next and the later fitting belong to this dialog
    // alone, while the measured sizes are common.
    geometry_.metrics = MatrixResources().metrics;
    geometry_.metrics.toolBar = PrefGet(PREF_TBMATRIX);
    markPen_ = SolidPen(MarkColour(model_.colourMode), 2);
    // Each button finds its status text and its tip by an offset from the first string id. The
    // offsets follow the order of this table, so inserting a button in the middle means
    // renumbering both string ranges as well.
    static const ToolButton kButtons[] = {
        {IDC_MATRIX_SPREADSHEET, "BMP_SPREADSHEET", IDS_MATRIX_FIRST_STATUS + 0, IDS_MATRIX_FIRST_TIP + 0},
        {IDC_MATRIX_OPERATORS, "BMP_OPERATORS", IDS_MATRIX_FIRST_STATUS + 1, IDS_MATRIX_FIRST_TIP + 1},
        {IDC_MATRIX_PREFERENCES, "BMP_PREF", IDS_MATRIX_FIRST_STATUS + 2, IDS_MATRIX_FIRST_TIP + 2},
        {IDC_MATRIX_SWAP, "BMP_MA_CHANGE_MATRIX", IDS_MATRIX_FIRST_STATUS + 3, IDS_MATRIX_FIRST_TIP + 3, true},
        {IDC_MATRIX_GREYSCALE, "BMP_MA_GRAYSCALE", IDS_MATRIX_FIRST_STATUS + 4, IDS_MATRIX_FIRST_TIP + 4, true},
        {IDC_MATRIX_TERMCOLOUR, "BMP_MA_TERMCOLOR", IDS_MATRIX_FIRST_STATUS + 5, IDS_MATRIX_FIRST_TIP + 5},
        {IDC_MATRIX_PRISM, "BMP_MA_PRISMA", IDS_MATRIX_FIRST_STATUS + 6, IDS_MATRIX_FIRST_TIP + 6},
        {IDC_MATRIX_AGGREGATION, "BMP_MA_AGGREGATION", IDS_MATRIX_FIRST_STATUS + 7, IDS_MATRIX_FIRST_TIP + 7, true},
        {IDC_MATRIX_DOS, "BMP_MA_DOS", IDS_MATRIX_FIRST_STATUS + 8, IDS_MATRIX_FIRST_TIP + 8},
        {IDC_MATRIX_COMPOSITION, "BMP_MA_COMPOSITION", IDS_MATRIX_FIRST_STATUS + 9, IDS_MATRIX_FIRST_TIP + 9},
        {IDC_MATRIX_HELP, "BMP_HELP", IDS_MATRIX_FIRST_STATUS + 10, IDS_MATRIX_FIRST_TIP + 10, true},
    };
    toolBar_.Attach(window(), kButtons);
    for (int j = 0; j < model_.outputCount(); ++j)
        SetText(IDC_MATRIX_FIRST_TITLE + j, model_.SlotVariable(kMatrixFirstOutputSlot + j)->name);
    // Without a running kernel there are no values to ask for; the DoS values come from the block
    // itself.
    if (DbgIsRunning())
        FetchValues();
    FillTermCombos();
    UpdateToolBar();
    PlaceControls();
    Rebuild();
    return true;
}

// The position of an entry in a combo box is the index of its term, and the model's selections use
// the same numbers. Entries must therefore stay in the order of the variable's terms.
void MatrixDialog::FillTermCombos() {
    for (int slot = 0; slot < kMatrixSlots; ++slot) {
        const LingVar* variable = model_.SlotVariable(slot);
        const HWND combo = Item(IDC_MATRIX_FIRST_COMBO + slot);
        // Emptied before the test for a variable, so that a slot that lost its variable in a
        // refresh keeps no old terms.
        SendMessageA(combo, CB_RESETCONTENT, 0, 0);
        if (!variable)
            continue;
        SetText(IDC_MATRIX_FIRST_LABEL + slot, variable->name);
        for (const auto& term : variable->terms) {
            const std::string name = TermIsNegative(*term) ? "-" + term->name : term->name;
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
        // Input slots get a blank entry after their terms. With three terms the entries 0 to 2 are
        // terms and entry 3 is the blank one; an output always names a term.
        if (!MatrixModel::IsOutputSlot(slot))
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("   "));
    }
    for (int j = 0; j < model_.outputCount(); ++j)
        SetText(IDC_MATRIX_FIRST_TITLE + j, model_.SlotVariable(kMatrixFirstOutputSlot + j)->name);
}

// The combo boxes and axis buttons as the model has them.
void MatrixDialog::SyncControls() {
    // The model is the source here and the controls follow. CB_SETCURSEL sends no CBN_SELCHANGE,
    // so setting a selection does not come back through OnCommand and change the model again.
    for (int slot = 0; slot < kMatrixSlots; ++slot) {
        const bool exists = model_.SlotExists(slot);
        for (const int id : {IDC_MATRIX_FIRST_COMBO + slot, IDC_MATRIX_FIRST_LABEL + slot,
                             IDC_MATRIX_FIRST_YAXIS + slot, IDC_MATRIX_FIRST_XAXIS + slot})
            Show(id, exists);
        if (!exists)
            continue;
        SendMessageA(Item(IDC_MATRIX_FIRST_COMBO + slot), CB_SETCURSEL, model_.selection(slot), 0);
        Enable(IDC_MATRIX_FIRST_COMBO + slot, model_.ComboEnabled(slot));
        Enable(IDC_MATRIX_FIRST_YAXIS + slot, model_.AxisButtonEnabled(slot, true));
        Enable(IDC_MATRIX_FIRST_XAXIS + slot, model_.AxisButtonEnabled(slot, false));
    }
}

// For a changed set of variables or terms. The lists are refilled first because Rebuild selects by
// index, and the rows are placed again because the number of inputs or outputs may differ.
void MatrixDialog::Reload() {
    FillTermCombos();
    PlaceControls();
    Rebuild();
}

// Enough when the variables are the same and only selections, axes or sizes may have changed.
void MatrixDialog::Rebuild() {
    SyncControls();
    Relayout();
}

// The layout can bring another colour mode and other axes. The pen is therefore rebuilt, and the
// scroll offsets go back to the origin because the old ones were measured in the previous grid.
void MatrixDialog::SetLayout(const MatrixLayout& layout) {
    model_.SetLayout(layout);
    markPen_ = SolidPen(MarkColour(model_.colourMode), 2);
    geometry_.hPos = geometry_.vPos = 0;
    toolBar_.Show(geometry_.metrics.toolBar);
    UpdateToolBar();
    Rebuild();
}

// Runs after changes to the preference, the debug state, the value mode or the colour mode, since
// the buttons depend on all four.
void MatrixDialog::UpdateToolBar() {
    const bool shown = PrefGet(PREF_TBMATRIX);
    toolBar_.Show(shown);
    const bool debugging = DbgIsRunning();
    const bool dos = model_.valueMode == MatrixValues::Dos;
    // A general pass first, then the narrower rules below override it. While the bar is hidden,
    // its buttons are disabled too, so they cannot take the focus. The loop relies on the button
    // ids being consecutive.
    for (int id = IDC_MATRIX_SPREADSHEET; id <= IDC_MATRIX_HELP; ++id)
        Enable(id, shown);
    if (shown) {
        Enable(IDC_MATRIX_OPERATORS, DbgIsOperationAllowed(DBGOP_OFFLINE));
        for (const int id : {IDC_MATRIX_AGGREGATION, IDC_MATRIX_DOS, IDC_MATRIX_COMPOSITION})
            Enable(id, debugging);
        // The palettes apply to DoS values only, and RunEditorCommand refuses them in the other
        // modes as well.
        for (const int id : {IDC_MATRIX_GREYSCALE, IDC_MATRIX_TERMCOLOUR, IDC_MATRIX_PRISM})
            Enable(id, dos);
    }
    // The colour mode is stored as the id of its button, so the two can be compared directly.
    for (int id = IDC_MATRIX_GREYSCALE; id <= IDC_MATRIX_PRISM; ++id)
        toolBar_.SetPressed(id, id == model_.colourMode);
    for (int id = IDC_MATRIX_AGGREGATION; id <= IDC_MATRIX_COMPOSITION; ++id)
        toolBar_.SetPressed(id, id == PressedValueButton(model_.valueMode));
}

// The flag in the metrics must change before anything is placed, since the panel starts 22 pixels
// higher without the tool bar. Relayout skips its own repaint because the whole window, panel
// included, is invalidated right after it.
void MatrixDialog::ToolBarPreferenceChanged() {
    geometry_.metrics.toolBar = PrefGet(PREF_TBMATRIX);
    UpdateToolBar();
    PlaceControls();
    Relayout(false);
    InvalidateRect(window(), nullptr, TRUE);
    UpdateWindow(window());
}

// Lays out the left panel from top to bottom. With the tool bar shown the input group starts at
// 34, so its first label stands at 50. For a label height of 13 and a combo height of 21, the
// combo box covers 67 to 88 and the next row begins at 96.
void MatrixDialog::PlaceControls() {
    // The dialog always fills the client area of the child that hosts it. A change of size here
    // also reaches the WM_SIZE handler.
    PlaceWindow(window(), ClientRect(editor_.window()));
    const MatrixMetrics& m = geometry_.metrics;
    const int W = m.panelWidth;
    const int LH = m.labelHeight;
    const int CH = m.comboHeight;
    const int top = m.toolBar ? 34 : 12;
    constexpr int kAxisButtonWidth = 22;
    auto placeRows = [&](int groupId, int firstSlot, int count, int groupTop) {
        int y = groupTop + 16;
        for (int k = 0; k < count; ++k) {
            const int slot = firstSlot + k;
            PlaceWindow(Item(IDC_MATRIX_FIRST_LABEL + slot), {12, y, 12 + W, y + LH});
            // The height given to a combo box includes its drop-down list, hence eight times the
            // closed height, although the row itself advances by only one.
            PlaceWindow(Item(IDC_MATRIX_FIRST_COMBO + slot), {12, y + LH + 4, 12 + W, y + LH + 4 + CH * 8});
            // The two axis buttons stand side by side: 22 pixels from W + 16, a gap of 4, then 22
            // pixels from W + 42.
            PlaceWindow(Item(IDC_MATRIX_FIRST_YAXIS + slot),
                        {W + 16, y + LH + 4, W + 16 + kAxisButtonWidth, y + LH + 4 + CH});
            PlaceWindow(Item(IDC_MATRIX_FIRST_XAXIS + slot),
                        {W + 42, y + LH + 4, W + 42 + kAxisButtonWidth, y + LH + 4 + CH});
            y += LH + CH + 12;
        }
        PlaceWindow(Item(groupId), {4, groupTop, 4 + W + 68, y});
        return y;
    };
    // The bottom of the input group decides where the output group begins, so the inputs have to
    // be placed first.
    const int inputsEnd = placeRows(IDC_MATRIX_INPUTS, 0, model_.inputCount(), top);
    placeRows(IDC_MATRIX_OUTPUTS, kMatrixFirstOutputSlot, model_.outputCount(), inputsEnd + 8);
}

PixelSize MatrixDialog::ClientSize() const {
    const RECT client = ClientRect(window());
    return {Width(client), Height(client)};
}

// Brings geometry, scroll bars and titles into line with the model, the preferences and the window
// size. Call it after any of these changes. Callers that invalidate the whole window themselves
// pass false.
void MatrixDialog::Relayout(bool repaint) {
    const RECT child = ClientRect(editor_.window());
    geometry_.minCell = PrefGet(PREF_MATRIXMINITEM);
    // The upper limit never falls below the lower one: preferences of 30 for the minimum and 20
    // for the maximum give 30 for both.
    geometry_.maxCell = std::max(PrefGet(PREF_MATRIXMAXITEM), geometry_.minCell);
    geometry_.frame = {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME), GetSystemMetrics(SM_CYCAPTION)};
    // Fit comes before the scroll bars because they take their ranges and positions from its
    // result.
    geometry_.Fit(model_, {Width(child), Height(child)});
    const MatrixMetrics& m = geometry_.metrics;
    const int X0 = m.left();
    const int Y0 = m.top();
    const HWND hBar = Item(IDC_MATRIX_HSCROLL);
    const HWND vBar = Item(IDC_MATRIX_VSCROLL);
    // The page size stays 0, so the thumb can travel over the whole range and the largest position
    // equals nMax.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS | SIF_PAGE, 0, 0, 0, 0, 0};
    info.nMax = geometry_.hRange;
    info.nPos = geometry_.hPos;
    SetScrollInfo(hBar, SB_CTL, &info, TRUE);
    info.nMax = geometry_.vRange;
    info.nPos = geometry_.vPos;
    SetScrollInfo(vBar, SB_CTL, &info, TRUE);
    ShowWindow(hBar, geometry_.hRange > 0 ? SW_SHOW : SW_HIDE);
    if (geometry_.hRange > 0)
        PlaceWindow(hBar, {X0, Height(child) - m.hScrollHeight, Width(child), Height(child)});
    ShowWindow(vBar, geometry_.vRange > 0 ? SW_SHOW : SW_HIDE);
    // The vertical bar ends above the horizontal one when both are shown, which keeps them from
    // overlapping in the corner.
    if (geometry_.vRange > 0)
        PlaceWindow(vBar, {Width(child) - m.vScrollWidth, Y0, Width(child),
                           Height(child) - (geometry_.hRange > 0 ? m.hScrollHeight : 0)});
    PlaceOutputTitles();
    if (repaint)
        InvalidateArea(Area::All);
}

// The titles are child windows, so they have to be moved when the grid scrolls sideways. They
// appear only when both axes are inputs and there are several outputs, with one block for each
// output.
void MatrixDialog::PlaceOutputTitles() {
    const int X0 = geometry_.metrics.left();
    const int Y0 = geometry_.metrics.top();
    const bool titles = model_.axes() == MatrixAxes::Inputs && model_.outputCount() > 1;
    for (int j = 0; j < kMatrixOutputSlots; ++j) {
        const HWND title = Item(IDC_MATRIX_FIRST_TITLE + j);
        const int left = X0 + j * geometry_.blockPitch - geometry_.hPos;
        // The part of the block not scrolled behind the left edge. With X0 200, a block width of
        // 150, a pitch of 170 and hPos 60, block 0 starts at 140, so 90 pixels remain and its
        // title spans 200 to 290. At hPos 140 only 10 remain and the title is hidden.
        const int visible = geometry_.blockWidth - std::max(0, X0 - left);
        if (!titles || j >= model_.outputCount() || visible <= 18) {
            ShowWindow(title, SW_HIDE);
            continue;
        }
        const int x = std::max(X0, left);
        PlaceWindow(title,
                    {x, Y0 - kOutputTitleHeight, x + visible, Y0 - kOutputTitleHeight + geometry_.metrics.labelHeight});
        ShowWindow(title, SW_SHOW);
    }
}

// ---- Invalidation ----

void MatrixDialog::InvalidateArea(Area area, bool currentBlockOnly) const {
    // The header strip, the row labels and the blocks are invalidated as separate rectangles, so
    // scrolling in one direction leaves the fixed strip of the other alone. The left panel is in
    // none of them. currentBlockOnly narrows the blocks rectangle only.
    const RECT client = ClientRect(window());
    const MatrixMetrics& m = geometry_.metrics;
    const int X0 = m.left();
    const int Y0 = m.top();
    if (area == Area::All || area == Area::HeaderAndBlocks) {
        const RECT header{X0, Y0 - kOutputTitleHeight, client.right, Y0};
        InvalidateRect(window(), &header, TRUE);
    }
    if (area == Area::All || area == Area::LabelsAndBlocks) {
        const RECT labels{m.panelWidth + 80, Y0 - kOutputTitleHeight, m.panelWidth + 92 + m.labelWidth, client.bottom};
        InvalidateRect(window(), &labels, TRUE);
    }
    RECT blocks{X0, Y0, client.right, client.bottom};
    if (currentBlockOnly) {
        // Held at X0, so that a block partly scrolled away does not reach into the labels and the
        // panel.
        blocks.left = std::max(X0, geometry_.BlockLeft(model_, model_.currentOutput) - geometry_.hPos);
        blocks.right = blocks.left + geometry_.blockPitch;
    }
    InvalidateRect(window(), &blocks, TRUE);
}

// Works on the block of the current output, whatever block the caller had in mind. When a click
// changes the current output, its handler therefore invalidates all the blocks too.
void MatrixDialog::InvalidateRow(int row) const {
    const int X0 = geometry_.metrics.left();
    const int Y0 = geometry_.metrics.top();
    const int left = std::max(X0, geometry_.BlockLeft(model_, model_.currentOutput) - geometry_.hPos);
    const int top = std::max(Y0, Y0 + row * geometry_.cellSize - geometry_.vPos);
    // The extra pixel takes in the grid line that closes the row.
    const RECT rect{left, top, left + geometry_.blockWidth + 1, top + geometry_.cellSize + 1};
    InvalidateRect(window(), &rect, FALSE);
}

// Covers the full block height from the top of the cells, which is enough at any vertical scroll
// position.
void MatrixDialog::InvalidateColumn(int column) const {
    const int X0 = geometry_.metrics.left();
    const int Y0 = geometry_.metrics.top();
    const int left =
        std::max(X0, geometry_.BlockLeft(model_, model_.currentOutput) + column * geometry_.cellSize - geometry_.hPos);
    const RECT rect{left, Y0, left + geometry_.cellSize + 1, Y0 + geometry_.blockHeight + 1};
    InvalidateRect(window(), &rect, FALSE);
}

// Indexes at or beyond the number of terms are the don't-care cells. With three terms on the x
// axis, columns 0 to 2 are terms and column 3 is don't-care, so a change there repaints the whole
// row; in the corner it repaints the block.
void MatrixDialog::InvalidateCell(const MatrixModel::Cell& cell) const {
    const bool dcColumn = cell.column >= model_.xTerms();
    const bool dcRow = cell.row >= model_.yTerms();
    // The rules of the don't-care cells draw bars across the block.
    if (dcColumn && dcRow)
        InvalidateArea(Area::Blocks, true);
    else if (dcColumn)
        InvalidateRow(cell.row);
    else if (dcRow)
        InvalidateColumn(cell.column);
    else if (const MatrixCellPlace place = geometry_.CellPlace(model_, cell.block, cell.column, cell.row, ClientSize());
             place.cut != MatrixCut::Hidden) {
        const RECT rect{place.box.left, place.box.top, place.box.right, place.box.bottom};
        InvalidateRect(window(), &rect, FALSE);
    }
}

void MatrixDialog::InvalidateCells(const std::vector<MatrixModel::Cell>& cells) const {
    for (const MatrixModel::Cell& cell : cells)
        InvalidateCell(cell);
}

// ---- Values from the debug kernel ----

void MatrixDialog::FetchValues() {
    // A block without rules has no values to request.
    if (!model_.block().rules.empty())
        RuleTabFetchAllValues(model_.block());
}

// The stale_ member decides whether an arriving value calls for a new fetch. The rule values are
// fetched in DoS mode too, but the cells then show nothing that depends on them, so no repaint
// follows.
void MatrixDialog::ValueArrived(bool fromTargetInput) {
    if (!stale_.ValueArrived(fromTargetInput))
        return;
    FetchValues();
    if (model_.valueMode != MatrixValues::Dos)
        InvalidateArea(Area::Blocks);
}

// Passes one changed rule to the running engine. The rule's values are requested last, after the
// command and the end of the change have been sent, because the new DoS can alter them.
void MatrixDialog::SendDos(int rule, double dos) {
    RuleBlock& block = model_.block();
    Engine().SendCommand(window(), EditRuleCommand{EDITRULE_DOS, block.number, rule, dos});
    Engine().EndChange(window());
    TplotUpdateRuleCells(block);
    RuleTabFetchRuleValues(block, rule);
}

void MatrixDialog::ReloadBlock() {
    // Only the low 16 bits of the block's number travel in the message.
    Engine().DBGControlSendMessage(DBGM_RELOADRB, window(), static_cast<uintptr_t>(model_.block().number & 0xFFFF), 0);
}

// ---- Commands ----

void MatrixDialog::RunEditorCommand(int command) {
    // Reached from the tool bar, from the child's menu and from the end of a debug run. The
    // conditions are tested here again because the last two do not pass through the buttons.
    RuleBlock& block = model_.block();
    switch (command) {
    case IDC_MATRIX_SPREADSHEET:
        // This editor goes, so the switch runs in the child's own handler.
        PostMessageA(editor_.window(), WM_COMMAND, IDM_MXSPREADSHEET, 0);
        return;
    case IDC_MATRIX_OPERATORS:
        // The page opens with or without a running kernel; only fetching depends on it. Changed
        // operators change the results of the rules, so the values on display are then out of
        // date.
        if (RbShowProperties(window(), block, RbPage::Operators, RbOpener::Matrix) && DbgIsRunning()) {
            FetchValues();
            if (model_.valueMode != MatrixValues::Dos)
                InvalidateArea(Area::Blocks);
        }
        return;
    case IDC_MATRIX_PREFERENCES: PrefShowSheet(window(), PREFPAGE_MATRIX); return;
    case IDC_MATRIX_SWAP:
        model_.SwapAxes();
        SyncControls();
        Relayout();
        return;
    case IDC_MATRIX_GREYSCALE:
    case IDC_MATRIX_TERMCOLOUR:
    case IDC_MATRIX_PRISM:
        // Colours are chosen for the DoS values only.
        if (model_.valueMode != MatrixValues::Dos)
            return;
        model_.SetColourMode(command);
        markPen_ = SolidPen(MarkColour(model_.colourMode), 2);
        UpdateToolBar();
        InvalidateArea(Area::All);
        // The output combo boxes are drawn by the dialog in WM_DRAWITEM and lie in the left panel,
        // which InvalidateArea does not reach, so they are repainted separately.
        for (int j = 0; j < model_.outputCount(); ++j)
            InvalidateRect(Item(IDC_MATRIX_FIRST_OUTPUT_COMBO + j), nullptr, TRUE);
        return;
    case IDC_MATRIX_AGGREGATION:
    case IDC_MATRIX_DOS:
    case IDC_MATRIX_COMPOSITION: {
        const MatrixValues mode = command == IDC_MATRIX_AGGREGATION   ? MatrixValues::Aggregation
                                  : command == IDC_MATRIX_COMPOSITION ? MatrixValues::Composition
                                                                      : MatrixValues::Dos;
        // DoS passes without a kernel, which lets the end of a debug run switch back to it.
        if (mode != MatrixValues::Dos && !DbgIsRunning())
            return;
        // Choosing the mode that is already set changes nothing and causes no repaint.
        if (model_.SetValueMode(mode)) {
            UpdateToolBar();
            InvalidateArea(Area::Blocks);
            for (int j = 0; j < model_.outputCount(); ++j)
                InvalidateRect(Item(IDC_MATRIX_FIRST_OUTPUT_COMBO + j), nullptr, TRUE);
        }
        return;
    }
    case IDC_MATRIX_HELP: AppHelp(AppFrame(), HELP_MATRIX); return;
    default: return;
    }
}

// Gives the variable of the pressed button the x or y axis. The model may refuse, and then nothing
// moves. On success the scroll offsets restart at 0, since they belonged to a grid with other rows
// or columns.
void MatrixDialog::AxisCommand(int id, bool yAxis, bool force) {
    const int slot = id - (yAxis ? IDC_MATRIX_FIRST_YAXIS : IDC_MATRIX_FIRST_XAXIS);
    // Read before the model changes, because afterwards the old axis can no longer be asked for.
    const int oldSlot = yAxis ? model_.ySlot() : model_.xSlot();
    if (!(yAxis ? model_.SetYAxis(slot, force) : model_.SetXAxis(slot, force)))
        return;
    geometry_.hPos = geometry_.vPos = 0;
    SyncControls();
    // The button just pressed may now be disabled, and a disabled control must not keep the focus.
    // It moves to the button of the variable that had the axis before, provided SyncControls has
    // enabled that one.
    const HWND focus = Item((yAxis ? IDC_MATRIX_FIRST_YAXIS : IDC_MATRIX_FIRST_XAXIS) + oldSlot);
    if (IsWindowEnabled(focus))
        SetFocus(focus);
    Relayout();
}

// Terms count from 1 here, unlike combo entries: entry 0 gives term 1 and entry 2 gives term 3.
// Without a selection the first term is taken.
int MatrixDialog::SelectedOutputTerm() const {
    const LRESULT entry = SendMessageA(Item(IDC_MATRIX_FIRST_OUTPUT_COMBO + model_.currentOutput), CB_GETCURSEL, 0, 0);
    return entry == CB_ERR ? 1 : static_cast<int>(entry) + 1;
}

// Controls are told apart by id ranges, and the slot or output is the distance from the first id
// of the range. The ids within a range must therefore be consecutive.
bool MatrixDialog::OnCommand(int id, int notification) {
    if (id >= IDC_MATRIX_SPREADSHEET && id <= IDC_MATRIX_HELP) {
        RunEditorCommand(id);
        return true;
    }
    if (id >= IDC_MATRIX_FIRST_COMBO && id < IDC_MATRIX_FIRST_OUTPUT_COMBO) {
        if (notification == CBN_SELCHANGE) {
            model_.Select(id - IDC_MATRIX_FIRST_COMBO, static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0)));
            InvalidateArea(Area::Blocks);
        }
        return true;
    }
    if (id >= IDC_MATRIX_FIRST_OUTPUT_COMBO && id < IDC_MATRIX_FIRST_OUTPUT_COMBO + kMatrixOutputSlots) {
        if (notification == CBN_SELCHANGE) {
            const int output = id - IDC_MATRIX_FIRST_OUTPUT_COMBO;
            // Choosing an output term marks cells, whereas choosing an input term only changes the
            // selection. The marking may move other selections, so the controls are synchronised
            // afterwards.
            model_.MarkByOutputTerm(output, static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0)));
            SyncControls();
            InvalidateArea(Area::Blocks);
        }
        return true;
    }
    if (id >= IDC_MATRIX_FIRST_YAXIS && id < IDC_MATRIX_FIRST_YAXIS + kMatrixSlots) {
        // BN_CLICKED is 0, so a notification with another code, such as the double click of an
        // owner-drawn button, forces the axis.
        AxisCommand(id, true, notification != 0 && notification != BN_CLICKED);
        return true;
    }
    if (id >= IDC_MATRIX_FIRST_XAXIS && id < IDC_MATRIX_FIRST_XAXIS + kMatrixSlots) {
        AxisCommand(id, false, notification != 0 && notification != BN_CLICKED);
        return true;
    }
    return Dialog::OnCommand(id, notification);
}

// ---- Mouse ----

void MatrixDialog::OnButtonDown(POINT point, WPARAM keys) {
    // A click outside the cells matters only with Shift: it is passed to the child in the child's
    // coordinates, as the button-up message that opens the menu there.
    const auto hit = geometry_.HitTest(model_, {point.x, point.y});
    if (!hit) {
        if (keys & MK_SHIFT)
            SendMessageA(editor_.window(), WM_LBUTTONUP, keys, ToLParam(MapPoint(window(), editor_.window(), point)));
        return;
    }
    // The cursor before the click is one corner of a Shift rectangle, and its old cell has to be
    // repainted at the end.
    const int fromColumn = model_.cursorColumn;
    const int fromRow = model_.cursorRow;
    const bool sameBlock = hit->block == model_.currentOutput;
    std::vector<MatrixModel::Cell> changed;
    // Marks live in one block only. They survive a click only with Ctrl in the same block;
    // otherwise they are cleared, and the cleared cells join the list to repaint.
    if (!sameBlock || !(keys & MK_CONTROL))
        changed = model_.ClearMarks();
    // Comes before the marking, because the lambda below works on the current output, which must
    // be the clicked block by then.
    model_.MoveCursor(hit->block, hit->column, hit->row);
    auto mark = [&](int column, int row, bool on) {
        if (model_.SetMark(model_.currentOutput, column, row, on))
            changed.push_back({model_.currentOutput, column, row});
    };
    // From a cursor at column 1, row 1, a Shift click at column 3, row 2 marks six cells. The
    // cursor then returns to column 1, row 1, so the next Shift click spans from the same corner.
    // With Ctrl as well, the rectangle is added to the existing marks.
    if ((keys & MK_SHIFT) && sameBlock) {
        // The rectangle from the cell before, which stays the cursor.
        for (int column = std::min(fromColumn, hit->column); column <= std::max(fromColumn, hit->column); ++column)
            for (int row = std::min(fromRow, hit->row); row <= std::max(fromRow, hit->row); ++row)
                mark(column, row, true);
        model_.MoveCursor(hit->block, fromColumn, fromRow);
    } else if ((keys & MK_CONTROL) && !(keys & MK_SHIFT)) {
        // Ctrl alone turns the mark of one cell over and leaves the others in this block as they
        // are.
        mark(hit->column, hit->row, !model_.IsMarked(model_.currentOutput, hit->column, hit->row));
    } else {
        mark(hit->column, hit->row, true);
    }
    // With inputs on both axes, the output combo box follows the best rule of the cell. A term of
    // 0 means that there is none, and then the old selection stays. Terms count from 1 and
    // selections from 0.
    if (model_.axes() == MatrixAxes::Inputs && !(keys & MK_SHIFT))
        if (const MatrixBest best = model_.BestRule(model_.currentOutput, model_.cursorColumn, model_.cursorRow);
            best.term > 0)
            model_.Select(kMatrixFirstOutputSlot + model_.currentOutput, best.term - 1);
    SyncControls();
    // A new current output affects more than the clicked cells, so all the blocks are repainted.
    if (!sameBlock)
        InvalidateArea(Area::Blocks);
    InvalidateCells(changed);
    InvalidateCell({model_.currentOutput, fromColumn, fromRow});
    InvalidateCell({model_.currentOutput, model_.cursorColumn, model_.cursorRow});
}

// Windows sends an ordinary button-down before the double click, so OnButtonDown has already set
// the cursor, the mark and, with two input axes, the term of the best rule. The toggle then works
// on that term, or on the one left in the combo box if the cell had no rule.
void MatrixDialog::OnDoubleClick(POINT point) {
    const auto hit = geometry_.HitTest(model_, {point.x, point.y});
    if (!hit || !DbgIsOperationAllowed(DBGOP_EDITRULES, DBGMODE_NONE, true))
        return;
    model_.MoveCursor(hit->block, hit->column, hit->row);
    const int term = SelectedOutputTerm();
    model_.ToggleRule(hit->block, hit->column, hit->row, term);
    SyncControls();
    // With two input axes a rule shows in the block of its own output only; with an output on an
    // axis, all the blocks are repainted.
    InvalidateArea(Area::Blocks, model_.axes() == MatrixAxes::Inputs);
}

void MatrixDialog::OnRightDown(POINT point, WPARAM wParam) {
    if (popupOpen)
        return;
    const auto hit = geometry_.HitTest(model_, {point.x, point.y});
    // Taken before RightClickAt, which may move the cursor and change the current output.
    const int fromColumn = model_.cursorColumn;
    const int fromRow = model_.cursorRow;
    const int fromBlock = model_.currentOutput;
    if (hit && model_.RightClickAt(hit->block, hit->column, hit->row)) {
        if (fromBlock != model_.currentOutput)
            InvalidateArea(Area::Blocks);
        InvalidateCell({fromBlock, fromColumn, fromRow});
        InvalidateCell({model_.currentOutput, model_.cursorColumn, model_.cursorRow});
        SyncControls();
        // The popup blocks the normal flow, so the new cursor and marks are painted before it
        // opens.
        UpdateWindow(window());
        // Tested after the cursor has moved: where editing is not allowed, the click still selects
        // the cell and only the popup is left out.
        if (DbgIsOperationAllowed(DBGOP_EDITRULES, DBGMODE_NONE, true))
            RunPopup(model_.PopupForCursor(), point);
        return;
    }
    if (hit) {
        InvalidateArea(Area::Blocks);
        SyncControls();
    }
    // Clicks that get no rule popup open the general menu of the child, which expects the point in
    // its own coordinates.
    SendMessageA(editor_.window(), WM_RBUTTONUP, wParam, ToLParam(MapPoint(window(), editor_.window(), point)));
}

// Runs a rule popup to its end: build the menu, wait for the choice, turn it into an action, ask
// for a DoS if the action wants one, and apply the result to the marked cells.
void MatrixDialog::RunPopup(const MatrixPopup& popup, POINT point) {
    tip_.Cancel();
    const HMENU menu = CreatePopupMenu();
    AppendItems(menu, popup, popup.items);
    const POINT screen = ToScreen(window(), {point.x + 5, point.y + 5});
    popupOpen = true;
    // The choice comes back here, so that no id of a large popup can be taken for one of the dialog's buttons.
    const int command = static_cast<int>(
        TrackPopupMenu(menu, TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, screen.x, screen.y, 0, window(), nullptr));
    DestroyMenu(menu);
    popupOpen = false;
    // Closing the menu without a choice returns 0. Whatever the popup does not accept as its own
    // ends here, before the model is touched.
    if (!popup.Accepts(command))
        return;
    MatrixPopupAction action = model_.ActionOf(popup, command, SelectedOutputTerm());
    if (action.askDos) {
        POINT mouse{};
        GetCursorPos(&mouse);
        double dos = action.dialogStart;
        // The dialog opens at the mouse with the action's start value and writes the answer into
        // dos. Cancelling it leaves the rules unchanged.
        if (!DosDlgShow(window(), dos, &mouse))
            return;
        action.value = dos;
    }
    model_.ApplyToMarked(action.value, action.deleteAll, action.allTerms, action.term);
    SyncControls();
    InvalidateArea(Area::Blocks, model_.axes() == MatrixAxes::Inputs);
}

void MatrixDialog::OnScroll(bool horizontal, int code, int thumb) {
    // The grid does not follow the thumb while it is dragged; it moves once, when the thumb is
    // released.
    if (code == SB_THUMBTRACK)
        return;
    // A page is one block sideways, but the height of the window vertically. A single line is one
    // cell in both directions.
    const int page = horizontal ? geometry_.blockPitch : Height(ClientRect(editor_.window()));
    // A reference, so that the code below serves both directions and writes back to the right
    // offset.
    int& position = horizontal ? geometry_.hPos : geometry_.vPos;
    const std::optional<int> next =
        ScrollStep(code, thumb, position, geometry_.cellSize, page, horizontal ? geometry_.hRange : geometry_.vRange);
    // Empty for codes that do not move the bar. A step that ends where it began, as at either end
    // of the range, causes no repaint.
    if (!next || *next == position)
        return;
    position = *next;
    SetScrollPos(Item(horizontal ? IDC_MATRIX_HSCROLL : IDC_MATRIX_VSCROLL), SB_CTL, position, TRUE);
    if (horizontal) {
        // Sideways scrolling takes the titles and the column header along and leaves the row
        // labels; vertical scrolling does the reverse.
        PlaceOutputTitles();
        InvalidateArea(Area::HeaderAndBlocks);
    } else {
        InvalidateArea(Area::LabelsAndBlocks);
    }
}

// Gives the tip for a screen position, or nothing. It needs the program's frame to be active, this
// child to be the active one and no popup to be open, so a window in the background shows no tip.
std::optional<std::string> MatrixDialog::TipAt(POINT screenPoint) const {
    if (popupOpen || GetActiveWindow() != AppFrame() || ActiveMdiChild(AppMdiClient()) != editor_.window())
        return std::nullopt;
    const POINT point = ToClient(window(), screenPoint);
    const auto hit = geometry_.HitTest(model_, {point.x, point.y});
    if (!hit)
        return std::nullopt;
    const std::string text = PrefGet(PREF_MATRIXSUPER) ? model_.CoveringText(hit->block, hit->column, hit->row)
                                                       : model_.TipText(hit->block, hit->column, hit->row);
    if (text.empty())
        return std::nullopt;
    return text;
}

void MatrixDialog::DrawAxisButton(const DRAWITEMSTRUCT& item) const {
    // The y axis ids lie below the x axis ids, so one comparison tells the two kinds of button
    // apart.
    const bool y = item.CtlID < IDC_MATRIX_FIRST_XAXIS;
    const bool disabled = item.itemState & ODS_DISABLED;
    RECT rect = item.rcItem;
    DrawFrameControl(item.hDC, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0));
    // Up to four pictures, for two directions in normal and grey. Each is loaded when first needed
    // and then kept for all the dialogs.
    static std::map<std::string, UniqueBitmap> pictures;
    const std::string name = std::string(y ? "BMP_MA_LEFT" : "BMP_MA_DOWN") + (disabled ? "_GRAY" : "");
    auto& picture = pictures[name];
    if (!picture)
        picture = UtLoadBitmap(name.c_str());
    DrawPictureCentred(item.hDC, picture.get(), rect);
    if (item.itemState & ODS_FOCUS) {
        InflateRect(&rect, -3, -3);
        DrawFocusRect(item.hDC, &rect);
    }
}

// An empty result hands the message on to the default handling.
std::optional<LRESULT> MatrixDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        tip_.Cancel();
        // Counterpart of the count in OnInit. The last dialog to go releases the shared fonts,
        // pens and brushes, so nothing may paint with them after this point.
        if (--openCount == 0)
            shared.reset();
        return std::nullopt;
    case WM_PAINT: Paint(); return 1;
    case WM_ERASEBKGND: return 1;  // the paint fills the whole update area
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // The tool bar looks at the item first and says whether it was one of its own; the combo
        // boxes and the axis buttons follow.
        if (toolBar_.DrawItem(item))
            return TRUE;
        if (item.CtlType == ODT_COMBOBOX) {
            DrawComboItem(item);
            return TRUE;
        }
        if (item.CtlID >= IDC_MATRIX_FIRST_YAXIS && item.CtlID < IDC_MATRIX_FIRST_XAXIS + kMatrixSlots) {
            DrawAxisButton(item);
            return TRUE;
        }
        return std::nullopt;
    }
    case WM_MEASUREITEM: MeasureComboItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return TRUE;
    case WM_LBUTTONDOWN: OnButtonDown(PointFrom(lParam), wParam); return 0;
    case WM_LBUTTONDBLCLK: OnDoubleClick(PointFrom(lParam)); return 0;
    case WM_RBUTTONDOWN: OnRightDown(PointFrom(lParam), wParam); return 0;
    case WM_MOUSEMOVE:
        // Moving over a child that is not active does not start the hover timer.
        if (ActiveMdiChild(AppMdiClient()) == editor_.window())
            tip_.Arm(window());
        return 0;
    case WM_TIMER:
        if (wParam == HoverTip::kTimerId) {
            tip_.OnTimer();
            return 0;
        }
        return std::nullopt;
    case WM_HSCROLL: OnScroll(true, LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_VSCROLL: OnScroll(false, LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_SIZE:
        // Placing controls can cause further size messages, and the flag stops them from starting
        // the layout again. Before the first dialog is initialised there are no shared resources
        // and nothing to lay out.
        if (!sizing_ && shared) {
            sizing_ = true;
            Relayout(false);
            InvalidateRect(window(), nullptr, FALSE);
            sizing_ = false;
        }
        return 0;
    default: return std::nullopt;
    }
}

// Applies the conditions of UpdateToolBar to the menu, with one difference: the menu commands stay
// usable while the tool bar is hidden.
void MatrixDialog::UpdatePopupMenu(HMENU menu) const {
    const bool debugging = DbgIsRunning();
    const bool dos = model_.valueMode == MatrixValues::Dos;
    auto set = [menu](int command, bool enabled, bool checked) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(menu, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    };
    set(IDM_MXAGGREGATION, debugging, model_.valueMode == MatrixValues::Aggregation);
    set(IDM_MXDOS, debugging, dos);
    set(IDM_MXCOMPOSITION, debugging, model_.valueMode == MatrixValues::Composition);
    set(IDM_MXGREYSCALE, dos, model_.colourMode == kMatrixGreyScale);
    set(IDM_MXTERMCOLOUR, dos, model_.colourMode == kMatrixTermColour);
    set(IDM_MXPRISM, dos, model_.colourMode == kMatrixPrism);
    EnableMenuItem(menu, IDM_MXOPERATORS,
                   MF_BYCOMMAND | (DbgIsOperationAllowed(DBGOP_OFFLINE) ? MF_ENABLED : MF_GRAYED));
}

// ---- The MDI child ----

MatrixEditor::MatrixEditor(const Params& params) : block_(params.block), dialog_(*this, *params.block) {}

MatrixEditor::~MatrixEditor() = default;

// Null when the block has no open matrix editor; callers rely on that to tell whether there is
// anything to do.
MatrixEditor* MatrixEditor::Of(const RuleBlock& block) {
    const auto found = Editors().find(&block);
    return found == Editors().end() ? nullptr : found->second;
}

HWND MatrixEditor::FirstControl() const {
    return GetDlgItem(const_cast<MatrixEditor*>(this)->dialog_.window(), IDC_MATRIX_SPREADSHEET);
}

void MatrixEditor::ShowMenu(POINT point) {
    const HMENU menu = MenuGetPopup(POPUP_MATRIX);
    // The menu's states are set each time just before it is shown, so they need no update when the
    // debug state or a mode changes.
    dialog_.UpdatePopupMenu(menu);
    dialog_.CancelTip();
    MenuTrackPopup(window(), menu, point);
}

// Opens the window at the size its grid needs, if the MDI area allows. With frames of 4, scroll
// bars of 17 and an area of 1000 by 700, a need of 1200 by 690 gives a width of 967. The height
// grows to 707, is too large as well and becomes 667, and the width ends at 984.
void MatrixEditor::InitialPlacement() {
    const MatrixGeometry& g = dialog_.geometry();
    const MatrixModel& model = dialog_.model();
    const RECT area = ClientRect(AppMdiClient());
    int x = 30;
    int y = 30;
    int width = g.NeededWidth(model, MatrixNeed::Opening);
    int height = g.NeededHeight(model, MatrixNeed::Opening);
    if (width > Width(area)) {
        x = 0;
        width = Width(area) - 4 * GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXVSCROLL);
        // A grid cut off in width needs a horizontal scroll bar. Its height is added before the
        // height is tested, so that it counts there.
        height += GetSystemMetrics(SM_CYHSCROLL);
    }
    if (height > Height(area)) {
        y = 0;
        height = Height(area) - 4 * GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYHSCROLL);
        width += GetSystemMetrics(SM_CXVSCROLL);
    }
    // The lower limits come last and win, even if the window then exceeds the area.
    width = std::max(width, g.metrics.panelWidth + kMinimumExtraWidth);
    height = std::max(height, g.NeededHeight(model, MatrixNeed::Minimum));
    MoveWindow(window(), x, y, width, height, TRUE);
}

// Handles the messages for which the child logged on in WM_CREATE, and returns false for others so
// that they get the default handling.
bool MatrixEditor::OnBusMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case DBGM_CRISPVALUE:
    case DBGM_FUZZYVALUES: {
        // The parameter points to the id of the variable concerned; a null pointer counts as id 0.
        const LvId id = lParam ? *reinterpret_cast<const LvId*>(lParam) : 0;
        const auto isInput = [&] {
            for (const LingVar* input : AppProject().inputs())
                if (input->id == id)
                    return true;
            return false;
        };
        // The flag is set only when values may not come from the PC and the variable is an input
        // of the project. The inputs are searched only in that first case.
        dialog_.ValueArrived(!DbgIsOperationAllowed(DBGOP_PCVALUES) && isInput());
        return true;
    }
    case DBGM_KBLOADED:
        dialog_.KernelChanged();
        dialog_.UpdateToolBar();
        return true;
    case DBGM_ENDRUN:
        // Aggregation and composition values need a running kernel, so the display returns to DoS
        // when the run ends.
        if (dialog_.model().valueMode != MatrixValues::Dos)
            dialog_.RunEditorCommand(IDC_MATRIX_DOS);
        dialog_.UpdateToolBar();
        return true;
    case DBGM_SETCRISP:
    case DBGM_SETTERMPOINTS:
    case DBGM_SETINFERENCE:
    case DBGM_SETFUZZY: dialog_.KernelChanged(); return true;
    case DBGM_MODECHANGED: dialog_.UpdateToolBar(); return true;
    default: return false;
    }
}

LRESULT MatrixEditor::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // The block is registered before the dialog is hosted, so the editor can already be found by
    // its block. InitialPlacement needs the dialog's geometry and therefore follows Host, and the
    // final Rebuild fits the grid to the size the window ended up with.
    case WM_CREATE:
        Editors()[block_] = this;
        block_->openEditor = RuleEditor::Matrix;
        Engine().DBGControlLogonWindow(window(), 0);
        Host(dialog_);
        // When a saved layout is being applied or the frame is arranging its windows, the place is
        // set from outside and must not be overwritten.
        if (!(PrefGet(PREF_SAVEWINCONFIG) && LayoutIsApplying()) && !FrameIsArranging())
            InitialPlacement();
        dialog_.Rebuild();
        return 0;
    case WM_DESTROY:
        dialog_.CancelTip();
        Engine().DBGControlLogoffWindow(window());
        // Cleared only while it still names this kind of editor, so that an entry made for another
        // one is kept.
        if (block_->openEditor == RuleEditor::Matrix)
            block_->openEditor = RuleEditor::None;
        Editors().erase(block_);
        break;
    case WM_GETMINMAXINFO: {
        const LRESULT result = Default(message, wParam, lParam);
        // This comes before WM_CREATE, while the dialog does not exist yet.
        if (dialog_.window() && shared) {
            auto& info = *reinterpret_cast<MINMAXINFO*>(lParam);
            info.ptMinTrackSize = {dialog_.geometry().metrics.panelWidth + kMinimumExtraWidth,
                                   dialog_.geometry().NeededHeight(dialog_.model(), MatrixNeed::Minimum)};
        }
        return result;
    }
    case WM_COMMAND: {
        const int command = LOWORD(wParam);
        if (command == IDM_HELPWINDOW) {
            AppHelp(AppFrame(), HELP_MATRIX);
        } else if (command == IDM_CONTEXTMENU) {
            ShowMenu({dialog_.geometry().metrics.left() + kKeyboardMenuPoint.x, kKeyboardMenuPoint.y});
        } else if (command == IDM_MXSPREADSHEET) {
            // Closing destroys this window, so the block is held in a local reference and no
            // member is used after the call.
            RuleBlock& block = *block_;
            MatrixClose(block);
            RbOpenSpreadsheetEditor(block);
        } else if (command > IDM_MXSPREADSHEET && command <= IDM_MXCOMPOSITION) {
            // The menu ids and the button ids run in the same order, so the distance from the
            // spreadsheet command carries over from one to the other. A new command has to be
            // inserted at the same place in both ranges.
            dialog_.RunEditorCommand(IDC_MATRIX_SPREADSHEET + command - IDM_MXSPREADSHEET);
        }
        return 0;
    }
    case WM_LBUTTONUP:
        // A plain click does nothing here; with Shift it opens the menu, as a click of the right
        // button does.
        if (wParam & MK_SHIFT)
            ShowMenu(PointFrom(lParam));
        return 0;
    case WM_RBUTTONUP: ShowMenu(PointFrom(lParam)); return 0;
    case WM_MDIACTIVATE:
        // lParam names the child being activated. If it is another one, a tip of this editor must
        // not stay on the screen.
        if (reinterpret_cast<HWND>(lParam) != window())
            dialog_.CancelTip();
        break;
    // Relayout reads the cell size limits from the preferences each time, so nothing has to be
    // passed along.
    case WMU_MATRIXPREFCHANGED: dialog_.Relayout(); return 1;
    case WMU_TBMATRIX: dialog_.ToolBarPreferenceChanged(); return 1;
    default:
        // Of the bus messages handled here, these two answer 0 and the rest answer 1.
        if (OnBusMessage(message, wParam, lParam))
            return message == DBGM_KBLOADED || message == DBGM_MODECHANGED ? 0 : 1;
        break;
    }
    return Default(message, wParam, lParam);
}

// ---- What the rest of the program calls ----

LRESULT CALLBACK MatrixWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<MatrixEditor>(window, message, wParam, lParam);
}

HWND RbGetMatrixWindow(const RuleBlock& block) {
    const MatrixEditor* editor = MatrixEditor::Of(block);
    return editor ? editor->window() : nullptr;
}

// Counts initialised dialogs: it rises in OnInit and falls in the dialog's WM_DESTROY.
int MatrixGetOpenCount() {
    return openCount;
}

// Both checks come before the window is created, because the grid needs at least one term on each
// axis and an output to write to. The second message names the variable without terms.
bool MatrixOpen(RuleBlock& block) {
    Prompter& prompter = block.project.prompter();
    if (block.inputs.empty() || block.outputs.empty()) {
        prompter.Show({MBCAP_ERROR, IDS_RB_NO_VARIABLES, PromptIcon::Error, PromptButtons::Ok, {}});
        return false;
    }
    if (const LingVar* empty = MatrixFindLvWithoutTerms(block)) {
        prompter.Show({MBCAP_ERROR, IDS_MATRIX_NO_TERMS, PromptIcon::Error, PromptButtons::Ok, {empty->name}});
        return false;
    }
    const MatrixEditor::Params params{&block};
    return LayoutCreateMdiChild(LAYOUT_RBEDIT, kMatrixClass, UtLoadString(IDS_MATRIX_TITLE) + " - " + block.name, {},
                                WS_CLIPCHILDREN, &params) != nullptr;
}

// Does nothing without an open editor. Otherwise the child's WM_DESTROY removes it from the map
// and clears the block's openEditor.
void MatrixClose(RuleBlock& block) {
    if (const HWND editor = RbGetMatrixWindow(block))
        DestroyMdiChild(editor);
}

void MatrixRefresh(RuleBlock& block) {
    MatrixEditor* editor = MatrixEditor::Of(block);
    if (!editor)
        return;
    MatrixDialog& dialog = editor->dialog();
    // Refresh fails when the block can no longer be shown as a matrix. The editor is then
    // destroyed, and neither it nor the dialog reference may be used afterwards.
    if (!dialog.model().Refresh()) {
        // Nothing is left to show.
        DestroyMdiChild(editor->window());
        return;
    }
    dialog.Reload();
}

// Without an open editor the result is a default layout, not the last one used.
MatrixLayout MatrixGetLayout(const RuleBlock& block) {
    MatrixEditor* editor = MatrixEditor::Of(block);
    return editor ? editor->dialog().model().GetLayout() : MatrixLayout{};
}

// Has no effect on a block whose editor is closed, so a stored layout can be applied only after
// MatrixOpen.
void MatrixSetLayout(RuleBlock& block, const MatrixLayout& layout) {
    if (MatrixEditor* editor = MatrixEditor::Of(block))
        editor->dialog().SetLayout(layout);
}

}  // namespace qv
