/*
 * Shows variables as rows of a name and a value in an owner-drawn list box. Attach comes first,
 * then Fill, which builds rows_ and adds one item for each row, so that an item's index is also
 * the index of its row. Draw reads the value through the row each time it paints, so a changed
 * value needs only Repaint, while a changed set of variables needs Fill. A subclass procedure
 * answers text queries from the same rows.
 */
#include "debug/watch_list.h"

#include <commctrl.h>

#include <algorithm>

#include "base/text.h"
#include "debug/dde_links.h"
#include "debug/policy.h"
#include "model/records/interface.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr char kLinkMark[] = "DDE ";
constexpr int kTextMargin = 3;
constexpr int kNameGap = 8;
constexpr COLORREF kFuzzyRowColour = RGB(128, 128, 128);

bool IsInput(const IoValue& row) {
    return row.variable->kind == ITFC_KIND_INPUT;
}

// No rule fired for this output.
bool ShowsDefault(const IoValue& row) {
    return ItfcIsCrispOutput(*row.variable) && !DbgIsForced(row) && !row.variable->valueValid;
}

// An output without a result of its own appears as (0.50) instead of 0.50.
std::string ValueText(const IoValue& row) {
    const std::string value = DbgFormatValue(row.Get());
    return ShowsDefault(row) ? '(' + value + ')' : value;
}

COLORREF RowColour(const IoValue& row) {
    if (PrefGet(PREF_WATCHCOLORED))
        return row.term ? row.term->colour : row.variable->colour;
    return row.term ? kFuzzyRowColour : GetSysColor(COLOR_WINDOWTEXT);
}

}  // namespace

// The preference is read on each call, so a new number of digits shows at the next paint. With two
// digits 0.5 becomes 0.50.
std::string DbgFormatValue(double value) {
    return Format("%.*f", PrefGet(PREF_DIGITS), value);
}

bool DbgIsForced(const IoValue& row) {
    return row.variable->method == ITFC_OUT_FORCE;
}

void WatchList::Attach(HWND listBox) {
    listBox_ = listBox;
    UtSubclassListBox(listBox);
    // The box keeps a plain pointer to this object, so the object must also stay at its address
    // while the box exists.
    SetWindowSubclass(listBox, AnswerTextQueries, 0, reinterpret_cast<DWORD_PTR>(this));

    SendMessageA(listBox, LB_SETITEMHEIGHT, 0, TextHeight(AppFont()) + 2);
}

void WatchList::Fill(std::span<LingVar* const> variables) {
    const RedrawPause pause(listBox_);
    const ItemList list(listBox_);
    const int selected = list.Selection();
    // The rows are replaced while the box is empty, so no item is left that refers to an old row.
    // The selection returns by position, not by variable.
    list.Clear();
    rows_ = LvListIoValues(variables);
    // The box has to keep the order of insertion. If it sorted its items, the indexes would no
    // longer match rows_.
    for (const IoValue& row : rows_)
        list.Add(row.Name());
    list.Select(selected);
}

const IoValue* WatchList::Selected() const {
    // With no selection, -1 turns into the largest size_t, which Row rejects as out of range, and
    // the result is null. RowAt relies on the same conversion.
    return Row(static_cast<std::size_t>(SelectedIndex()));
}

const IoValue* WatchList::RowAt(POINT screenPoint) const {
    return Row(static_cast<std::size_t>(LBItemFromPt(listBox_, screenPoint, FALSE)));
}

int WatchList::SelectedIndex() const {
    return ItemList(listBox_).Selection();
}

int WatchList::IndexOf(const LingVar& variable) const {
    // Compares addresses, not names, and gives the first row of a variable that has several.
    const auto row = std::ranges::find(rows_, &variable, &IoValue::variable);
    return row == rows_.end() ? -1 : static_cast<int>(row - rows_.begin());
}

void WatchList::Select(int index) const {
    if (index != SelectedIndex())
        ItemList(listBox_).Select(index);
}

