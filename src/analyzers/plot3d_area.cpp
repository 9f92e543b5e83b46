// The drawing area of a 3D plot: it computes the grid through the engine, draws the surface with its frame, scales,
// cursor and trace, turns the view when dragged and sets an input when a marker is dragged along its scale.
#include <algorithm>
#include <cmath>
#include <utility>

#include "analyzers/grid_plots.h"
#include "analyzers/plot3d.h"
#include "analyzers/plot3d_record.h"
#include "base/numbers.h"
#include "debug/dde_links.h"
#include "debug/policy.h"
#include "model/records/ling_var.h"
#include "platform/kestil/frame.h"
#include "platform/win/gdi.h"
#include "platform/win/input.h"
#include "platform/win/module.h"
#include "platform/win/mouse_drag.h"
#include "platform/win/picture.h"
#include "platform/win/window.h"
#include "resources/ids/plots.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"
#include "shell/services/kernel_updates.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr char kAreaClass[] = "Quorvel_3ddraw";
constexpr COLORREF kGridColour = RGB(0x80, 0x80, 0x80);
// Drawn with XOR, so the lines stand out from what they cross: on a true-colour screen they come
// out cyan on black and red on white.
constexpr COLORREF kCursorColour = RGB(0x00, 0xFF, 0xFF);
constexpr COLORREF kTraceColour = RGB(0x00, 0xFF, 0x00);
constexpr COLORREF kLabelOnBlack = RGB(0xC0, 0xC0, 0xC0);
constexpr int kStatusFieldWidth = 100;
constexpr int kMaxNameLength = 10;
constexpr int kPixelsPerCharacter = 7;
constexpr int kTicks = 10;
constexpr int kTickLength = 7;
constexpr double kScaleOutside = 1.02;  // where the labels and markers stand, off the base plane
constexpr double kBandOutside = 1.1;    // how far a marker may be dropped beside its scale

// The background is painted into the stored picture, so a changed preference shows there only
// after the picture is drawn again.
bool BlackBackground() {
    return PrefGet(PREF_PLOTBACKGROUND) == 1;
}

