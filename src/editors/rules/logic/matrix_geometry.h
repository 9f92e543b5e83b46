// Where the matrix editor's cells lie: the cell size that fits the window, the scroll ranges, the rectangle of a cell
// and the cell under a point. Coordinates are the dialog's client coordinates.
#pragma once

#include <optional>

#include "base/pixels.h"
#include "editors/rules/logic/matrix_model.h"

namespace qv {

// Measured once from the dialog's font and controls, for every matrix editor.
struct MatrixMetrics {
    int panelWidth = 100;    // W: "longtermName", the left panel's labels and combo boxes
    int labelWidth = 60;     // N: "longName", the row labels
    int comboHeight = 20;    // CH
    int labelHeight = 13;    // LH
    int hScrollHeight = 16;  // SBH
    int vScrollWidth = 16;   // SBW
    bool toolBar = true;

    int left() const { return panelWidth + labelWidth + 96; }  // X0: the cells' left edge
    int top() const { return 28 + (toolBar ? 22 : 0); }        // Y0
};

// What the window frame adds.
struct MatrixFrame {
    int cxFrame = 4;
    int cyFrame = 4;
    int cyCaption = 18;
};

// How much of a cell shows after scrolling.
enum class MatrixCut { Hidden = 0, Whole = 1, Both = 2, Left = 3, Top = 4 };

struct MatrixCellPlace {
    PixelBox box;  // right and bottom one beyond the frame
    MatrixCut cut = MatrixCut::Hidden;
};

struct MatrixHit {
    int block = 0;
    int column = 0;
    int row = 0;
    bool operator==(const MatrixHit&) const = default;
};

enum class MatrixNeed { Opening = 1, Content = 2, Minimum = 3 };

class MatrixGeometry {
public:
    MatrixMetrics metrics;
    MatrixFrame frame;
    int minCell = 28;
    int maxCell = 50;
    int cellSize = 28;
    int blockWidth = 0;
    int blockHeight = 0;
    int blockPitch = 20;
    int hPos = 0;
    int vPos = 0;
    int hRange = 0;
    int vRange = 0;

    PixelSize BlockSize(const MatrixModel& model, int cell) const;
    int NeededWidth(const MatrixModel& model, MatrixNeed need) const;
    int NeededHeight(const MatrixModel& model, MatrixNeed need) const;
    // The largest cell size within the limits that fits the client area, the scroll ranges for the rest, and the
    // block size. A scroll position beyond its new range goes back to 0.
    void Fit(const MatrixModel& model, PixelSize client);

    // The left edge of block b (the current output's when the output is on an axis), before scrolling.
    int BlockLeft(const MatrixModel& model, int block) const;
    MatrixCellPlace CellPlace(const MatrixModel& model, int block, int column, int row, PixelSize client) const;
    std::optional<MatrixHit> HitTest(const MatrixModel& model, Pixel point) const;
};

}  // namespace qv
