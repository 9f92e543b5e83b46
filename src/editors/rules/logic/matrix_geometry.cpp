/*
 * Computes the pixel layout of the matrix editor from the model's term counts and the measured
 * metrics. Fit chooses the cell size and stores the scroll ranges and block sizes, which CellPlace
 * and HitTest then read, so it has to run before them and again after a change of window size,
 * axes or terms. Cells are laid out unscrolled; CellPlace subtracts the scroll position and
 * HitTest adds it back.
 */
#include "editors/rules/logic/matrix_geometry.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int kBlockGap = 20;
constexpr int kMaxBlocks = 4;
constexpr int kOpeningCell = 28;  // the cell size a new editor is made for, within the limits

}  // namespace

// With inputs on both axes and cells of 28, three terms by two give 3 * 28 + 16 = 100 by 2 * 28 +
// 16 = 72. With an output on one axis, only the other axis can have a don't-care strip, and only
// when there are several inputs.
PixelSize MatrixGeometry::BlockSize(const MatrixModel& model, int cell) const {
    PixelSize size{cell * model.xTerms(), cell * model.yTerms()};
    // The don't-care column and row are narrower than a cell.
    const int dontCare = cell / 2 + 2;
    const bool several = model.inputCount() > 1;
    switch (model.axes()) {
    case MatrixAxes::Inputs:
        size.width += dontCare;
        size.height += dontCare;
        break;
    case MatrixAxes::OutputY:
        if (several)
            size.width += dontCare;
        break;
    case MatrixAxes::OutputX:
        if (several)
            size.height += dontCare;
        break;
    }
    return size;
}

int MatrixGeometry::NeededWidth(const MatrixModel& model, MatrixNeed need) const {
    // The opening size is asked for before a window has been fitted, so it uses a fixed cell
    // within the limits; the other needs use the current cellSize.
    const int cell = need == MatrixNeed::Opening ? std::max(std::min(maxCell, kOpeningCell), minCell) : cellSize;
    int width = BlockSize(model, cell).width + kBlockGap;
    // With inputs on both axes the outputs stand side by side, one block each. Otherwise a single
    // block is drawn.
    if (model.axes() == MatrixAxes::Inputs)
        width *= model.outputCount();
    width += metrics.left();
    if (need == MatrixNeed::Opening)
        width += metrics.vScrollWidth + 2 * frame.cxFrame;
    else if (need == MatrixNeed::Content && vRange > 0)
        width += metrics.vScrollWidth;
    return width;
}

int MatrixGeometry::NeededHeight(const MatrixModel& model, MatrixNeed need) const {
    const int cell = need == MatrixNeed::Opening ? std::max(std::min(maxCell, kOpeningCell), minCell) : cellSize;
    const int LH = metrics.labelHeight;
    const int content = BlockSize(model, cell).height + 6 * LH + 24;
    const int panel = (model.inputCount() + model.outputCount()) * (metrics.comboHeight + LH + 12) + 40;
    const int frames = 2 * frame.cyFrame + frame.cyCaption + 38;
    switch (need) {
    case MatrixNeed::Content: return content + 38 + (hRange > 0 ? metrics.hScrollHeight : 0);
    case MatrixNeed::Minimum: return panel + frames;
    case MatrixNeed::Opening: break;
    }
    return std::max(content, panel) + frames + metrics.hScrollHeight;
}

// The cell shrinks pixel by pixel from maxCell until the width fits, and from there until the
// height fits too. At minCell it stops, and what still sticks out becomes the scroll range.
void MatrixGeometry::Fit(const MatrixModel& model, PixelSize client) {
    cellSize = maxCell;
    int width = NeededWidth(model, MatrixNeed::Content);
    while (width > client.width && cellSize > minCell) {
        --cellSize;
        width = NeededWidth(model, MatrixNeed::Content);
    }
    int height = NeededHeight(model, MatrixNeed::Content);
    while (height > client.height && cellSize > minCell) {
        --cellSize;
        height = NeededHeight(model, MatrixNeed::Content);
    }
    hRange = std::max(0, width - client.width);
    vRange = std::max(0, height - client.height);
    if (hPos > hRange)
        hPos = 0;
    if (vPos > vRange)
        vPos = 0;
    const PixelSize block = BlockSize(model, cellSize);
    blockWidth = block.width;
    blockHeight = block.height;
    blockPitch = blockWidth + kBlockGap;
}