COLORREF Background() {
    return BlackBackground() ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

int LineHeight() {
    return TextHeight(AppFont()) + 1;
}

POINT ToPoint(ScreenPoint point) {
    return {point.x, point.y};
}

// Cuts off the last character whatever it is, so it suits only labels that end in a line feed. The
// view borrows the characters, and the string must outlive it.
std::string_view WithoutLineFeed(const std::string& label) {
    return std::string_view(label).substr(0, label.size() - 1);
}

// Where the value stands between min and max, as 0 to 1: 25 in a range of 0 to 100 gives 0.25. The
// direction of a scale is not yet in it; CursorOf turns it round for a descending one.
double Fraction(const LingVar& variable) {
    return UtInterpolate(variable.min, variable.max, 0, 1, variable.value);
}

struct ScaleVariables {
    LingVar* left;
    LingVar* right;
    ScaleSides sides;
};

// The quadrant decides which input stands on which side, so code that draws or drags on a side has
// to ask here instead of taking x for the left. The pointers are those of plot.axes, and callers
// dereference them, so the axes must be set.
ScaleVariables ScalesOf(const Plot3d& plot) {
    const ScaleSides sides = Plot3dScaleSides(plot.view.quadrant);
    return {sides.leftIsX ? plot.axes.x : plot.axes.y, sides.leftIsX ? plot.axes.y : plot.axes.x, sides};
}

// The room that a scale's labels and its variable's name take beside the plot.
int Plot3dLabelWidth(HDC dc, const LingVar& variable, bool firstIsMin) {
    const double range = variable.max - variable.min;
    int widest = 0;
    for (int tick = 0; tick <= kTicks; ++tick)
        widest = std::max<int>(widest, TextSize(dc, Plot3dFormatLabel(variable.min + tick * range / kTicks)).cx);
    // The name stands in line with the first label, at the corner where the scale begins, so these
    // two need room together. Which end of the range that label shows depends on the direction of
    // the scale.
    const int first = TextSize(dc, Format("%g  \n", firstIsMin ? variable.min : variable.max)).cx;
    const int name = TextSize(dc, variable.name.substr(0, kMaxNameLength) + "    ").cx;
    return std::max(widest, name + first) + kPixelsPerCharacter;
}

// Draws one plot on whatever device context it is given, so the same code serves the stored
// picture and the screen. It places everything through plot_.projection, which Plot3dSetProjection
// must have set for the present window size and variables. It owns neither the plot nor the
// context, and both must outlive it.
class Painter {
public:
    Painter(Plot3d& plot, HDC dc, const RECT& client) : plot_(plot), dc_(dc), client_(client) {}

    void Frame(bool fill) const;
    void Strip(int strip) const;
    void Trace() const;
    void Cursor() const;

private:
    ScreenPoint At(double a, double b, double c) const { return plot_.projection.Project(a, b, c); }
    void Line(ScreenPoint from, ScreenPoint to) const { DrawLine(dc_, ToPoint(from), ToPoint(to)); }
    void SideScales() const;
    void OutputScale() const;
    void AxisName(ScreenPoint at, const LingVar& variable, int placement, int labelWidth) const;
    double Height(uint16_t value) const;

    Plot3d& plot_;
    HDC dc_;
    RECT client_;
};

// Goes under the surface, so it has to come before the first strip. Without fill the old contents
// stay and the lines are drawn over them.
void Painter::Frame(bool fill) const {
    if (fill)
        FillSolid(dc_, client_, Background());
    const Plot3dShared& shared = Plot3dResources();
    {
        const Selected pen(dc_, shared.gridPen.get());
        // Starts at 1 because the lines at 0 are the three axes, which are drawn afterwards in
        // black or white. With 10 ticks the grid lines stand at 0.1, 0.2 and so on to 1, on the
        // base plane and the two walls that meet at the origin.
        for (int i = 1; i <= kTicks; ++i) {
            const double s = i / double{kTicks};
            Line(At(0, s, 0), At(0, s, 1));
            Line(At(s, 0, 0), At(s, 0, 1));
            Line(At(1, 0, s), At(0, 0, s));
            Line(At(0, 0, s), At(0, 1, s));
            Line(At(0, s, 0), At(1, s, 0));
            Line(At(s, 0, 0), At(s, 1, 0));
        }
    }
    {
        const Selected pen(dc_, GetStockObject(BlackBackground() ? WHITE_PEN : BLACK_PEN));
        Line(At(0, 0, 0), At(0, 0, 1));
        Line(At(0, 1, 0), At(0, 0, 0));
        Line(At(0, 0, 0), At(1, 0, 0));
    }
    const Selected pen(dc_, shared.gridPen.get());
    const Selected font(dc_, AppFont());
    // Without this each label would wipe out the grid behind it with a filled box.
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, BlackBackground() ? kLabelOnBlack : RGB(0, 0, 0));
    // At tilt 0 the output scale is left out, and Plot3dCursorRect leaves out its marker for the
    // same tilt, so the two conditions belong together.
    if (plot_.view.tilt != 0)
        OutputScale();
    SideScales();
}

// Works in two passes: the first finds text, width and anchor of all 11 ticks, since the label
// density can be chosen only when neighbours can be compared; the second draws. Both sides share
// the code, with the left labels ending at their anchor and the right ones beginning there.
void Painter::SideScales() const {
    const ScaleVariables scales = ScalesOf(plot_);
    const int lineHeight = LineHeight();
    for (const bool left : {true, false}) {
        const LingVar& variable = left ? *scales.left : *scales.right;
        const bool descending = left ? scales.sides.leftDescending : scales.sides.rightDescending;
        const double step = (variable.max - variable.min) / kTicks;
        std::array<std::string, kTicks + 1> labels;
        std::array<int, kTicks + 1> widths{};
        std::array<ScreenPoint, kTicks + 1> anchors;
        for (int i = 0; i <= kTicks; ++i) {
            const double t = i / double{kTicks};
            labels[i] = Plot3dFormatLabel(descending ? variable.max - i * step : variable.min + i * step);
            widths[i] = TextSize(dc_, labels[i]).cx;
            anchors[i] = left ? At(kScaleOutside, t, 0) : At(t, kScaleOutside, 0);
        }
        // Tells for a spacing of m ticks whether two successive labels would collide. They do so
        // only if they overlap both across and down, so labels on a steep scale may overlap across
        // as long as they stand a line apart. The loop ends at i + m <= kTicks to stay within the
        // arrays.
        const int density = Plot3dScaleLabelDensity([&](int m) {
            for (int i = 0; i + m <= kTicks; i += m) {
                const ScreenPoint now = anchors[i], next = anchors[i + m];
                const bool across = left ? next.x < now.x + widths[i] : now.x < next.x + widths[i];
                if (across && next.y < now.y + lineHeight)
                    return true;
            }
            return false;
        });
        for (int i = 0; i <= kTicks; ++i) {
            const double t = i / double{kTicks};
            const ScreenPoint inner = left ? At(1, t, 0) : At(t, 1, 0);
            const ScreenPoint outer = anchors[i];
            Line(inner, outer);
            // The tick line is drawn in any case; only labels are thinned out. A density of 5
            // labels ticks 0, 5 and 10, and 0 means no labels, which must be tested before the
            // modulo to avoid a division by zero.
            if (density == 0 || i % density != 0)
                continue;
            const RECT box = left ? RECT{outer.x - widths[i], outer.y + 3, outer.x, outer.y + 3 + lineHeight}
                                  : RECT{outer.x, outer.y + 3, outer.x + widths[i], outer.y + 3 + lineHeight};
            DrawLabel(dc_, WithoutLineFeed(labels[i]), box, left ? DT_RIGHT : DT_LEFT);
        }
        // The width of the first label goes along so that the name can stand beyond it instead of
        // on top of it.
        AxisName(left ? At(kScaleOutside, 0, 0) : At(0, kScaleOutside, 0), variable, left ? 1 : 2, widths[0]);
    }
}

