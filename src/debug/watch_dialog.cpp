/*
 * Fills the debug window with three lists of values and lets the user set one of them by typing or
 * by sliding. The selection in the lists decides which row the field and the slider belong to:
 * SelectedRow picks it and CanSet says whether it may be changed now. Typing and sliding both end
 * in SetValue, which writes the model, sends the value on and asks for new results.
 * ApplyPreferences decides which controls are shown, then brings the value entry and the layout in
 * line. Button commands go to the parent, which is also named as the sender of values.
 */
#include "debug/watch_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <numeric>

#include "base/numbers.h"
#include "debug/dde_links.h"
#include "debug/debug_window.h"
#include "debug/editor_calls.h"
#include "debug/policy.h"
#include "model/records/project.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "resources/ids/commands.h"
#include "resources/ids/debug.h"
#include "shell/services/app.h"
#include "shell/services/frame.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/menus.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr size_t kMaxValueLength = 100;

// The layout, in pixels.
constexpr RECT kValueField = {137, 3, 269, 25};
constexpr int kGap = 6;
constexpr int kSliderHeight = 28;
constexpr int kMinRows = 3;

constexpr ToolButton kButtons[] = {
    {IDC_WATCH_PREFS, "BMP_PREF", IDS_WATCH_PREFS_STATUS, IDS_WATCH_PREFS_TIP},
    {IDC_WATCH_COLOURED, "BMP_PALETTE", IDS_WATCH_COLOURED_STATUS, IDS_WATCH_COLOURED_TIP},
    {IDC_WATCH_SHOWINTERS, "BMP_HIDEINTER", IDS_WATCH_INTERS_STATUS, IDS_WATCH_INTERS_TIP},
    {IDC_WATCH_RECONNECT, "BMP_DDE", IDS_WATCH_RECONNECT_STATUS, IDS_WATCH_RECONNECT_TIP},
    {IDC_WATCH_HELP, "BMP_HELP", IDS_WATCH_HELP_STATUS, IDS_WATCH_HELP_TIP, /*startsGroup=*/true},
};

// The command that each button sends to the debug window.
constexpr std::pair<int, int> kButtonCommands[] = {
    {IDC_WATCH_PREFS, IDM_WATCHPREFS},      {IDC_WATCH_COLOURED, IDM_WATCHCOLORED},
    {IDC_WATCH_SHOWINTERS, IDM_WATCHINTER}, {IDC_WATCH_RECONNECT, IDM_WATCHRECONNECT},
    {IDC_WATCH_HELP, IDM_HELPWINDOW},
};

struct Column {
    int label;
    int list;
};

// The order has to match lists_, since position i here belongs to lists_[i]. The intermediates
// come last so that ShownLists can leave them out by taking only the first two.
constexpr Column kColumns[] = {{IDC_WATCH_INPUTS_LABEL, IDC_WATCH_INPUTS},
                               {IDC_WATCH_OUTPUTS_LABEL, IDC_WATCH_OUTPUTS},
                               {IDC_WATCH_INTERS_LABEL, IDC_WATCH_INTERS}};

// Zero without the bar, so that the labels and lists move up into its place.
int BarHeight() {
    return PrefGet(PREF_TBWATCH) ? BitmapToolBar::kHeight : 0;
}

}  // namespace

WatchDialog::WatchDialog()
    : Dialog("DEBUG", HELP_DEBUG_WINDOW),
      linkTip_([this](POINT point) { return LinkTextAt(point); }, FrameShowComment, FrameHideComment) {}

// The list boxes refer to their WatchLists, which go before the base class does.
WatchDialog::~WatchDialog() {
    if (window())
        DestroyWindow(window());
}

std::optional<LRESULT> WatchDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: Layout(); return 0;
    case WM_PAINT: bar_.DrawLines(PaintDc(window())); return 0;
    case WM_DRAWITEM: DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_HSCROLL: OnSlide(LOWORD(wParam)); return 0;
    case WM_RBUTTONUP: ShowMenu(PointFrom(lParam)); return 0;
    case WM_TIMER: linkTip_.OnTimer(); return 0;
    case WM_DESTROY: linkTip_.Cancel(); return 0;
    case WMU_LISTENTER: OpenRowEditor(static_cast<int>(wParam)); return 0;
    case WMU_EDITCHANGED: ApplyEditValue(); return 0;
    default: return std::nullopt;
    }
}