int MatrixGeometry::BlockLeft(const MatrixModel& model, int block) const {
    return metrics.left() + (model.axes() == MatrixAxes::Inputs ? block : 0) * blockPitch;
}

MatrixCellPlace MatrixGeometry::CellPlace(const MatrixModel& model, int block, int column, int row,
                                          PixelSize client) const {
    const int X0 = metrics.left();
    const int Y0 = metrics.top();
    const int c = cellSize;
    PixelBox box;
    box.left = BlockLeft(model, block) + column * c;
    box.top = Y0 + row * c;
    // The extra pixel lets neighbouring cells share a frame line: a column's right edge lies one
    // beyond the next column's left edge.
    box.right = box.left + c + 1;
    box.bottom = box.top + c + 1;
    if (hPos > 0) {
        // The near edge stops at the labels while the far edge moves on, so a partly scrolled cell
        // gets narrower than its size. With cells of 28 and hPos 10, the first column runs from X0
        // to X0 + 19, which the test below reports as cut on the left.
        box.left = std::max(box.left - hPos, X0);
        box.right -= hPos;
    }
    if (vPos > 0) {
        box.top = std::max(box.top - vPos, Y0);
        box.bottom -= vPos;
    }
    MatrixCellPlace place{box, MatrixCut::Whole};
    if (box.left > client.width || box.right <= X0 || box.top > client.height || box.bottom <= Y0) {
        place.cut = MatrixCut::Hidden;
    } else {
        const bool left = box.left + c > box.right;
        const bool top = box.top + c > box.bottom;
        place.cut = left && top ? MatrixCut::Both : left ? MatrixCut::Left : top ? MatrixCut::Top : MatrixCut::Whole;
    }
    // The don't-care strip is moved and narrowed after the cut is decided, because that test
    // expects full-sized cells. For a cell of 28 the width drops from 29 to 15, after a gap of two
    // pixels.
    if (column == model.xTerms()) {
        place.box.left += 2;
        place.box.right += 2 - c / 2;
    }
    if (row == model.yTerms()) {
        place.box.top += 2;
        place.box.bottom += 2 - c / 2;
    }
    return place;
}

std::optional<MatrixHit> MatrixGeometry::HitTest(const MatrixModel& model, Pixel point) const {
    const int X0 = metrics.left();
    const int Y0 = metrics.top();
    const int x = point.x + hPos;
    const int y = point.y + vPos;
    if (y < Y0 || y > Y0 + blockHeight || cellSize <= 0)
        return std::nullopt;
    int block = -1;
    // A point in the gap between two blocks matches none of them and is no hit.
    for (int k = 0; k < kMaxBlocks && block < 0; ++k)
        if (x >= X0 + k * blockPitch && x <= X0 + k * blockPitch + blockWidth)
            block = k;
    if (block < 0 || block >= model.outputCount() || (model.axes() != MatrixAxes::Inputs && block > 0))
        return std::nullopt;
    const MatrixDims dims = model.Dimensions();
    if (dims.columns <= 0 || dims.rows <= 0)
        return std::nullopt;
    MatrixHit hit;
    // With an output on an axis the one block drawn is block 0, but it stands for the current
    // output.
    hit.block = model.axes() == MatrixAxes::Inputs ? block : model.currentOutput;
    // The block's last pixel would count as one column too many: with three columns of 28, offset
    // 84 gives 3 and is held at 2.
    hit.column = std::min(dims.columns - 1, (x - X0 - block * blockPitch) / cellSize);
    hit.row = std::min(dims.rows - 1, (y - Y0) / cellSize);
    return hit;
}

}  // namespace qv