void Painter::OutputScale() const {
    const LingVar& output = *plot_.axes.output;
    const int lineHeight = LineHeight();
    // Screen y grows downwards, so the foot of the scale minus its top gives a positive height.
    const int height = At(1, 0, 0).y - At(1, 0, 1).y;
    const int density = Plot3dOutputLabelDensity(height, lineHeight);
    const double step = (output.max - output.min) / kTicks;
    const bool inverted = plot_.view.invertOutput;
    for (int i = 0; i <= kTicks; ++i) {
        const double t = i / double{kTicks};
        // An inverted output swaps the labels and leaves the ticks in place. Height turns the
        // surface round in the same way, and CursorOf the cursor, so all three must treat
        // invertOutput alike.
        const std::string label = Plot3dFormatLabel(inverted ? output.max - i * step : output.min + i * step);
        const ScreenPoint left = At(1, 0, t);
        const ScreenPoint right = At(0, 1, t);
        Line(left, {left.x - kTickLength, left.y});
        Line(right, {right.x + kTickLength, right.y});
        if (density == 0 || i % density != 0)
            continue;
        const int half = lineHeight / 2;
        // The same label goes to both outer edges of the plot: on the left it ends at the tick, on
        // the right it begins there and may run to the window's edge.
        DrawLabel(dc_, WithoutLineFeed(label), {0, left.y - half, left.x - kTickLength, left.y + half}, DT_RIGHT);
        DrawLabel(dc_, WithoutLineFeed(label), {right.x + kTickLength, right.y - half, client_.right, right.y + half},
                  DT_LEFT);
    }
    AxisName(At(0, 0, 1), output, 3, 0);
}

// The placement is 1 for the left scale, 2 for the right one and anything else for a name centred
// above its point. The box width is an estimate of 7 pixels per character and 7 more, so a name of
// 5 characters gets 42 pixels.
void Painter::AxisName(ScreenPoint at, const LingVar& variable, int placement, int labelWidth) const {
    const std::string name = variable.name.substr(0, kMaxNameLength);
    const int width = kPixelsPerCharacter * static_cast<int>(name.size()) + kPixelsPerCharacter;
    const int lineHeight = LineHeight();
    RECT box{};
    switch (placement) {
    case 1: {
        // In a narrow window the name stops at the left edge instead of starting outside it.
        const int left = std::max(0, at.x - width - labelWidth);
        box = {left, at.y + 3, left + width, at.y + 3 + lineHeight};
        break;
    }
    case 2: box = {at.x + labelWidth - 3, at.y + 3, at.x + labelWidth - 3 + width, at.y + 3 + lineHeight}; break;
    default: box = {at.x - width / 2, at.y - lineHeight, at.x - width / 2 + width + 1, at.y}; break;
    }
    const COLORREF before = SetTextColor(dc_, BlackBackground() ? RGB(255, 255, 255) : RGB(0, 0, 0));
    DrawLabel(dc_, name, box, DT_CENTER);
    SetTextColor(dc_, before);
}

double Painter::Height(uint16_t value) const {
    const LingVar& output = *plot_.axes.output;
    // An output whose minDef equals its maxDef would divide by zero, so it lies flat at 0, or at 1
    // when inverted.
    const double z = output.maxDef == output.minDef ? 0 : UtInterpolate(output.minDef, output.maxDef, 0, 1, value);
    return plot_.view.invertOutput ? 1 - z : z;
}

