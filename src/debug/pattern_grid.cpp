#include "debug/pattern_grid.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "debug/logic/cell_cursor.h"
#include "debug/pattern_dialog.h"
#include "debug/watch_list.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/window.h"
#include "resources/ids/data_modes.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"

namespace qv {
namespace {

constexpr int kRowHeight = 15;
constexpr int kTextMargin = 3;
constexpr int kRowsPerScrollPage = 5;
constexpr int kMaxValueLength = 99;
constexpr COLORREF kGrey = RGB(128, 128, 128);

constexpr std::pair<WPARAM, CellMove> kMoveKeys[] = {
    {VK_LEFT, CellMove::Left}, {VK_RIGHT, CellMove::Right}, {VK_UP, CellMove::Up},        {VK_DOWN, CellMove::Down},
    {VK_HOME, CellMove::Home}, {VK_END, CellMove::End},     {VK_PRIOR, CellMove::PageUp}, {VK_NEXT, CellMove::PageDown},
};

// The names take a third of the width, and the values share the rest.
int ColumnEdge(HWND grid, int column) {
    const int width = ClientRect(grid).right;
    const int names = width / 3;
    return column == kPatternColumnCount ? width : names + column * ((width - names) / kPatternColumnCount);
}

// In the cell editor Enter, Tab and Esc end the entry. Left to the dialog, they would press its buttons.
LRESULT CALLBACK EndEntryByKey(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    if (message != WM_KEYDOWN || (wParam != VK_RETURN && wParam != VK_TAB && wParam != VK_ESCAPE))
        return DefSubclassProc(editor, message, wParam, lParam);

    const UINT entered = IsEditModified(editor) ? WMU_EDITCHANGED : WMU_EDITENTER;
    return SendMessageA(GetParent(editor), wParam == VK_ESCAPE ? WM_CLOSE : entered, 0, 0);
}

class PatternGrid : public Window {
public:
    struct Params {
        PatternSet& patterns;
        std::function<void(PatternEntry)> onEntry;
        int visibleRows;
    };
    explicit PatternGrid(const Params& params)
        : patterns_(params.patterns),
          onEntry_(params.onEntry),
          cursor_(kPatternColumnCount, rowCount(), params.visibleRows) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInput(UINT message, WPARAM wParam, LPARAM lParam);
    void OnKey(WPARAM key);
    void OnCharacter(char character);
    void OnMouse(UINT message, POINT point, bool shift);
    void OnScroll(int code, int position);

    void EditCell();
    void EndEntry(bool changed);
    void CloseEditor();
    void ApplyValue(double value);

    int rowCount() const { return static_cast<int>(patterns_.rows().size()); }
    double ValueOf(Cell cell) const { return patterns_.rows()[cell.row].Get(static_cast<PatternColumn>(cell.column)); }
    RECT CellRect(Cell cell) const;
    Cell NearestCell(POINT point) const;
    void ShowCursor() const;
    void Paint() const;
    void DrawCell(HDC dc, Cell cell) const;

    PatternSet& patterns_;
    std::function<void(PatternEntry)> onEntry_;
    CellCursor cursor_;
    bool shiftDown_ = false;
    LPARAM lastMousePoint_ = 0;
    std::optional<double> copied_;
    HWND editor_ = nullptr;
};

LRESULT PatternGrid::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (OnInput(message, wParam, lParam)) {
        ShowCursor();
        return 0;
    }
    switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    default: return Default(message, wParam, lParam);
    }
}

// Whatever may move the cursor, the selection or the page.
bool PatternGrid::OnInput(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: SetScrollRange(window(), SB_VERT, 0, cursor_.maxTopRow(), FALSE); break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: shiftDown_ = false; break;
    case WM_KEYDOWN: OnKey(wParam); break;
    case WM_KEYUP: shiftDown_ = shiftDown_ && wParam != VK_SHIFT; break;
    case WM_CHAR: OnCharacter(static_cast<char>(wParam)); break;
    case WM_MOUSEMOVE:
        // Windows also reports a mouse that has not moved, which must not make the grid scroll.
        if (GetCapture() != window() || lParam == lastMousePoint_)
            return false;
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        lastMousePoint_ = lParam;
        OnMouse(message, PointFrom(lParam), (wParam & MK_SHIFT) != 0);
        break;
    case WM_VSCROLL: OnScroll(LOWORD(wParam), HIWORD(wParam)); break;
    case WMU_EDITCHANGED:
    case WMU_EDITENTER: EndEntry(message == WMU_EDITCHANGED); break;
    case WM_CLOSE: CloseEditor(); break;
    case WM_COMMAND:
        if (HIWORD(wParam) == EN_KILLFOCUS)
            CloseEditor();
        break;
    default: return false;
    }
    return true;
}

