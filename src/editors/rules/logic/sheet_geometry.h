// The one column geometry of the spreadsheet: painting, hit tests, scrolling to a cell and the header tips all read
// it. Positions are in content coordinates, before the horizontal scroll position is taken off.
#pragma once

#include <optional>

#include "editors/rules/logic/sheet_model.h"

namespace qv {

struct SheetSpan {
    int left = 0;
    int right = 0;
    bool Contains(int x) const { return x >= left && x < right; }
    bool operator==(const SheetSpan&) const = default;
};

struct SheetGeometry {
    int rowHeight = 1;  // H
    int narrow = 2;     // W: row numbers and DoS cells
    int term = 2;       // T: IF and THEN terms, as fitted to the content width
    int inputs = 0;
    int outputs = 0;
    bool statistics = false;
    int contentWidth = 0;
    int minContentWidth = 0;

    // From the font's average character width and height.
    static SheetGeometry Measure(int averageCharWidth, int charHeight, int inputs, int outputs, bool statistics);
    // Lets the term columns share the width; a term column keeps at least one pixel.
    void Fit(int width);

    int GroupWidth() const { return statistics ? 3 * narrow + term + 1 : narrow + term + 1; }
    int GroupStart(int output) const { return narrow + inputs * term + 2 + output * GroupWidth(); }
    SheetSpan RowNumber() const { return {0, narrow}; }
    SheetSpan If(int input) const { return {narrow + input * term, narrow + (input + 1) * term}; }
    SheetSpan Dos(int output) const { return {GroupStart(output), GroupStart(output) + narrow}; }
    // The last THEN cell, and the last statistics cell, reach to the content's right edge.
    SheetSpan Then(int output) const;
    SheetSpan Stats(int output) const;
    SheetSpan Cell(CellKind kind, int column) const;
    // The width of a value bar in a DoS cell, given the width of the text "0.00".
    int BarWidth(int textWidth) const { return (narrow - textWidth - 6) / 2; }

    struct Hit {
        CellKind kind = CellKind::None;
        int column = 0;
        bool operator==(const Hit&) const = default;
    };
    // While debugging, the outer thirds of a DoS cell, where the bars are, give CellKind::None.
    Hit HitTest(int x, bool debugging) const;

    // The header's names: the input or output whose name lies under x in the second header line.
    struct Name {
        bool input = true;
        int index = 0;
    };
    std::optional<Name> NameAt(int x) const;
};

}  // namespace qv