void Painter::Strip(int strip) const {
    const int n = plot_.cellsPerAxis;
    // The step is in percent of an axis, so with 5 the strip 3 runs from 0.15 to 0.2.
    const double step = plot_.step / 100;
    // Goes round the cell, so that the polygon does not cross itself. The order has to match that
    // of cell.corners, because index k picks the place from one and the value from the other.
    constexpr double kOffsets[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Plot3dShared& shared = Plot3dResources();
    const Selected pen(dc_, GetStockObject(BLACK_PEN));
    for (int j = 0; j < n; ++j) {
        const StripCell cell = Plot3dStripCell(plot_.view.quadrant, n, strip, j);
        const uint8_t colour = plot_.colours[cell.cell];
        // Plot3dCompute fills the grid with kPlot3dColours beforehand, so cells that the
        // computation never reached are skipped here. The test also keeps the brush index inside
        // its scheme.
        if (colour >= kPlot3dColours)
            continue;
        POINT corners[4];
        bool valid = true;
        for (int k = 0; k < 4; ++k) {
            const int point = cell.corners[k];
            valid = valid && plot_.valid[point];
            corners[k] =
                ToPoint(At((strip + kOffsets[k][0]) * step, (j + kOffsets[k][1]) * step, Height(plot_.values[point])));
        }
        // One invalid corner is enough to leave a hole, since its stored value gives no height to
        // draw.
        if (!valid)
            continue;
        // The brushes lie scheme after scheme with kPlot3dColours each, in the order in which
        // Plot3dCreateArea takes them from the palette.
        const Selected brush(dc_, shared.schemeBrushes[plot_.scheme * kPlot3dColours + colour].get());
        Polygon(dc_, corners, 4);
    }
}

void Painter::Trace() const {
    if (!plot_.trace)
        return;
    plot_.trace->ForEach([&](double x, double y) {
        // Trace points are kept as fractions of x and y and are turned into the quadrant only
        // here, so the trace stays right when the view is turned. Each point is a small cross of
        // five pixels on the base plane.
        const PlanePoint plane = Plot3dPlanePoint(plot_.view.quadrant, x, y);
        const ScreenPoint at = At(plane.a, plane.b, 0);
        for (const POINT offset : {POINT{0, -1}, POINT{-1, 0}, POINT{0, 0}, POINT{1, 0}, POINT{0, 1}})
            SetPixelV(dc_, at.x + offset.x, at.y + offset.y, kTraceColour);
    });
}

// The fractions at which the cursor stands on the left, right and output scales.
CursorFractions CursorOf(const Plot3d& plot) {
    const ScaleVariables scales = ScalesOf(plot);
    const double left = Fraction(*scales.left);
    const double right = Fraction(*scales.right);
    const double output = Fraction(*plot.axes.output);
    return {scales.sides.leftDescending ? 1 - left : left, scales.sides.rightDescending ? 1 - right : right,
            plot.view.invertOutput ? 1 - output : output};
}

struct MarkerPlace {
    RECT rect;
    HBITMAP picture;
};

// Gives the place and picture of one marker for both drawing and hit testing, so what is clicked
// is what was drawn. The picture follows the azimuth: at 25 the left scale has the up marker and
// the right one the left marker, at 45 both have up, and at 60 the left scale has the right marker
// and the right one up.
std::optional<MarkerPlace> Plot3dCursorRect(const Plot3d& plot, Marker marker, const CursorFractions& at) {
    const Plot3dShared& shared = Plot3dResources();
    // The size of one picture is used for all three, so they have to be equally large.
    const SIZE size = PictureSize(shared.markerLeft.get());
    const double azimuth = plot.view.azimuth;
    ScreenPoint anchor;
    HBITMAP picture = nullptr;
    POINT topLeft{};
    switch (marker) {
    case Marker::Left:
        anchor = plot.projection.Project(kScaleOutside, at.left, 0);
        picture = azimuth > 50 ? shared.markerRight.get() : shared.markerUp.get();
        topLeft = {anchor.x - size.cx / 2, azimuth > 50 ? anchor.y - size.cy / 2 : anchor.y};
        break;
    case Marker::Right:
        anchor = plot.projection.Project(at.right, kScaleOutside, 0);
        picture = azimuth >= 40 ? shared.markerUp.get() : shared.markerLeft.get();
        topLeft = azimuth >= 40 ? POINT{anchor.x - size.cx / 2, anchor.y} : POINT{anchor.x, anchor.y - size.cy / 2};
        break;
    case Marker::Output:
        if (plot.view.tilt == 0)
            return std::nullopt;
        anchor = plot.projection.Project(0, kScaleOutside, at.output);
        picture = shared.markerLeft.get();
        topLeft = {anchor.x, anchor.y - size.cy / 2};
        break;
    }
    return MarkerPlace{{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy}, picture};
}

void Painter::Cursor() const {
    if (!plot_.view.showCursor || !plot_.axes.x)
        return;
    const CursorFractions at = CursorOf(plot_);
    // Kept for BeginDrag, which must look for the markers where they were last drawn, even if a
    // value has changed since.
    plot_.cursor = at;
    {
        const int mode = SetROP2(dc_, R2_XORPEN);
        const Selected pen(dc_, Plot3dResources().cursorPen.get());
        Line(At(0, at.left, 0), At(1, at.left, 0));
        Line(At(at.right, 0, 0), At(at.right, 1, 0));
        Line(At(at.right, at.left, at.output), At(at.right, at.left, 0));
        // The old mode comes back so that the markers, and whatever else uses this context, are
        // not combined by XOR.
        SetROP2(dc_, mode);
    }
    for (const Marker marker : {Marker::Left, Marker::Right, Marker::Output}) {
        // While a marker is being dragged it is missing from its scale. With no hidden marker the
        // optional is empty and equals none of them.
        if (marker == plot_.hiddenMarker)
            continue;
        if (const std::optional<MarkerPlace> place = Plot3dCursorRect(plot_, marker, at))
            DrawPicture(dc_, place->picture, {place->rect.left, place->rect.top});
    }
}

// ---- Computing

// From the grid, without the engine, into the picture only: it is quick, and a turning surface does not flicker.
void Plot3dRedraw(Plot3d& plot, HDC picture, const RECT& client, int strips) {
    const Painter memory(plot, picture, client);
    memory.Frame(true);
    // A rotation passes Count, and Esc then ends the rotation as well as this drawing. Otherwise
    // Esc cuts only this picture short, and as stopLine is left alone, the next redraw tries all
    // its strips again.
    EscapePoll esc(plot.rotation != Rotation::None ? EscapePoll::Earlier::Count : EscapePoll::Earlier::Forget);
    for (int strip = 0; strip < strips; ++strip) {
        memory.Strip(strip);
        if (esc.Pressed()) {
            if (plot.rotation != Rotation::None)
                Plot3dStopRotation(plot);
            break;
        }
    }
}

// Line by line from the back, each strip drawn as soon as the line in front of it is there.
void Plot3dCompute(Plot3d& plot, HDC picture, HDC screen, const RECT& client) {
    EscapePoll esc(plot.rotation != Rotation::None ? EscapePoll::Earlier::Count : EscapePoll::Earlier::Forget);
    const int n = plot.cellsPerAxis;
    // The scan depends on the quadrant, because the strips must come from back to front: nearer
    // ones simply paint over those behind. One input stays fixed along a line while the other
    // advances.
    const Plot3dScan scan = Plot3dScanOrder(plot.view.quadrant, n);
    const LingVar& lineVariable = scan.lineIsX ? *plot.axes.x : *plot.axes.y;
    const LingVar& advancing = scan.lineIsX ? *plot.axes.y : *plot.axes.x;
    plot.stopLine = -1;
    const Painter memory(plot, picture, client);
    memory.Frame(true);
    // Shows the empty frame at once, so that the strips that follow build up the surface on it.
    if (screen)
        BitBlt(screen, 0, 0, Width(client), Height(client), picture, 0, 0, SRCCOPY);
    // Marks the whole grid as not computed. If Esc ends the scan or the engine refuses it, Strip
    // passes over what is missing instead of drawing values of an earlier computation.
    std::ranges::fill(plot.colours, kPlot3dColours);
    std::ranges::fill(plot.valid, 0);

    if (Engine().TSConfig3DPlot(lineVariable.id, advancing.id, plot.axes.output->id, n, kPlot3dColours, scan.stride,
                                scan.reverse)) {
        const UserStatusField status(kStatusFieldWidth);
        status.SetText(UtLoadString(IDS_PLOT3D_COMPUTING));
        int value = scan.firstValue;
        int cell = scan.firstCell;
        for (int line = 0; line <= n; ++line) {
            Engine().TSCompute3DPlot(&plot.colours[cell], &plot.valid[value], &plot.values[value]);
            if (line > 0) {
                memory.Strip(line - 1);
                if (screen)
                    Painter(plot, screen, client).Strip(line - 1);
            }
            // The values move on n times but the colours only n - 1 times, as there is one row of
            // cells fewer than lines of points. A further move would point outside the grid.
            if (line < n)
                value += scan.valueAdvance;
            if (line < n - 1)
                cell += scan.cellAdvance;
            if (esc.Pressed()) {
                plot.stopLine = line;
                if (plot.rotation != Rotation::None)
                    Plot3dStopRotation(plot);
                break;
            }
        }
    }
    // Reached on every way out, after Esc and after a refused scan too.
    PlotSetBackInputs(lineVariable, advancing);
}

// ---- The window

class Plot3dArea : public Window {
public:
    using Params = Plot3dParams;
    explicit Plot3dArea(const Params& params) : plot_(*params.plot) {}

private:
    // Left and Right stand for a marker on that scale, Turn for a drag that turns the view.
    // Everything else about a drag has a meaning only while this is not None.
    enum class Drag { None, Left, Right, Turn };

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint();
    void BeginDrag(POINT point);
    void Turn(POINT point);
    void EndDrag(POINT point, bool dropped);

    // Only a reference: the plot must outlive its window.
    Plot3d& plot_;
    MouseDrag drag_;
    Drag dragging_ = Drag::None;
    LingVar* variable_ = nullptr;
    // Fixed when the drag begins, together with variable_ and band_, so the drop is judged by the
    // scale on which it started.
    bool descending_ = false;
    std::array<ScreenPoint, 4> band_{};  // A, B, C and D: where the marker may be dropped
    POINT last_{};
    HCURSOR cursorBefore_ = nullptr;
};

LRESULT Plot3dArea::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Paint covers the whole client area from the stored picture, so erasing first would only make
    // it flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(); return 0;
    case WM_LBUTTONDOWN: BeginDrag(PointFrom(lParam)); return 0;
    case WM_MOUSEMOVE:
        // Moving a marker changes nothing until it is dropped; only turning follows the mouse.
        if (dragging_ == Drag::Turn)
            Turn(PointFrom(lParam));
        return 0;
    case WM_LBUTTONUP: EndDrag(PointFrom(lParam), true); return 0;
    case WM_CANCELMODE: EndDrag({}, false); return 0;
    case WM_RBUTTONUP:
        // The dialog gets the click in its own client coordinates, hence the mapping.
        return SendMessageA(GetParent(window()), message, wParam,
                            ToLParam(MapPoint(window(), GetParent(window()), PointFrom(lParam))));
    case WM_DESTROY: EndDrag({}, false); break;
    }
    return Default(message, wParam, lParam);
}

