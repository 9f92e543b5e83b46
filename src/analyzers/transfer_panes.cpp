// The panes of a transfer plot: the map with its cross-hair and trace, the two profiles along the cross-hair, and the
// colour bar. The map is computed through the engine column by column, and a click into it sets both inputs.
#include <algorithm>
#include <cmath>
#include <utility>

#include "analyzers/grid_plots.h"
#include "analyzers/transfer_plot.h"
#include "analyzers/transfer_record.h"
#include "base/numbers.h"
#include "debug/dde_links.h"
#include "debug/policy.h"
#include "model/records/ling_var.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/plots.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr char kProfileXClass[] = "Quorvel_trplotwin1";
constexpr char kMapClass[] = "Quorvel_trplotwin3";
constexpr char kProfileYClass[] = "Quorvel_trplotwin2";
constexpr char kBarClass[] = "Quorvel_trplotbar";
constexpr COLORREF kCrossColour = RGB(0, 0, 255);
constexpr int kLevels = kTrplotColours + 1;  // of a profile: the 16 colours and no rule

// Cuts towards zero. The cell edges and cross-hair positions go through this one rounding, so
// shapes that share an edge meet on the same pixel.
int Trunc(double value) {
    return static_cast<int>(value);
}

// The cell value is the index into the brushes, and values outside the table are clamped to its
// ends. The brushes must have been built by TrplotCreatePanes before the first call.
HBRUSH BrushOf(int colour) {
    return TrplotResources().brushes[static_cast<size_t>(std::clamp(colour, 0, int{kTrplotNotComputed}))].get();
}

void Fill(HDC dc, int left, int top, int right, int bottom, int colour) {
    const RECT rect{left, top, right, bottom};
    FillRect(dc, &rect, BrushOf(colour));
}

// With X from 0 to 10 on a pane 200 pixels wide, 2.5 lands on pixel 50. yMin maps to pixel 0, the
// top edge, so Y grows downwards on the map.
POINT TrplotToPane(const TransferPlot& plot, double x, double y) {
    return {Trunc(UtInterpolate(plot.xMin, plot.xMax, 0, plot.paneWidth, x)),
            Trunc(UtInterpolate(plot.yMin, plot.yMax, 0, plot.paneHeight, y))};
}

TracePoint TrplotFromPane(const TransferPlot& plot, POINT point) {
    return {UtInterpolate(0, plot.paneWidth, plot.xMin, plot.xMax, point.x),
            UtInterpolate(0, plot.paneHeight, plot.yMin, plot.yMax, point.y)};
}

// Cells lie column after column, cell (col, row) at col * rows + row, so that one column is a
// contiguous block the engine can fill. The cross-hair's cell depends on the new counts and is
// therefore set after them.
void TrplotSetupGrid(TransferPlot& plot) {
    plot.cols = TrplotCellCount(plot.xMin, plot.xMax, plot.step);
    plot.rows = TrplotCellCount(plot.yMin, plot.yMax, plot.step);
    TrplotSetCrossCell(plot);
    plot.grid.assign(static_cast<size_t>(plot.cols * plot.rows), 0);
}

// Paints the uncomputed rest white and marks it so, from row `row` of column `col` on.
void TrplotMarkRest(TransferPlot& plot, HDC dc, int col, int row) {
    // Two rectangles cover the rest: this column from the row downwards, then everything to its
    // right. In the grid that is one stretch to the end: with 50 rows, a stop at column 3, row 10
    // marks from index 160 on. Results the engine already gave for the rest of this column are
    // overwritten too, so grid and picture agree.
    const int left = Trunc(col * plot.cellWidth);
    const int right = Trunc((col + 1) * plot.cellWidth);
    Fill(dc, left, Trunc(row * plot.cellHeight), std::min(right, plot.paneWidth), plot.paneHeight, kTrplotNotComputed);
    Fill(dc, right, 0, plot.paneWidth, plot.paneHeight, kTrplotNotComputed);
    std::fill(plot.grid.begin() + col * plot.rows + row, plot.grid.end(), kTrplotNotComputed);
}