// The lists are attached before they are filled, because Fill works on the list box.
// ApplyPreferences comes last: its layout measures the rows, and its UpdateValueEntry shows the
// input selected just before.
bool WatchDialog::OnInit() {
    bar_.Attach(window(), kButtons);
    PlaceWindow(Item(IDC_WATCH_VALUE), kValueField);
    for (size_t i = 0; i < lists_.size(); ++i)
        lists_[i].Attach(Item(kColumns[i].list));
    UtSubclassEditNotify(Item(IDC_WATCH_VALUE));
    UtSubclassEdit(Item(IDC_WATCH_VALUE), EDITF_REAL);
    LimitText(IDC_WATCH_VALUE, kMaxValueLength);

    FillLists();
    inputs_.Select(0);
    ApplyPreferences();
    return false;
}

// A button is translated into the debug window's own command, so that a button and its menu item
// take the same path. An id that matches nothing is dropped.
bool WatchDialog::OnCommand(int id, int notification) {
    const auto button = std::ranges::find(kButtonCommands, id, &std::pair<int, int>::first);
    if (button != std::end(kButtonCommands))
        SendMessageA(GetParent(window()), WM_COMMAND, button->second, 0);
    else if (ListOf(id) && notification == LBN_SELCHANGE)
        OnRowSelected(*ListOf(id));
    else if (ListOf(id) && notification == LBN_DBLCLK)
        OpenRowEditor(id);
    return true;
}

// ---- The lists

void WatchDialog::FillLists() {
    const Project& project = AppProject();
    inputs_.Fill(project.inputs());
    outputs_.Fill(project.outputs());
    intermediates_.Fill(project.intermediates());
}