int WatchList::NeededWidth() const {
    const ClientDc dc(listBox_);
    const qv::Selected font(dc, AppFont());
    LONG names = 0;
    LONG values = 0;
    for (const IoValue& row : rows_) {
        // Room for the mark is counted for each input, linked or not, so the width stays the same
        // when a link is added.
        names = std::max(names, TextSize(dc, (IsInput(row) ? kLinkMark : "") + row.Name()).cx);
        const auto [min, max] = row.range();
        // Either end can be the longer text: from -10 to 5, (-10.00) needs more room than (5.00).
        // The parentheses are always counted, since a value may gain them later.
        for (const double end : {min, max})
            values = std::max(values, TextSize(dc, '(' + DbgFormatValue(end) + ')').cx);
    }
    const int frame = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    return names + kNameGap + values + 2 * kTextMargin + frame;
}

void WatchList::Repaint() const {
    // The background is not erased, as Draw fills the whole rectangle of each row. This avoids
    // flicker.
    InvalidateRect(listBox_, nullptr, FALSE);
}

void WatchList::Draw(const DRAWITEMSTRUCT& item) const {
    // Windows also asks for drawing when an empty list has the focus, with -1 as the item. That
    // finds no row.
    const IoValue* row = Row(item.itemID);
    if (!row)
        return;
    const HDC dc = item.hDC;
    const SavedDc saved(dc);
    SelectObject(dc, AppFont());

    // Only a row whose value can be set looks selected.
    const bool settable = IsInput(*row) ? DbgIsOperationAllowed(DBGOP_PCVALUES) : DbgIsForced(*row);
    const bool highlighted = settable && (item.itemState & ODS_SELECTED);
    const COLORREF colour = RowColour(*row);
    FillSolid(dc, item.rcItem, highlighted ? colour : GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, highlighted ? TextColourOn(colour) : colour);

    RECT name = item.rcItem;
    InflateRect(&name, -kTextMargin, 0);
    RECT value = name;
    // Once any input is linked, each input's name moves right by the width of the mark, so the
    // names stay aligned. Only linked rows show the mark.
    if (IsInput(*row) && DdeAnyInputLinked()) {
        if (DdeGetLinkConv(*row->variable, row->term))
            DrawLabel(dc, kLinkMark, name, DT_VCENTER);
        name.left += TextSize(dc, kLinkMark).cx;
    }

    // The digits stay in their columns whether or not there are parentheses.
    const std::string valueText = ValueText(*row);
    if (!ShowsDefault(*row))
        value.right -= TextSize(dc, ")").cx;
    // The value gets its full width first and the name what is left, so a long name ends in an
    // ellipsis.
    name.right = value.right - TextSize(dc, valueText).cx - kTextMargin;
    DrawLabel(dc, row->Name(), name, DT_VCENTER | DT_END_ELLIPSIS);
    DrawLabel(dc, valueText, value, DT_VCENTER | DT_RIGHT);

    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &item.rcItem);
}

// The list box stores only the names. Whoever asks for a row's text, as screen readers do, gets its value too.
LRESULT CALLBACK WatchList::AnswerTextQueries(HWND listBox, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR list) {
    // An index without a row goes on to the list box, which reports the error itself.
    const bool query = message == LB_GETTEXT || message == LB_GETTEXTLEN;
    const IoValue* row = query ? reinterpret_cast<const WatchList*>(list)->Row(wParam) : nullptr;
    if (!row)
        return DefSubclassProc(listBox, message, wParam, lParam);

    // The value may change between the two queries, so the length is that of the longest text.
    constexpr std::size_t kMaxLength = 100;
    if (message == LB_GETTEXTLEN)
        return kMaxLength;
    const std::string text = (row->Name() + '\t' + ValueText(*row)).substr(0, kMaxLength);
    auto* const buffer = reinterpret_cast<wchar_t*>(lParam);  // a subclass always gets Unicode messages
    // The count includes the final null, hence the - 1. The text has at most 100 bytes and so at
    // most 100 characters, and with the null it fits the buffer of a caller who allowed for the
    // length given above. A failed conversion gives 0 - 1, which equals LB_ERR.
    return MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, buffer, kMaxLength + 1) - 1;
}

}  // namespace qv