// Keeps the surface in a bitmap and copies it at each paint. There are three cases: recompute runs
// the engine, a missing bitmap is redrawn from the stored grid, and otherwise the copy alone is
// enough. Trace and cursor go on top of the copy and never into the bitmap.
void Plot3dArea::Paint() {
    const BufferedPaintDc out(window());
    const RealisedPalette outPalette(out, AppPalette());
    const RECT client = ClientRect(window());
    if (Width(client) <= 0 || Height(client) <= 0 || !plot_.axes.output)
        return;
    bool fresh = false;
    // The bitmap gets the client size only when it is made, so after a change of size, or of the
    // view, it has to be dropped with Plot3dDropPicture.
    if (!plot_.picture) {
        plot_.picture.reset(CreateCompatibleBitmap(out, Width(client), Height(client)));
        fresh = true;
    }
    const MemoryDc picture(plot_.picture.get());
    const RealisedPalette picturePalette(picture, AppPalette());
    if (plot_.recompute || fresh) {
        const WaitCursor wait;
        // Must come before any drawing, since the room for the labels depends on the variables and
        // the window size. Trace, cursor and hit testing use the same projection later.
        Plot3dSetProjection(plot_);
        const std::optional<ClientDc> screen =
            plot_.backgroundDraw ? std::nullopt : std::optional<ClientDc>(std::in_place, window());
        // With background drawing this stays null, and the surface appears only when it is
        // complete. The context belongs to screen, which is declared first and so outlives the
        // palette selected into it.
        HDC direct = screen ? static_cast<HDC>(*screen) : nullptr;
        const RealisedPalette directPalette(direct, direct ? AppPalette() : nullptr);
        if (plot_.recompute) {
            // Cleared before the computation, so a request that is made while it runs is not lost.
            plot_.recompute = false;
            Plot3dCompute(plot_, picture, direct, client);
        } else {
            // A stopped computation has valid strips only up to stopLine; -1 means that it ran to
            // the end.
            Plot3dRedraw(plot_, picture, client, plot_.stopLine >= 0 ? plot_.stopLine : plot_.cellsPerAxis);
        }
    }
    BitBlt(out, 0, 0, Width(client), Height(client), picture, 0, 0, SRCCOPY);
    const Painter onScreen(plot_, out, client);
    onScreen.Trace();
    onScreen.Cursor();
}