void WatchDialog::Repaint() const {
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Selecting from code does not by itself clear the other lists or move the field to the new row,
// so OnRowSelected is called by hand. The list is then repainted whether or not the selection
// changed.
void WatchDialog::ShowChange(const LingVar& variable, bool select) {
    if (select && variable.kind == ITFC_KIND_INPUT) {
        inputs_.Select(inputs_.IndexOf(variable));
        OnRowSelected(inputs_);
    }
    switch (variable.kind) {
    case ITFC_KIND_INPUT: inputs_.Repaint(); break;
    case ITFC_KIND_OUTPUT: outputs_.Repaint(); break;
    default: intermediates_.Repaint(); break;
    }

    // What the user is typing stays.
    const IoValue* selected = SelectedRow();
    if (selected && selected->variable == &variable && !IsEditModified(Item(IDC_WATCH_VALUE)))
        ShowSelectedValue();
}

// UpdateWindow paints only what is already invalid, so the outputs must have been invalidated
// before, as ShowChange does for an output.
void WatchDialog::PaintResults() const {
    UpdateWindow(outputs_.window());
}

// Null for an id that is not one of the lists. OnCommand and DrawItem use this to tell the lists
// from the other controls.
WatchList* WatchDialog::ListOf(int id) {
    const auto column = std::ranges::find(kColumns, id, &Column::list);
    return column == std::end(kColumns) ? nullptr : &lists_[column - kColumns];
}

// At most one row that can be set is selected, and the field and the slider belong to it.
void WatchDialog::OnRowSelected(const WatchList& list) {
    const bool forced = &list == &outputs_ && list.Selected() && DbgIsForced(*list.Selected());
    if (forced)
        forcedRow_ = outputs_.SelectedIndex();

    // An input or a FORCE output takes over the field and the slider, so the other lists lose
    // their selection. A row in the intermediates changes nothing in the other two lists.
    if (&list == &inputs_ || forced) {
        for (const WatchList& other : lists_) {
            if (&other != &list)
                other.Select(-1);
        }
    } else if (&list == &outputs_ && !inputs_.Selected() && forcedRow_ >= 0) {
        // The click was on an output that the rules set. With FORCE row 2 selected last, a click
        // on row 4 puts the selection back on row 2, and the field keeps a row that can be set.
        outputs_.Select(forcedRow_);
    }
    UpdateValueEntry();
}

// Reached by a double click and by WMU_LISTENTER, both with the id of the list. Without a selected
// row nothing opens.
void WatchDialog::OpenRowEditor(int listId) {
    if (const IoValue* row = ListOf(listId) ? ListOf(listId)->Selected() : nullptr)
        DbgEditors().openVariableEditor(*row->variable, AppFrame());
}

// Armed only if some input is linked. Whether the row under the pointer is one of those is decided
// later, in LinkTextAt.
void WatchDialog::ArmLinkTip() {
    if (DdeAnyInputLinked() && PrefGet(PREF_OBJCOMMENTS))
        linkTip_.Arm(window());
}

// No text unless the debug window is the active child and the point lies on an input row with a
// link of its own. The link is looked up by variable and term, so two rows of one variable can
// differ.
std::optional<std::string> WatchDialog::LinkTextAt(POINT screenPoint) const {
    const IoValue* row = inputs_.RowAt(screenPoint);
    if (AppActiveChild() != GetParent(window()) || !row || !DdeGetLinkConv(*row->variable, row->term))
        return std::nullopt;
    return DdeFormatLinkText(*row->variable, row->term);
}

// ---- Setting a value

// While a target is edited its inputs come from the plant, so the outputs have the first say.
const IoValue* WatchDialog::SelectedRow() const {
    const IoValue* input = inputs_.Selected();
    const IoValue* output = outputs_.Selected();
    // With a row selected in both lists the input wins, except in DBGMODE_ONLINEEDIT. With one
    // selection that row is taken, and with none the result is null.
    return output && (!input || DbgGetMode() == DBGMODE_ONLINEEDIT) ? output : input;
}

// The rule depends on what supplies the value. An output must be FORCE, and online editing then
// waives the check for DBGOP_SETINPUT. A linked input depends on its preference alone, and other
// rows on the operation alone.
bool WatchDialog::CanSet(const IoValue& row) const {
    if (!DbgIsRunning())
        return false;
    if (row.variable->kind == ITFC_KIND_OUTPUT)
        return DbgIsForced(row) && (DbgGetMode() == DBGMODE_ONLINEEDIT || DbgIsOperationAllowed(DBGOP_SETINPUT));
    if (DdeGetLinkConv(*row.variable, row.term))
        return PrefGet(PREF_EDITDDEINPUT) != 0;
    return DbgIsOperationAllowed(DBGOP_SETINPUT);
}

void WatchDialog::UpdateValueEntry() {
    const bool settable = SelectedRow() && CanSet(*SelectedRow());
    // The field is hidden together with the button bar, so it is disabled with it too. The slider
    // stays usable without the bar.
    Enable(IDC_WATCH_VALUE, settable && PrefGet(PREF_TBWATCH));
    Enable(IDC_WATCH_SLIDER, settable);
    ShowSelectedValue();
}

void WatchDialog::ShowSelectedValue() {
    const IoValue* row = SelectedRow();
    if (!row)
        return;
    const IoValue::Range range = row->range();
    // Rows with equal ranges share one set-up, so moving between them only moves the thumb.
    // sliderRange_ starts empty, which makes the first row set the slider up.
    if (sliderRange_ != range)
        SetUpSlider(range);
    SendMessageA(Item(IDC_WATCH_SLIDER), TBM_SETPOS, TRUE, SliderScale(range.min, range.max).PositionOf(row->Get()));
    SetText(IDC_WATCH_VALUE, DbgFormatValue(row->Get()));
    // ShowChange leaves a modified field alone. If the mark stayed after an entry, later values of
    // this row would no longer appear in the field.
    ClearEditModified(Item(IDC_WATCH_VALUE));
}

void WatchDialog::SetUpSlider(IoValue::Range range) {
    sliderRange_ = range;
    const SliderScale scale(range.min, range.max);
    const HWND slider = Item(IDC_WATCH_SLIDER);
    SendMessageA(slider, TBM_CLEARTICS, FALSE, 0);
    // The range travels as two 16-bit halves, so lastPosition() has to fit into 16 bits. It is set
    // before the ticks, which must lie within it.
    SendMessageA(slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, scale.lastPosition()));
    for (const int tick : scale.Ticks())
        SendMessageA(slider, TBM_SETTIC, 0, tick);
    SendMessageA(slider, TBM_SETPAGESIZE, 0, scale.pageSize());
    // The arrow keys move half as far as the page keys: a page of 10 positions gives steps of 5.
    SendMessageA(slider, TBM_SETLINESIZE, 0, scale.pageSize() / 2);
}