// Column by column, each run of equal colours as one rectangle. Computing, Esc stops; redrawing, the first cell that
// was never computed does.
void TrplotDrawMap(TransferPlot& plot, HDC dc, bool compute) {
    EscapePoll esc;
    int left = 0;
    for (int col = 0; col < plot.cols; ++col) {
        // The last column ends at the edge: 50 cells of 2 % may sum to a hair below the width.
        const int right = col == plot.cols - 1 ? plot.paneWidth
                                               : std::min(Trunc(col * plot.cellWidth + plot.cellWidth), plot.paneWidth);
        // The call says where to write but not which column is meant, so it has to be made once
        // per column, from left to right.
        if (compute)
            Engine().TSComputeTrPlot(&plot.grid[static_cast<size_t>(col * plot.rows)]);
        int runTop = 0;
        int runColour = plot.Cell(col, 0);
        for (int row = 0; row < plot.rows; ++row) {
            // With cells 4.6 pixels high and colours 3, 3, 5, rows 0 and 1 become one rectangle
            // from 0 to 9, and the run of colour 5 starts at 9.
            const int top = std::min(Trunc(row * plot.cellHeight), plot.paneHeight);
            const int colour = plot.Cell(col, row);
            if (colour != runColour) {
                Fill(dc, left, runTop, right, top, runColour);
                runTop = top;
                runColour = colour;
            }
            // The open run is painted down to this row before the rest is marked; otherwise the
            // strip above the stop would keep the background.
            if (compute ? esc.Pressed() : colour == kTrplotNotComputed) {
                Fill(dc, left, runTop, right, top, runColour);
                return TrplotMarkRest(plot, dc, col, row);
            }
        }
        // The last run reaches to the pane's edge instead of rows * cellHeight, so rounding leaves
        // no gap at the bottom. The next column starts exactly where this one ended.
        Fill(dc, left, runTop, right, plot.paneHeight, runColour);
        left = right;
    }
}

// Redraws a missing bitmap from the stored grid, without asking the engine again. After
// TrplotCompute the picture is already there and this returns at once.
void EnsurePicture(TransferPlot& plot) {
    if (plot.picture)
        return;
    const ClientDc dc(plot.map);
    // The bitmap is made to match the window's DC, because a fresh memory DC is monochrome and
    // would give a monochrome bitmap. The sizes are kept at 1 or more for a pane that has no area
    // yet.
    plot.picture.reset(CreateCompatibleBitmap(dc, std::max(1, plot.paneWidth), std::max(1, plot.paneHeight)));
    const MemoryDc picture(plot.picture.get());
    const RealisedPalette palette(picture, AppPalette());
    const RECT all{0, 0, plot.paneWidth, plot.paneHeight};
    FillRect(picture, &all, GetSysColorBrush(COLOR_WINDOW));
    TrplotDrawMap(plot, picture, false);
}

// The white cross says that a click sets the inputs, whose links may still refuse it.
bool OffersClick(const TransferPlot& plot) {
    return !plot.tracing() && DbgIsOperationAllowed(DBGOP_SETINPUT);
}

// Stricter than OffersClick: a link on either input is enough to refuse, unless the preference
// allows editing linked inputs. Both axes are dereferenced, so callers must know that they are
// set.
bool MaySetInputs(const TransferPlot& plot) {
    const bool linked = DdeGetLinkConv(*plot.axes.x, nullptr) || DdeGetLinkConv(*plot.axes.y, nullptr);
    return (!linked || PrefGet(PREF_EDITDDEINPUT)) && OffersClick(plot);
}

// ---- The map

class MapPane : public Window {
public:
    using Params = TransferPlotParams;
    // Only the reference to the plot is kept, not the params, which live on CreatePane's stack.
    // The plot must outlive its panes.
    explicit MapPane(const Params& params) : plot_(*params.plot) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint();
    void ButtonDown();
    void ButtonUp(POINT point);

    TransferPlot& plot_;
    // True from an accepted press until the button comes up or the capture is lost; meanwhile
    // Paint leaves the cross-hair out.
    bool clickPending_ = false;
};

LRESULT MapPane::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Paint fills the whole client area through a buffer, so erasing first would only cause
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT)
            break;
        SetCursor(OffersClick(plot_) ? TrplotResources().whiteCross : LoadCursorA(nullptr, IDC_ARROW));
        // Ends the handling here; the default procedure could replace the cursor just set with
        // that of the class.
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: ButtonDown(); return 0;
    case WM_LBUTTONUP: ButtonUp(PointFrom(lParam)); return 0;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        // The cross-hair comes back where it was.
        if (std::exchange(clickPending_, false))
            InvalidateRect(window(), nullptr, FALSE);
        break;
    // The position arrives in this pane's coordinates and is converted, since the parent reads it
    // relative to itself.
    case WM_RBUTTONUP:
        return SendMessageA(GetParent(window()), message, wParam,
                            ToLParam(MapPoint(window(), GetParent(window()), PointFrom(lParam))));
    }
    return Default(message, wParam, lParam);
}

