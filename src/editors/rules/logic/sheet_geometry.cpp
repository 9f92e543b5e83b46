/*
 * Lays out the sheet's columns from font metrics and turns positions back into cells. Measure sets
 * the natural width, which is also the least one, and Fit stretches the term columns to a given
 * width. The spans, the hit test and the name lookup derive from the resulting fields, so Measure
 * comes first, then Fit, then any lookup.
 */
#include "editors/rules/logic/sheet_geometry.h"

#include <algorithm>

namespace qv {

SheetGeometry SheetGeometry::Measure(int averageCharWidth, int charHeight, int inputs, int outputs, bool statistics) {
    SheetGeometry geometry;
    geometry.inputs = inputs;
    geometry.outputs = outputs;
    geometry.statistics = statistics;
    geometry.narrow = (8 * averageCharWidth + 1) / 2 * 2;
    // Rounded down to an even number: an average character width of 8 gives 256 / 3 = 85, so 84
    // pixels.
    geometry.term = std::max(32 * averageCharWidth / 3 / 2 * 2, 2);
    geometry.rowHeight = std::max(3 * charHeight / 2, 1);
    geometry.contentWidth = outputs + (inputs + outputs) * geometry.term + (outputs + 1) * geometry.narrow;
    if (statistics)
        geometry.contentWidth += 2 * geometry.narrow * outputs;
    geometry.minContentWidth = geometry.contentWidth;
    return geometry;
}

void SheetGeometry::Fit(int width) {
    contentWidth = std::max(width, minContentWidth);
    // With statistics each output takes three narrow widths, one for the DoS cell and two for the
    // statistics cell; the extra one is the row number column.
    const int narrowColumns = statistics ? 3 * outputs + 1 : outputs + 1;
    const int termColumns = std::max(inputs + outputs, 1);
    // The division can leave a few pixels over, which the last cell takes up in Then or Stats.
    term = std::max((contentWidth - outputs - narrowColumns * narrow) / termColumns, 1);
}

SheetSpan SheetGeometry::Then(int output) const {
    const int left = GroupStart(output) + narrow;
    const bool last = output == outputs - 1 && !statistics;
    return {left, last ? std::max(contentWidth, left + term) : left + term};
}

SheetSpan SheetGeometry::Stats(int output) const {
    const int left = GroupStart(output) + narrow + term + 1;
    const bool last = output == outputs - 1;
    return {left, last ? std::max(contentWidth, left + 2 * narrow) : left + 2 * narrow};
}

SheetSpan SheetGeometry::Cell(CellKind kind, int column) const {
    switch (kind) {
    case CellKind::If: return If(column);
    case CellKind::Dos: return Dos(column);
    case CellKind::Then: return Then(column);
    case CellKind::Stats: return Stats(column);
    case CellKind::RowNumber: return RowNumber();
    case CellKind::None: break;
    }
    return {};
}

SheetGeometry::Hit SheetGeometry::HitTest(int x, bool debugging) const {
    if (x <= narrow + 1 || outputs == 0)
        return {CellKind::RowNumber, 0};
    // The clamp gives the small gap after the last IF column to that column.
    if (x < GroupStart(0))
        return {CellKind::If, std::clamp((x - narrow) / term, 0, std::max(inputs - 1, 0))};
    const int output = std::min((x - GroupStart(0)) / GroupWidth(), outputs - 1);
    const int offset = x - GroupStart(output);
    if (offset < narrow) {
        // For narrow = 56 the outer parts are offsets 0 to 17 and 38 to 55.
        if (debugging && (offset < narrow / 3 || offset > 2 * narrow / 3))
            return {CellKind::None, output};
        return {CellKind::Dos, output};
    }
    if (!statistics || offset < narrow + term)
        return {CellKind::Then, output};
    return {CellKind::Stats, output};
}

std::optional<SheetGeometry::Name> SheetGeometry::NameAt(int x) const {
    // Both edges count, so an edge shared by two inputs goes to the left one, which is found
    // first.
    for (int input = 0; input < inputs; ++input)
        if (x >= If(input).left && x <= If(input).right)
            return Name{true, input};
    for (int output = 0; output < outputs; ++output) {
        const int left = GroupStart(output) + narrow;
        if (x >= left && x <= left + term)
            return Name{false, output};
    }
    return std::nullopt;
}

}  // namespace qv