void Plot3dArea::BeginDrag(POINT point) {
    // A second press during a drag must not overwrite cursorBefore_ and the other data of the
    // drag.
    if (dragging_ != Drag::None)
        return;
    // Where setting an input is not allowed, or no cursor is shown, a press on a marker turns the
    // plot like a press anywhere else.
    if (plot_.view.showCursor && plot_.cursor && DbgIsOperationAllowed(DBGOP_SETINPUT)) {
        const ScaleVariables scales = ScalesOf(plot_);
        for (const Marker marker : {Marker::Left, Marker::Right}) {
            const std::optional<MarkerPlace> place = Plot3dCursorRect(plot_, marker, *plot_.cursor);
            // Only the output marker can be without a place, and it is not among these two, so the
            // optional holds a value.
            const RECT& r = place->rect;
            if (point.x < r.left || point.x > r.right || point.y < r.top || point.y > r.bottom)
                continue;
            LingVar& variable = marker == Marker::Left ? *scales.left : *scales.right;
            // A linked input that may not be edited ends the press here, without turning the plot
            // either.
            if (DdeGetLinkConv(variable, nullptr) && !PrefGet(PREF_EDITDDEINPUT))
                return;
            const Plot3dProjection& p = plot_.projection;
            // A and D are the two ends of the scale itself, B and C lie beside them at
            // kBandOutside. EndDrag measures the value from A towards D, so A has to be the end
            // where the fraction is 0.
            if (marker == Marker::Left)
                band_ = {p.Project(1, 0, 0), p.Project(kBandOutside, 0, 0), p.Project(kBandOutside, 1, 0),
                         p.Project(1, 1, 0)};
            else
                band_ = {p.Project(0, 1, 0), p.Project(0, kBandOutside, 0), p.Project(1, kBandOutside, 0),
                         p.Project(1, 1, 0)};
            dragging_ = marker == Marker::Left ? Drag::Left : Drag::Right;
            variable_ = &variable;
            descending_ = marker == Marker::Left ? scales.sides.leftDescending : scales.sides.rightDescending;
            plot_.hiddenMarker = marker;
            InvalidateRect(window(), nullptr, FALSE);
            drag_.Begin(window(), WindowRect(window()));
            return;
        }
    }
    dragging_ = Drag::Turn;
    last_ = point;
    cursorBefore_ = SetCursor(UtLoadCursor(UtGetAppInstance(), "IDC_BIGDRAG"));
    // Turning may go on over all monitors, and the virtual screen can begin at negative
    // coordinates. A marker drag gets just the window's rectangle.
    const RECT screen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                      GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    drag_.Begin(window(), screen);
}