void MapPane::Paint() {
    const BufferedPaintDc out(window());
    const RealisedPalette palette(out, AppPalette());
    const RECT client = ClientRect(window());
    FillRect(out, &client, GetSysColorBrush(COLOR_WINDOW));
    if (!plot_.axes.x)
        return;
    if (plot_.notComputed || plot_.recompute) {
        // Cleared before the call, because TrplotCompute invalidates this pane at its end and a
        // flag still set would start the computation again at the next paint.
        plot_.notComputed = plot_.recompute = false;
        TrplotCompute(plot_);
    }
    EnsurePicture(plot_);
    {
        const MemoryDc picture(plot_.picture.get());
        BitBlt(out, 0, 0, plot_.paneWidth, plot_.paneHeight, picture, 0, 0, SRCCOPY);
    }
    // The path is drawn over the blitted copy and not into the stored picture, so a new point or a
    // restart needs no redrawing of the cells. It takes the place of the cross-hair.
    if (plot_.tracing()) {
        const std::vector<TracePoint> path = plot_.trace->Path();
        const Selected pen(out, GetStockObject(BLACK_PEN));
        for (size_t i = 0; i < path.size(); ++i) {
            const POINT at = TrplotToPane(plot_, path[i].x, path[i].y);
            if (i > 0)
                DrawLine(out, TrplotToPane(plot_, path[i - 1].x, path[i - 1].y), at);
            SetPixelV(out, at.x, at.y, RGB(255, 255, 255));
        }
        return;
    }
    if (clickPending_)
        return;
    // The cross-hair follows the exact input values, not the cell they fall in. A line that comes
    // out at pixel 0 is not drawn: on 200 pixels for 0 to 10, X = 0.04 gives 0.8, cut to 0, and no
    // vertical line.
    const POINT cross = TrplotToPane(plot_, plot_.axes.x->value, plot_.axes.y->value);
    const Selected pen(out, TrplotResources().crossPen.get());
    if (cross.y != 0)
        DrawLine(out, {0, cross.y}, {plot_.paneWidth, cross.y});
    if (cross.x != 0)
        DrawLine(out, {cross.x, 0}, {cross.x, plot_.paneHeight});
}

void MapPane::ButtonDown() {
    // The flag is used up by the press it swallows, so the next press counts again.
    if (std::exchange(plot_.activatingClick, false))
        return;
    if (!plot_.axes.x || clickPending_ || !MaySetInputs(plot_))
        return;
    // The cross-hair is off the map until the button comes up where it is to stand.
    clickPending_ = true;
    // With the capture the release arrives here even when the mouse has left the pane; without it
    // the click could stay pending and the cross-hair hidden.
    SetCapture(window());
    InvalidateRect(window(), nullptr, FALSE);
}

// The click counts where the button comes up, if setting the inputs is still allowed then.
void MapPane::ButtonUp(POINT point) {
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler then
    // finds nothing pending. A release without an accepted press ends here, so the axes are known
    // to be set below.
    if (!std::exchange(clickPending_, false))
        return;
    ReleaseCapture();
    InvalidateRect(window(), nullptr, FALSE);
    if (!MaySetInputs(plot_))
        return;
    LingVar& x = *plot_.axes.x;
    LingVar& y = *plot_.axes.y;
    const auto [xValue, yValue] = TrplotFromPane(plot_, point);
    // Both values must be stored before TrplotSetCrossCell, which reads them back to find the row
    // and column that the profiles show. The map was invalidated above and shows the new position
    // at its next paint.
    LvSetValue(x, xValue);
    LvSetValue(y, yValue);
    TrplotSetCrossCell(plot_);
    TrplotInvalidateProfiles(plot_);
    LvEdSendCrispPair(plot_.dialog, x, xValue, y, yValue);
}

// ---- The profiles

// How a profile pane lies: along it runs the map's X (or Y), across it the output's level, which grows upwards in the
// upper pane and to the right in the right one.
struct ProfileAxes {
    bool alongX;
    int depth;  // across the pane: its height along X, its width along Y