// The field follows the slider, and the value is set as the field shows it once the user lets go.
void WatchDialog::OnSlide(int code) {
    const IoValue* row = SelectedRow();
    if (!row || !CanSet(*row))
        return;
    const auto [min, max] = row->range();
    const auto position = static_cast<int>(SendMessageA(Item(IDC_WATCH_SLIDER), TBM_GETPOS, 0, 0));
    // The value goes through its text so that what is set equals what is shown: with two decimals
    // 0.3333 becomes 0.33. If the range ends at 0.996, the text reads 1.00 and the clamp below
    // brings it back to 0.996.
    const std::string text = DbgFormatValue(SliderScale(min, max).ValueAt(position));
    SetText(IDC_WATCH_VALUE, text);
    // The mouse wheel moves the slider without ever letting go.
    if (code != TB_ENDTRACK && code != TB_THUMBPOSITION)
        return;
    // Rounding to the digits shown may have carried an end of the range beyond itself.
    SetValue(*row, std::clamp(ParseReal(text).value_or(min), min, max));
    // Moves the thumb to the position of the rounded value, which may differ from where it was
    // dropped.
    ShowSelectedValue();
}

// Unlike the slider, typed text is not clamped. In a range of 0 to 100, 120 only beeps, and so
// does text without a number. An empty field is passed over silently. In each case
// ShowSelectedValue then puts the current value back.
void WatchDialog::ApplyEditValue() {
    const IoValue* row = SelectedRow();
    const std::string text = NumberText(Item(IDC_WATCH_VALUE));
    if (row && CanSet(*row) && !text.empty()) {
        const auto [min, max] = row->range();
        const std::optional<double> value = ParseLeadingReal(text);
        if (value && *value >= min && *value <= max)
            SetValue(*row, *value);
        else
            MessageBeep(MB_OK);
    }
    ShowSelectedValue();
    // Selects the whole text, so that the next number typed replaces it.
    if (GetFocus() == Item(IDC_WATCH_VALUE))
        SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
}

void WatchDialog::SetValue(const IoValue& row, double value) const {
    // An unchanged value causes no traffic and no new calculation, for example when the thumb is
    // let go where it was.
    if (value == row.Get())
        return;
    const HWND sender = GetParent(window());
    row.variable->valueValid = true;
    if (row.term) {
        // The model is written before sending. LvEdSendTermValue is handed the term but no number,
        // so the term must already hold the new degree.
        TermSetFuzzyValue(*row.term, value);
        LvEdSendTermValue(sender, *row.variable, *row.term);
    } else {
        LvSetValue(*row.variable, value);
        LvEdSendCrispValue(*row.variable, sender, value);
    }
    inputs_.Repaint();
    outputs_.Repaint();
    // Asked for last, after the new value has been sent.
    DbgRequestResults();
}

// ---- Appearance

void WatchDialog::ApplyPreferences() {
    const bool hasIntermediates = !AppProject().intermediates().empty();
    // Set before anything else, because ShownLists reads it, and through that the column widths
    // and Layout. The preference alone is not enough: a project without intermediates never shows
    // their list.
    intermediatesShown_ = hasIntermediates && PrefGet(PREF_WATCHINTER);
    for (const int id : {IDC_WATCH_INTERS_LABEL, IDC_WATCH_INTERS}) {
        Enable(id, intermediatesShown_);
        Show(id, intermediatesShown_);
    }

    bar_.Show(PrefGet(PREF_TBWATCH) != 0);
    bar_.SetPressed(IDC_WATCH_COLOURED, PrefGet(PREF_WATCHCOLORED) != 0);
    // Shows what is visible, not what is preferred. With the preference on but no intermediates,
    // the button is up and disabled, and the menu item is grey and unchecked.
    bar_.SetPressed(IDC_WATCH_SHOWINTERS, intermediatesShown_);
    Enable(IDC_WATCH_SHOWINTERS, hasIntermediates);
    Show(IDC_WATCH_VALUE, bar_.shown());

    const HMENU menu = MenuGetPopup(POPUP_DEBUG);
    EnableMenuItem(menu, IDM_WATCHINTER, hasIntermediates ? MF_ENABLED : MF_GRAYED);
    CheckMenuItem(menu, IDM_WATCHINTER, intermediatesShown_ ? MF_CHECKED : MF_UNCHECKED);
    CheckMenuItem(menu, IDM_WATCHCOLORED, PrefGet(PREF_WATCHCOLORED) ? MF_CHECKED : MF_UNCHECKED);

    // Also formats the selected value again, in case the number of digits has changed.
    UpdateValueEntry();
    Layout();
}