void PatternGrid::OnKey(WPARAM key) {
    for (const auto& [moveKey, move] : kMoveKeys) {
        if (key == moveKey)
            cursor_.Move(move, shiftDown_);
    }
    switch (key) {
    case VK_SHIFT:
        shiftDown_ = true;
        cursor_.BeginRange();
        break;
    case VK_TAB: SendMessageA(GetParent(window()), WM_NEXTDLGCTL, shiftDown_, FALSE); break;
    case VK_ESCAPE: cursor_.ResetSelection(); break;
    case VK_INSERT:
        if (IsKeyHeld(VK_CONTROL)) {
            copied_ = ValueOf(cursor_.cell());
        } else if (shiftDown_ && copied_) {
            ApplyValue(*copied_);
            cursor_.ResetSelection();
        }
        break;
    }
}

void PatternGrid::OnCharacter(char character) {
    const bool beginsNumber = IsDigit(character) || character == '.' || character == '-';
    if (editor_ || (!beginsNumber && character != ' '))
        return;
    EditCell();
    if (beginsNumber)
        SendMessageA(editor_, WM_CHAR, character, 0);
}

void PatternGrid::OnMouse(UINT message, POINT point, bool shift) {
    if (message == WM_LBUTTONDOWN) {
        SetFocus(window());
        if (point.x <= ColumnEdge(window(), 0) || cursor_.topRow() + point.y / kRowHeight >= rowCount())
            return;
        SetCapture(window());
        cursor_.Press(NearestCell(point), shift);
    } else if (message == WM_MOUSEMOVE) {
        cursor_.DragTo(NearestCell(point));
    } else if (GetCapture() == window()) {
        ReleaseCapture();
        cursor_.Release(NearestCell(point), shift);
    }
}

void PatternGrid::OnScroll(int code, int position) {
    CloseEditor();
    const int top = cursor_.topRow();
    switch (code) {
    case SB_LINEUP: return cursor_.ScrollTo(top - 1);
    case SB_LINEDOWN: return cursor_.ScrollTo(top + 1);
    case SB_PAGEUP: return cursor_.ScrollTo(top - kRowsPerScrollPage);
    case SB_PAGEDOWN: return cursor_.ScrollTo(top + kRowsPerScrollPage);
    case SB_TOP: return cursor_.ScrollTo(0);
    case SB_BOTTOM: return cursor_.ScrollTo(cursor_.maxTopRow());
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return cursor_.ScrollTo(position);
    }
}

// ---- Entering values

void PatternGrid::EditCell() {
    cursor_.ScrollIntoView();
    RECT rect = CellRect(cursor_.cell());
    InflateRect(&rect, 0, 1);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL;
    editor_ =
        UtCreateWindow("edit", DbgFormatValue(ValueOf(cursor_.cell())), style, rect, window(), IDC_PATTERN_CELL_EDITOR);
    SetFont(editor_, AppFont());
    SendMessageA(editor_, EM_LIMITTEXT, kMaxValueLength, 0);
    SendMessageA(editor_, EM_SETSEL, 0, -1);
    UtSubclassEditNotify(editor_);
    UtSubclassEdit(editor_, EDITF_REAL);
    SetWindowSubclass(editor_, EndEntryByKey, 0, 0);
    SetFocus(editor_);
}

void PatternGrid::EndEntry(bool changed) {
    if (!editor_)
        return;
    const std::optional<double> value = ParseLeadingReal(NumberText(editor_));
    CloseEditor();
    if (changed && value)
        ApplyValue(*value);
    cursor_.ResetSelection();
}

// Without its editor the grid ignores what that reports on the way out.
void PatternGrid::CloseEditor() {
    const HWND editor = std::exchange(editor_, nullptr);
    if (!editor)
        return;
    if (GetFocus() == editor)
        SetFocus(window());
    DestroyWindow(editor);
}

