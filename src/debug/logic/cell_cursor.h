// The cursor, the selection and the scroll position of the pattern generator's grid.
#pragma once

#include <vector>

namespace qv {

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

enum class CellMove { Left, Right, Up, Down, Home, End, PageUp, PageDown };

class CellCursor {
public:
    // The first cell is current and selected.
    CellCursor(int columns, int rows, int visibleRows);

    Cell cell() const { return cell_; }
    bool IsSelected(Cell cell) const { return selected_[IndexOf(cell)]; }

    int topRow() const { return topRow_; }
    int maxTopRow() const;
    int visibleRows() const { return visibleRows_; }
    void ScrollTo(int topRow);
    void ScrollIntoView();

    // Leaves only the current cell selected.
    void ResetSelection();

    // Shift went down: a range starts at the current cell unless one is under way.
    void BeginRange();
    void Move(CellMove move, bool extendRange);

    // The mouse. Dragging over the first or last visible row scrolls on.
    void Press(Cell cell, bool extendRange);
    void DragTo(Cell cell);
    void Release(Cell cell, bool extendRange);

private:
    std::size_t IndexOf(Cell cell) const { return cell.row * columns_ + cell.column; }
    Cell Target(CellMove move) const;
    int PageTarget(int direction) const;
    void SelectRangeTo(Cell end);
    void SetRange(bool selected);

    int columns_;
    int rows_;
    int visibleRows_;
    int topRow_ = 0;
    Cell cell_;
    Cell anchor_;
    Cell rangeEnd_;
    bool rangeActive_ = false;
    std::vector<bool> selected_;
};

}  // namespace qv