void WatchDialog::ShowMenu(POINT point) const {
    MenuTrackPopup(GetParent(window()), MenuGetPopup(POPUP_DEBUG), point);
}

// Owner-drawn controls that are not lists are taken to be buttons of the bar.
void WatchDialog::DrawItem(const DRAWITEMSTRUCT& item) {
    if (const WatchList* list = ListOf(static_cast<int>(item.CtlID)))
        list->Draw(item);
    else
        bar_.DrawItem(item);
}

// The columns share the room beyond what they need.
void WatchDialog::Layout() const {
    const RECT client = ClientRect(window());
    const int labelTop = std::max(BarHeight(), kGap / 2);
    const int listTop = labelTop + RowHeight();
    // In a client area 300 high the slider starts at 300 - 28 - 3 = 269, and the lists end 6
    // pixels above it, at 263.
    const int sliderTop = client.bottom - kSliderHeight - kGap / 2;
    PlaceWindow(Item(IDC_WATCH_SLIDER), {kGap, sliderTop, client.right - kGap, sliderTop + kSliderHeight}, false);

    const std::vector<int> widths = ColumnWidths();
    // Widths of 106 and 86 plus the left gap make 198. In 298 pixels 100 are spare, 50 for each
    // column: the first runs from 6 to 156, the second from 162 to 292. In a window that is too
    // narrow the spare room is negative and the columns shrink.
    const int spare = client.right - std::accumulate(widths.begin(), widths.end(), kGap);
    int left = kGap;
    for (size_t i = 0; i < widths.size(); ++i) {
        const int right = left + widths[i] - kGap + spare / static_cast<int>(widths.size());
        PlaceWindow(Item(kColumns[i].label), {left, labelTop, right, listTop}, false);
        PlaceWindow(Item(kColumns[i].list), {left, listTop, right, sliderTop - kGap}, false);
        left = right + kGap;
    }
    RedrawWindow(window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

std::span<const WatchList> WatchDialog::ShownLists() const {
    return std::span(lists_).first(intermediatesShown_ ? 3 : 2);
}

// Each with the gap to its right.
std::vector<int> WatchDialog::ColumnWidths() const {
    const ClientDc dc(window());
    const Selected font(dc, FontOf(window()));
    std::vector<int> widths;
    for (const WatchList& list : ShownLists()) {
        // The number of widths so far is the index of the column being measured, since each turn
        // adds one.
        const int labelWidth = TextSize(dc, Text(kColumns[widths.size()].label)).cx;
        widths.push_back(std::max(list.NeededWidth(), labelWidth) + kGap);
    }
    return widths;
}

// One list speaks for all three, because Attach gives each the same row height. Layout uses it for
// the labels as well.
int WatchDialog::RowHeight() const {
    return static_cast<int>(SendMessageA(inputs_.window(), LB_GETITEMHEIGHT, 0, 0));
}

// Has to be kept in step with Layout. The gaps there add up to 9 pixels with the bar and 12
// without it, and the 12 counted here cover both.
int WatchDialog::HeightWithoutRows() const {
    return BarHeight() + RowHeight() + 2 * GetSystemMetrics(SM_CYEDGE) + 2 * kGap + kSliderHeight;
}

SIZE WatchDialog::MinSize() const {
    const std::vector<int> widths = ColumnWidths();
    // The value field lies beside the buttons and must not be cut off: its right edge at 269 plus
    // the gap makes at least 275.
    const LONG barWidth = PrefGet(PREF_TBWATCH) ? kValueField.right + kGap : 0;
    return {std::max<LONG>(std::accumulate(widths.begin(), widths.end(), kGap), barWidth),
            HeightWithoutRows() + kMinRows * RowHeight()};
}

// Wide enough for the columns, and no higher than the longest list needs.
SIZE WatchDialog::FittingSize(SIZE wanted) const {
    // Starting at three keeps short lists from shrinking the window further: with 10, 4 and 0 rows
    // the height is limited to 10 rows, with 2, 1 and 0 to three. The width has only a lower
    // limit, the height only an upper one.
    size_t rows = kMinRows;
    for (const WatchList& list : lists_)
        rows = std::max(rows, list.rows().size());
    return {std::max(wanted.cx, MinSize().cx),
            std::min<LONG>(wanted.cy, HeightWithoutRows() + static_cast<int>(rows) * RowHeight())};
}

}  // namespace qv