    // The point `along` pixels into the map's axis at `level` pixels above the base line.
    POINT At(int along, double level) const {
        // With depth 170, a point 30 along at level 40 is (30, 130) in the upper pane and (40, 30)
        // in the right one.
        return alongX ? POINT{along, Trunc(depth - level)} : POINT{Trunc(level), along};
    }
};

class ProfilePane : public Window {
public:
    using Params = TransferPlotParams;
    explicit ProfilePane(const Params& params) : plot_(*params.plot) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint();
    void PaintProfile(HDC dc, const ProfileAxes& axes) const;

    TransferPlot& plot_;
};

LRESULT ProfilePane::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    }
    return Default(message, wParam, lParam);
}

void ProfilePane::Paint() {
    const BufferedPaintDc dc(window());
    const RealisedPalette palette(dc, AppPalette());
    const RECT client = ClientRect(window());
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    // A profile needs at least one cell, as PaintProfile reads cell 0 before its loop. While
    // tracing, the pane stays empty.
    if (plot_.notComputed || plot_.cols == 0 || plot_.rows == 0 || plot_.tracing() || !plot_.axes.x)
        return;
    // These two serve the Polygon call in PaintProfile, which wipes in the window colour; the null
    // pen keeps an outline from showing around each piece.
    const Selected brush(dc, GetSysColorBrush(COLOR_WINDOW));
    const Selected pen(dc, GetStockObject(NULL_PEN));
    // Both profiles are instances of this class, and the window handle tells which one is
    // painting.
    const bool alongX = window() == plot_.profileX;
    PaintProfile(dc, {alongX, alongX ? Height(client) : Width(client)});
}

// An area chart of the output's level along X at the cross-hair's row, or along Y at its column, straight from one
// cell's centre to the next.
void ProfilePane::PaintProfile(HDC dc, const ProfileAxes& axes) const {
    const int count = axes.alongX ? plot_.cols : plot_.rows;
    const int length = axes.alongX ? plot_.paneWidth : plot_.paneHeight;
    const double cellLength = axes.alongX ? plot_.cellWidth : plot_.cellHeight;
    const auto colourAt = [&](int i) {
        return axes.alongX ? plot_.Cell(i, plot_.crossRow) : plot_.Cell(plot_.crossCol, i);
    };
    // Whole pixels per level: a depth of 100 gives 100 / 17 = 5, so the highest colour, 15,
    // reaches level 80. Below 17 pixels the step is 0 and no band shows.
    const int step = axes.depth / kLevels;
    // A colour stands at the top of its own band, so colour 0 is already one step high. Values
    // beyond the colours lie on the base line.
    const auto levelOf = [&](int colour) { return colour < kTrplotColours ? (colour + 1.0) * step : 0.0; };
    const auto fill = [&](int from, int to, int band) {
        const POINT one = axes.At(from, band * step);
        const POINT other = axes.At(to, (band + 1) * step);
        // In the upper pane levels run against the pixels: at depth 170 and step 10, band 0 goes
        // from 170 to 160. The corners are therefore put in order before filling.
        Fill(dc, std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x), std::max(one.y, other.y),
             band);
    };
    int end = 0;
    int before = colourAt(0);
    for (int i = 0; i < count; ++i) {
        const int colour = colourAt(i);
        // Uncomputed cells can only come last, in a row as in a column, because TrplotMarkRest
        // marks everything after the stop. Skipping them leaves the tail of the pane blank.
        if (colour == kTrplotNotComputed)
            continue;
        if (i == 0)
            before = colour;
        // With cells 4 pixels long the pieces end at 2, 6, 10 and so on. The first is level,
        // having one colour at both ends, and the last runs on to the pane's edge.
        const int next = i == count - 1 ? length : Trunc((i + 0.5) * cellLength);
        if (colour != kTrplotUndefined || before != kTrplotUndefined) {
            // The bands are filled up to the higher end and may overshoot the slope, since the
            // polygon below wipes all that lies above it.
            for (int band = 0; band <= std::max(colour, before); ++band)
                fill(end, next, band);
        }
        // With step 10, going from colour 4 to colour 7 fills bands 0 to 7, up to level 80; this
        // shape then clears everything above the line from level 50 to level 80.
        const POINT cover[] = {axes.At(end, levelOf(before)), axes.At(next, levelOf(colour)), axes.At(next, axes.depth),
                               axes.At(end, axes.depth)};
        Polygon(dc, cover, 4);
        end = next;
        before = colour;
    }
    // The output's zero, and where the cross-hair stands; each line from its top or left end, as its last pixel is
    // left out.
    if (plot_.outMin < 0 && plot_.outMax > plot_.outMin) {
        const auto line = [&](POINT one, POINT other) {
            // The lines run straight across or straight down, so the end with the smaller sum of
            // coordinates is the left or top one. In the upper pane level 0 is at the bottom,
            // which makes the swap necessary.
            if (other.x + other.y < one.x + one.y)
                std::swap(one, other);
            DrawLine(dc, one, other);
        };
        const Selected black(dc, GetStockObject(BLACK_PEN));
        // For an output from -50 to 150 and a depth of 170 this is 170 * 50 / 200 = 42.5 above the
        // base line. The condition above also keeps the divisor from being zero.
        const double zero = axes.depth * std::fabs(plot_.outMin) / (plot_.outMax - plot_.outMin);
        line(axes.At(0, zero), axes.At(length, zero));
        const Selected blue(dc, TrplotResources().crossPen.get());
        const POINT cross = TrplotToPane(plot_, plot_.axes.x->value, plot_.axes.y->value);
        const int at = axes.alongX ? cross.x : cross.y;
        line(axes.At(at, 0), axes.At(at, axes.depth));
    }
}