// Only moves of more than two pixels between two mouse messages turn the plot.
void Plot3dArea::Turn(POINT point) {
    const HWND dialog = GetParent(window());
    // One message gives at most one command per direction, however far the mouse went: from 100 to
    // 103 turns right once, from 100 to 102 not at all. SendMessageA returns after the dialog has
    // handled it, so the tilt tested below is up to date.
    if (point.x + 2 < last_.x)
        SendMessageA(dialog, WM_COMMAND, IDC_3D_LEFT, 0);
    if (point.x - 2 > last_.x)
        SendMessageA(dialog, WM_COMMAND, IDC_3D_RIGHT, 0);
    if (point.y + 2 < last_.y && plot_.view.tilt < kMaxTilt)
        SendMessageA(dialog, WM_COMMAND, IDC_3D_UP, 0);
    if (point.y - 2 > last_.y && plot_.view.tilt > 0)
        SendMessageA(dialog, WM_COMMAND, IDC_3D_DOWN, 0);
    last_ = point;
}

void Plot3dArea::EndDrag(POINT point, bool dropped) {
    // Reset before anything else, so a later call, such as the one from WM_DESTROY, finds None and
    // changes nothing.
    const Drag was = std::exchange(dragging_, Drag::None);
    drag_.End();
    if (was == Drag::Turn) {
        SetCursor(cursorBefore_);
        return;
    }
    if (was == Drag::None)
        return;
    plot_.hiddenMarker = std::nullopt;
    const auto [a, b, c, d] = band_;
    const auto within = [](int value, int one, int other) {
        return value >= std::min(one, other) && value <= std::max(one, other);
    };
    // The drop counts inside an upright rectangle, with x between B and D and y between A and C,
    // and not in the slanted band itself. Anywhere else the input keeps its value.
    if (dropped && within(point.x, b.x, d.x) && within(point.y, a.y, c.y) && variable_) {
        const double length = std::hypot(d.x - a.x, d.y - a.y);
        // The distance from A, compared with the length of the scale, gives the value. With A at
        // (100, 200) and D at (220, 290) the length is 150; a drop at (148, 236) is 60 away, so a
        // range of 0 to 50 gives 20, or 30 if the scale descends.
        const double distance = std::hypot(point.x - a.x, point.y - a.y);
        LingVar& variable = *variable_;
        double value = length == 0 ? variable.min : UtInterpolate(0, length, variable.min, variable.max, distance);
        if (descending_)
            value = variable.max - value + variable.min;
        // A point beside the scale can be farther from A than D is, which would lead past the end
        // of the range.
        value = Confine(value, variable.min, variable.max);
        LvSetValue(variable, value);
        LvEdSendCrispValue(variable, window(), value);
    }
    // Also after a drag without effect, since the hidden marker has to appear again.
    InvalidateRect(window(), nullptr, FALSE);
}

}  // namespace

