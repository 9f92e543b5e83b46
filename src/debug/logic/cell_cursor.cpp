/*
 * Keeps the current cell, the selection and the first visible row of a grid in step while keys and
 * mouse move through it. The selection is one flag per cell, stored row by row, and a range is the
 * rectangle between anchor_ and rangeEnd_. Keys go through Move; the mouse goes through Press,
 * DragTo and Release in that order, and the range's end becomes the current cell on release.
 */
#include "debug/logic/cell_cursor.h"

#include <algorithm>

namespace qv {

// The grid needs at least one cell, because ResetSelection marks the current one at once.
CellCursor::CellCursor(int columns, int rows, int visibleRows)
    : columns_(columns),
      rows_(rows),
      visibleRows_(std::max(visibleRows, 1)),
      selected_(static_cast<std::size_t>(columns * rows)) {
    ResetSelection();
}

int CellCursor::maxTopRow() const {
    return std::max(rows_ - visibleRows_, 0);
}

void CellCursor::ScrollTo(int topRow) {
    topRow_ = std::clamp(topRow, 0, maxTopRow());
}

void CellCursor::ScrollIntoView() {
    // The page moves no further than needed: with 10 visible rows and the cell in row 25 of a long
    // grid, a top row of 3 becomes 16, and one of 20 stays.
    ScrollTo(std::clamp(topRow_, cell_.row - visibleRows_ + 1, cell_.row));
}

void CellCursor::ResetSelection() {
    selected_.assign(selected_.size(), false);
    selected_[IndexOf(cell_)] = true;
    rangeActive_ = false;
}

void CellCursor::BeginRange() {
    if (!rangeActive_)
        anchor_ = rangeEnd_ = cell_;
    rangeActive_ = true;
}

void CellCursor::Move(CellMove move, bool extendRange) {
    if (extendRange)
        BeginRange();

    const Cell target = Target(move);
    const bool paging = move == CellMove::PageUp || move == CellMove::PageDown;
    // The distance is taken from the old cell, so this must come before cell_ changes.
    if (paging)
        ScrollTo(topRow_ + target.row - cell_.row);
    cell_ = target;
    ScrollIntoView();

    if (extendRange)
        SelectRangeTo(cell_);
    else
        ResetSelection();
}

void CellCursor::Press(Cell cell, bool extendRange) {
    cell_ = cell;
    // The anchor from BeginRange stays, and DragTo or Release stretches the range from it.
    if (extendRange)
        return;
    anchor_ = rangeEnd_ = cell;
    ResetSelection();
}

void CellCursor::DragTo(Cell cell) {
    if (cell.row >= topRow_ + visibleRows_ - 1)
        ScrollTo(topRow_ + 1);
    else if (cell.row <= topRow_)
        ScrollTo(topRow_ - 1);
    SelectRangeTo(cell);
}

void CellCursor::Release(Cell cell, bool extendRange) {
    if (extendRange)
        SelectRangeTo(cell);
    cell_ = rangeEnd_;
}

Cell CellCursor::Target(CellMove move) const {
    const auto [column, row] = cell_;
    const int lastColumn = columns_ - 1;
    const int lastRow = rows_ - 1;
    // Cells are numbered row by row, so Left and Right wrap: with 5 columns, Left from column 0 of
    // row 2 gives index 9, which is column 4 of row 1. The clamp stops them at the first and last
    // cell.
    const auto cellAt = [&](int index) {
        index = std::clamp(index, 0, columns_ * rows_ - 1);
        return Cell{index % columns_, index / columns_};
    };

    switch (move) {
    case CellMove::Left: return cellAt(row * columns_ + column - 1);
    case CellMove::Right: return cellAt(row * columns_ + column + 1);
    case CellMove::Up: return {column, std::max(row - 1, 0)};
    case CellMove::Down: return {column, std::min(row + 1, lastRow)};
    case CellMove::Home: return {0, column == 0 ? 0 : row};
    case CellMove::End: return {lastColumn, column == lastColumn ? lastRow : row};
    case CellMove::PageUp: return {column, PageTarget(-1)};
    case CellMove::PageDown: return {column, PageTarget(+1)};
    }
    return cell_;
}

// The cursor keeps its place on the page, and goes to the end of the grid only when the page can move no further.
int CellCursor::PageTarget(int direction) const {
    // A page is one row less than is visible, so a row stays in view. With 100 rows, 10 visible,
    // top row 85 and the cell in row 88, PageDown can scroll only 5 rows and leads to row 93; the
    // next one leads to row 99.
    const int page = direction * std::max(visibleRows_ - 1, 1);
    const bool onPage = cell_.row >= topRow_ && cell_.row < topRow_ + visibleRows_;
    if (!onPage)
        return std::clamp(cell_.row + page, 0, rows_ - 1);

    const int scrolled = std::clamp(topRow_ + page, 0, maxTopRow()) - topRow_;
    if (scrolled != 0)
        return cell_.row + scrolled;
    return direction < 0 ? 0 : rows_ - 1;
}

void CellCursor::SelectRangeTo(Cell end) {
    // The old rectangle is cleared while rangeEnd_ still holds its old value; otherwise a
    // shrinking range would leave cells selected.
    SetRange(false);
    rangeEnd_ = end;
    SetRange(true);
}

void CellCursor::SetRange(bool selected) {
    const auto [top, bottom] = std::minmax(anchor_.row, rangeEnd_.row);
    const auto [left, right] = std::minmax(anchor_.column, rangeEnd_.column);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            selected_[IndexOf({column, row})] = selected;
    }
}

}  // namespace qv