// ---- The colour bar

class ColourBar : public Window {
private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ERASEBKGND)
            return 1;
        if (message != WM_PAINT)
            return Default(message, wParam, lParam);
        const BufferedPaintDc dc(window());
        const RealisedPalette palette(dc, AppPalette());
        const RECT client = ClientRect(window());
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        // One sixteenth of the width for each of the 16 colours.
        const double width = Width(client) * 0.0625;
        for (int colour = 0; colour < kTrplotColours; ++colour) {
            const Selected brush(dc, BrushOf(colour));
            // The extra pixel makes neighbours share an outline: at 12.5 pixels each, the first
            // box covers pixels 0 to 12 and the second starts at 12.
            Rectangle(dc, Trunc(colour * width), 0, Trunc((colour + 1) * width) + 1, Height(client));
        }
        return 0;
    }
};

HWND CreatePane(const char* className, TransferPlot& plot, int id, const RECT& rect, DWORD style) {
    // The params need to live only until the window is created, which happens within this call.
    const TransferPlotParams params{&plot};
    return UtCreateWindow(className, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | style, rect, plot.dialog, id,
                          &params);
}

}  // namespace

LRESULT CALLBACK TrplotWin1WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<ProfilePane>(window, message, wParam, lParam);
}

LRESULT CALLBACK TrplotWin2WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<ProfilePane>(window, message, wParam, lParam);
}

LRESULT CALLBACK TrplotWin3WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<MapPane>(window, message, wParam, lParam);
}

LRESULT CALLBACK TrplotBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<ColourBar>(window, message, wParam, lParam);
}

void TrplotCreatePanes(TransferPlot& plot) {
    TrplotShared& shared = TrplotResources();
    // The brushes stand for the whole shared set: pen and cursor are made with them, so a later
    // plot finds everything ready.
    if (shared.brushes.empty()) {
        // Zeroed first, so that entries the palette does not supply come out black.
        PALETTEENTRY entries[kTrplotColours]{};
        GetPaletteEntries(AppPalette(), 0, kTrplotColours, entries);
        for (const PALETTEENTRY& entry : entries)
            shared.brushes.push_back(SolidBrush(RGB(entry.peRed, entry.peGreen, entry.peBlue)));
        // The order matters, since BrushOf indexes by cell value: black and then white must follow
        // directly after the palette's colours.
        shared.brushes.push_back(SolidBrush(RGB(0, 0, 0)));
        shared.brushes.push_back(SolidBrush(RGB(255, 255, 255)));
        shared.crossPen = SolidPen(kCrossColour);
        shared.whiteCross = UtLoadCursor(UtGetAppInstance(), "IDC_WHITECROSS");
    }
    // The three panes lie on top of each other at this size until they are given places of their
    // own.
    constexpr RECT kFirstPlace{0, 0, 100, 100};
    plot.profileX = CreatePane(kProfileXClass, plot, IDC_TR_PROFILE_X, kFirstPlace, WS_BORDER);
    plot.profileY = CreatePane(kProfileYClass, plot, IDC_TR_PROFILE_Y, kFirstPlace, WS_BORDER);
    plot.map = CreatePane(kMapClass, plot, IDC_TR_MAP, kFirstPlace, WS_BORDER);
    // The template's placeholder gives the bar its place and height.
    const HWND placeholder = GetDlgItem(plot.dialog, IDC_TR_BAR);
    const RECT barPlace = RectInParent(placeholder);
    // The place has to be read before this, and the placeholder has to go before the bar is
    // created, because both use the same control id.
    DestroyWindow(placeholder);
    plot.bar = CreatePane(kBarClass, plot, IDC_TR_BAR, barPlace, 0);
}