LRESULT CALLBACK Plot3dDrawWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<Plot3dArea>(window, message, wParam, lParam);
}

HWND Plot3dCreateArea(HWND dialog, Plot3d& plot) {
    Plot3dShared& shared = Plot3dResources();
    // The brushes stand for all shared resources: the first area that is created loads everything,
    // and later ones find it there.
    if (shared.schemeBrushes.empty()) {
        PALETTEENTRY entries[kColourSchemes * kPlot3dColours]{};
        GetPaletteEntries(AppPalette(), 0, static_cast<UINT>(std::size(entries)), entries);
        for (const PALETTEENTRY& entry : entries)
            shared.schemeBrushes.push_back(SolidBrush(RGB(entry.peRed, entry.peGreen, entry.peBlue)));
        shared.gridPen = SolidPen(kGridColour);
        shared.cursorPen = SolidPen(kCursorColour);
        shared.markerLeft = UtLoadBitmap("BMP_RED_LEFT");
        shared.markerRight = UtLoadBitmap("BMP_RED_RIGHT");
        shared.markerUp = UtLoadBitmap("BMP_RED_UP");
    }
    // This lives only until the function returns, so the window has to take what it needs during
    // its creation; Plot3dArea keeps just the plot.
    const Plot3dParams params{&plot};
    return UtCreateWindow(kAreaClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {15, 15, 60, 60}, dialog,
                          IDC_3D_AREA, &params);
}

void Plot3dSetProjection(Plot3d& plot) {
    if (!plot.area || !plot.axes.x || !plot.axes.y)
        return;
    const RECT client = ClientRect(plot.area);
    const ClientDc dc(plot.area);
    const Selected font(dc, AppFont());
    const ScaleVariables scales = ScalesOf(plot);
    const int quadrant = plot.view.quadrant;
    const int lineHeight = LineHeight();
    const int left = client.left + Plot3dLabelWidth(dc, *scales.left, quadrant == 1 || quadrant == 4);
    const int right = client.right - Plot3dLabelWidth(dc, *scales.right, quadrant == 1 || quadrant == 2);
    // Leaves one and a half lines above for the output's name and two below for the side labels:
    // 24 and 32 pixels for a line of 16. The maxima keep the plot at least one pixel wide and high
    // when the window is too small for its labels.
    plot.projection = Plot3dProjection(left, client.top + lineHeight * 3 / 2, std::max(left + 1, right),
                                       std::max(client.top + lineHeight * 3 / 2 + 1, client.bottom - 2 * lineHeight),
                                       plot.view.tilt, plot.view.azimuth);
}

void Plot3dDropPicture(Plot3d& plot) {
    // The next paint makes a new bitmap and draws it from the stored grid, without asking the
    // engine.
    plot.picture.reset();
}

void Plot3dAddTracePoint(Plot3d& plot) {
    if (!plot.trace || !plot.axes.x || !plot.axes.y)
        return;
    // Stored as fractions, without regard to the quadrant, which Painter::Trace applies when it
    // draws.
    plot.trace->Add(Fraction(*plot.axes.x), Fraction(*plot.axes.y));
    InvalidateRect(plot.area, nullptr, FALSE);
}

void Plot3dMoveCursor(Plot3d& plot) {
    // A repaint is enough, because the cursor is not in the stored picture and Painter::Cursor
    // reads the present values.
    InvalidateRect(plot.area, nullptr, FALSE);
}

}  // namespace qv