// A cell that cannot hold the value is passed over; a refusal of the whole set ends the entry.
void PatternGrid::ApplyValue(double value) {
    PatternEntry worst = PatternEntry::Accepted;
    for (int i = 0; i < rowCount() * kPatternColumnCount && worst != PatternEntry::TooLarge; ++i) {
        const Cell cell{i % kPatternColumnCount, i / kPatternColumnCount};
        if (cursor_.IsSelected(cell))
            worst = std::max(worst, patterns_.SetCell(cell.row, static_cast<PatternColumn>(cell.column), value));
    }
    Invalidate();
    onEntry_(worst);
}

// ---- Appearance

// Without the lines to its right and below it.
RECT PatternGrid::CellRect(Cell cell) const {
    const int top = (cell.row - cursor_.topRow()) * kRowHeight;
    return {ColumnEdge(window(), cell.column) + 1, top, ColumnEdge(window(), cell.column + 1), top + kRowHeight - 1};
}

Cell PatternGrid::NearestCell(POINT point) const {
    Cell cell;
    while (cell.column < kPatternColumnCount - 1 && point.x > ColumnEdge(window(), cell.column + 1))
        ++cell.column;
    const int line = std::clamp<int>(point.y / kRowHeight, 0, cursor_.visibleRows() - 1);
    cell.row = std::min(cursor_.topRow() + line, rowCount() - 1);
    return cell;
}

void PatternGrid::ShowCursor() const {
    if (cursor_.maxTopRow() > 0)
        SetScrollPos(window(), SB_VERT, cursor_.topRow(), TRUE);
    Invalidate();
}

void PatternGrid::Paint() const {
    const BufferedPaintDc dc(window());
    const Selected font(dc, AppFont());
    const Selected pen(dc, SolidPen(kGrey));
    const RECT client = ClientRect(window());
    FillSolid(dc, client, GetSysColor(COLOR_WINDOW));

    const int endRow = std::min(cursor_.topRow() + cursor_.visibleRows(), rowCount());
    for (int row = cursor_.topRow(); row < endRow; ++row) {
        const RECT first = CellRect({0, row});
        const LONG bottom = first.bottom;
        DrawLine(dc, {0, bottom}, {client.right, bottom});
        SetTextColor(dc, kGrey);
        const RECT name = {kTextMargin, first.top, first.left - kTextMargin, bottom};
        DrawLabel(dc, patterns_.rows()[row].name, name, DT_VCENTER | DT_END_ELLIPSIS);
        for (int column = 0; column < kPatternColumnCount; ++column)
            DrawCell(dc, {column, row});
    }
    for (int column = 0; column < kPatternColumnCount; ++column)
        DrawLine(dc, {ColumnEdge(window(), column), 0}, {ColumnEdge(window(), column), client.bottom});
}

void PatternGrid::DrawCell(HDC dc, Cell cell) const {
    RECT rect = CellRect(cell);
    const bool selected = cursor_.IsSelected(cell);
    if (selected)
        FillSolid(dc, rect, GetSysColor(COLOR_HIGHLIGHT));
    if (cell == cursor_.cell() && GetFocus() == window()) {
        FrameSolid(dc, rect, kGrey);
        FrameSolid(dc, {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1}, kGrey);
    }

    SetTextColor(dc, selected ? TextColourOn(GetSysColor(COLOR_HIGHLIGHT)) : GetSysColor(COLOR_WINDOWTEXT));
    rect.right -= kTextMargin;
    DrawLabel(dc, DbgFormatValue(ValueOf(cell)), rect, DT_VCENTER | DT_RIGHT);
}

}  // namespace

LRESULT CALLBACK PatternListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<PatternGrid>(window, message, wParam, lParam);
}

HWND PatternCreateGrid(HWND dialog, int id, const RECT& place, PatternSet& patterns,
                       std::function<void(PatternEntry)> onEntry) {
    const PatternGrid::Params params{patterns, std::move(onEntry), Height(place) / kRowHeight};
    RECT rect = place;
    rect.bottom = rect.top + params.visibleRows * kRowHeight + 1;
    const DWORD scrollBar = std::ssize(patterns.rows()) > params.visibleRows ? WS_VSCROLL : 0;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_CLIPCHILDREN | scrollBar;
    return UtCreateWindow(kPatternGridClass, {}, style, rect, dialog, id, &params);
}

int PatternColumnRight(HWND grid, PatternColumn column) {
    return ColumnEdge(grid, column + 1) - kTextMargin;
}

}  // namespace qv