// The plot works on copies of the ranges, so the grid, the pixel mapping and the zero line stay
// consistent until the next load. If an axis is missing, the old ranges remain. New ranges must be
// loaded before TrplotCompute, which sizes the grid by them.
void TrplotLoadRanges(TransferPlot& plot) {
    if (!plot.axes.x || !plot.axes.y || !plot.axes.output)
        return;
    plot.xMin = plot.axes.x->min;
    plot.xMax = plot.axes.x->max;
    plot.yMin = plot.axes.y->min;
    plot.yMax = plot.axes.y->max;
    plot.outMin = plot.axes.output->min;
    plot.outMax = plot.axes.output->max;
}

void TrplotCompute(TransferPlot& plot) {
    // X stands for the whole set of axes here; Y and the output are dereferenced below without a
    // test of their own.
    if (!plot.axes.x || !plot.map)
        return;
    plot.notComputed = plot.recompute = false;
    TrplotSetupGrid(plot);
    plot.picture.reset();
    const ClientDc dc(plot.map);
    plot.picture.reset(CreateCompatibleBitmap(dc, std::max(1, plot.paneWidth), std::max(1, plot.paneHeight)));
    const MemoryDc picture(plot.picture.get());
    const RealisedPalette palette(picture, AppPalette());
    const RECT all{0, 0, plot.paneWidth, plot.paneHeight};
    FillRect(picture, &all, GetSysColorBrush(COLOR_WINDOW));
    // An empty grid does not reach the engine. When the engine declines the configuration, the
    // picture keeps its plain background.
    if (plot.cols > 0 && plot.rows > 0 &&
        Engine().TSConfigTrPlotComputation(plot.axes.x->id, plot.axes.y->id, plot.axes.output->id, plot.cols, plot.rows,
                                           kTrplotColours)) {
        const WaitCursor wait;
        TrplotDrawMap(plot, picture, true);
        // Reached also after Esc, as TrplotDrawMap returns normally when it is stopped.
        PlotSetBackInputs(*plot.axes.x, *plot.axes.y);
    }
    InvalidateRect(plot.map, nullptr, FALSE);
    TrplotInvalidateProfiles(plot);
}

// Has to run again whenever an input's value, the ranges, the step or the cell counts change,
// because the profiles read their cells through crossRow and crossCol.
void TrplotSetCrossCell(TransferPlot& plot) {
    if (!plot.axes.x || !plot.axes.y)
        return;
    plot.crossCol = TrplotCellOf(plot.axes.x->value, plot.xMin, plot.xMax, plot.step, plot.cols);
    plot.crossRow = TrplotCellOf(plot.axes.y->value, plot.yMin, plot.yMax, plot.step, plot.rows);
}

void TrplotInvalidateProfiles(const TransferPlot& plot) {
    InvalidateRect(plot.profileX, nullptr, FALSE);
    InvalidateRect(plot.profileY, nullptr, FALSE);
}

void TrplotAddTracePoint(TransferPlot& plot) {
    if (!plot.trace || !plot.axes.x || !plot.axes.y)
        return;
    // Records where the inputs stand now, so it must be called after they have been set.
    plot.trace->Add({plot.axes.x->value, plot.axes.y->value});
    InvalidateRect(plot.map, nullptr, FALSE);
}

// Serves the first start as well as later ones. Repainting is left to the caller, as
// TrplotRestartTraces does.
void TrplotRestartTrace(TransferPlot& plot) {
    if (!plot.trace)
        plot.trace.emplace();
    plot.trace->Restart();
}

}  // namespace qv
