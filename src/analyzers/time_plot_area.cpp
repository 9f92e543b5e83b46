// The drawing of a time plot: the area with its grid, time ticks, record labels, curves and marks, and on the dialog
// the value axis of the selected curve with the title line above the area.
#include <algorithm>
#include <vector>

#include "analyzers/logic/value_axis.h"
#include "analyzers/time_plot.h"
#include "analyzers/time_plot_record.h"
#include "debug/file_mode.h"
#include "debug/policy.h"
#include "model/records/ling_var.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "resources/ids/time_plot.h"
#include "shell/services/app.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr COLORREF kAxisBackground = RGB(192, 192, 192);
constexpr int kLabelGap = 5;      // between a label and the axis
constexpr int kTickOverhang = 3;  // of a time tick below the plot
constexpr int kShortTick = 6;
constexpr int kLabelTopMargin = 5;
constexpr int kLabelsNeedBand = 3;  // a lower band shows ticks without labels
constexpr int kLabelRoom = 20;      // to the right of the invalid strip, where a tick's label may reach into it

bool FileMode() {
    return DbgGetMode() == DBGMODE_FILE;
}

// Null when no curve is selected; the axis is then not painted, and ScaleOf falls back to a
// default range. The pointer leads into the plot's curves, so it must not be kept while they
// change.
const TimePlotItem* SelectedItem(const TimePlot& plot) {
    const int selected = TplotSelectedItem(plot);
    return selected >= 0 && selected < plot.size() ? &plot.curves()[static_cast<size_t>(selected)].item : nullptr;
}

ValueRange ScaleOf(const TimePlot& plot) {
    const TimePlotItem* item = SelectedItem(plot);
    return item ? TplotRangeOf(*item) : ValueRange{};
}

int SharedTextHeight() {
    return TextHeight(AppFont());
}

// The ticks of the selected curve, laid out on the plot's height.
AxisTicks Ticks(const TimePlot& plot, const RECT& rect) {
    const ValueRange range = ScaleOf(plot);
    return TplotAxisTicks(SharedTextHeight(), rect.top, rect.bottom, range.minimum, range.maximum);
}

// The rectangle of a tick's label, right-aligned to the left of the axis at x.
RECT LabelRect(HDC dc, const std::string& text, int x, int y) {
    RECT extent{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const int top = y - (Height(extent) + 1) / 2;
    return {x - Width(extent) - kLabelGap, top, x - kLabelGap, top + Height(extent)};
}

void PaintGrid(HDC dc, const TimePlot& plot, const RECT& r, const RECT& invalid) {
    const HWND area = TplotArea(plot);
    const AxisTicks ticks = Ticks(plot, MapRect(area, plot.dialog, r));
    const ValueRange range = ScaleOf(plot);
    // Lines span just the strip being repainted, but y comes from the whole plot, so partial
    // repaints join up.
    const auto line = [&](double value) {
        const int y = TplotValueToY(value, range.minimum, range.maximum, r.top, r.bottom);
        DrawLine(dc, {invalid.left, y}, {invalid.right, y});
    };
    const Selected pen(dc, TplotPens().grid.get());
    // Without grid lines, or with fewer than two ticks, the minimum still gets its base line. Past
    // this test there are at least two values, so the index n below cannot wrap.
    if (!PrefGet(PREF_GRIDLINES) || ticks.values.size() < 2) {
        line(range.minimum);
        return;
    }
    const std::vector<double>& v = ticks.values;
    const size_t n = v.size() - 1;  // the maximum
    // Stops before the last tick, so the maximum gets no line.
    for (size_t k = 0; k < n; ++k)
        line(v[k]);
    // Where thinning left a wider gap at an end, a line without a label keeps the grid even there.
    if (n >= 2 && ticks.step > 0 && v[1] - v[0] > ticks.step)
        line(v[1] - ticks.step);
    // With ticks 0, 20, 30, 40, 60 and a step of 10, the test before this one adds a line at 10
    // and this one adds 50.
    if (n >= 2 && ticks.step > 0 && v[n] - v[n - 1] > ticks.step)
        line(v[n - 1] + ticks.step);
    // The zero line is drawn last, in black or white against the ground, so that it covers a grid
    // line at the same height. A range that starts or ends at 0 gets no such line.
    if (range.minimum < 0 && range.maximum > 0) {
        const Selected zero(dc, GetStockObject(PrefGet(PREF_PLOTBACKGROUND) ? WHITE_PEN : BLACK_PEN));
        line(0.0);
    }
}

// Works in two passes: first rightwards over the samples, with labels in file mode, then leftwards
// from the first of those ticks to fill the part that has no samples yet. Expects the vertical
// font to be selected in the DC.
void PaintTimeTicks(HDC dc, const TimePlot& plot, const RECT& r, const RECT& invalid) {
    const bool fileMode = FileMode();
    // File mode goes on without grid lines, since its record labels still need their short ticks.
    if (!PrefGet(PREF_GRIDLINES) && !fileMode)
        return;
    SetTextColor(dc, PrefGet(PREF_PLOTBACKGROUND) ? RGB(255, 255, 255) : RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const Selected pen(dc, TplotPens().grid.get());
    RECT measure{0, 0, 0, 0};
    DrawTextA(dc, "TestText", -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    // In the vertical font the text's height is its width across the plot.
    const int h = std::max(static_cast<int>(Height(measure)), 1);
    const bool labels = fileMode && plot.bandHeight > kLabelsNeedBand;
    const int labelTop = ClientRect(TplotArea(plot)).bottom - plot.bandHeight + kLabelTopMargin;
    // Samples between ticks times pixels per sample: 10 samples at 3 pixels put the ticks 30
    // pixels apart.
    const int spacing = plot.tickSpacing() * plot.xStep();
    const auto tick = [&](int x) {
        if (PrefGet(PREF_GRIDLINES))
            DrawLine(dc, {x, r.bottom + kTickOverhang}, {x, r.top - 1});
        else
            DrawLine(dc, {x, r.bottom}, {x, r.bottom - kShortTick});
    };

    // In a plot without curves the second pass counts from the right edge.
    int x0 = r.right;
    if (plot.size() > 0) {
        const int k0 = plot.FirstTick(r.right, invalid.left);
        x0 = plot.SampleX(k0, r.right);
        int x = x0;
        for (int k = k0; k <= kNewestSample; k += plot.tickSpacing(), x += spacing) {
            // A label is centred on its tick and so reaches past it on both sides. Ticks slightly
            // outside the strip are therefore handled as well, or their labels would be cut where
            // they reach into it.
            if (x <= invalid.left - h || x >= invalid.right + kLabelRoom)
                continue;
            tick(x);
            if (!labels)
                continue;
            const std::string label = FileModeGetRecordLabel(plot.recordNumber(k));
            if (label.empty())
                continue;
            const SIZE size = TextSize(dc, label);
            // Upward text starts at its lower end, so the origin lies a text length below the top.
            // With labelTop at 165 and a text 30 long, it starts at 195 and ends at 165.
            TextOutA(dc, x - h / 2, labelTop + size.cx, label.c_str(), static_cast<int>(label.size()));
        }
    }
    // With a spacing of zero the loop below would never move left and so never end.
    if (spacing <= 0)
        return;
    for (int x = x0 - spacing; x >= invalid.left; x -= spacing)
        tick(x);
}

// The curve's y values are already pixel rows, so only x is worked out here. Points run from
// `first` to the newest sample, even beyond the right of the strip.
void DrawCurve(HDC dc, const TimePlot& plot, const TimePlotCurve& curve, const RECT& r, int first) {
    if (first > kNewestSample)
        return;
    std::vector<POINT> points;
    points.reserve(static_cast<size_t>(kSampleCount - first));
    for (int j = first; j < kSampleCount; ++j)
        points.push_back({plot.SampleX(j, r.right), curve.y[static_cast<size_t>(j)]});
    const Selected pen(dc, SolidPen(TplotItemColour(curve.item), PrefGet(PREF_THICKLINES) ? 2 : 1));
    // Polyline needs at least two points, so a lone sample is given twice.
    if (points.size() == 1)
        points.push_back(points.front());
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}

void PaintArea(HWND area, HDC dc, const TimePlot& plot, const RECT& invalid) {
    const RECT r = TplotGetPlotRect(area, plot);
    const int selected = TplotSelectedItem(plot);
    {
        // The vertical font is selected for this block only; the labels are both measured and
        // written in it.
        const Selected font(dc, TplotPens().vertical.get());
        PaintGrid(dc, plot, r, invalid);
        PaintTimeTicks(dc, plot, r, invalid);
    }
    if (plot.size() == 0)
        return;
    const int first = plot.FirstVisible(r.right, invalid.left);
    for (int i = 0; i < plot.size(); ++i) {
        if (i != selected)
            DrawCurve(dc, plot, plot.curves()[static_cast<size_t>(i)], r, first);
    }
    // The selected curve comes after the others so that it lies on top where they cross.
    if (selected >= 0 && selected < plot.size())
        DrawCurve(dc, plot, plot.curves()[static_cast<size_t>(selected)], r, first);

    for (int j = first + 1; j < kSampleCount; ++j) {
        const SampleMark mark = plot.mark(j);
        if (mark == SampleMark::None)
            continue;
        const Selected pen(dc, (mark == SampleMark::Edit ? TplotPens().edit : TplotPens().jump).get());
        const int x = plot.SampleX(j, r.right);
        // A mark runs from the top of the area to the bottom of the plot, so it stays out of the
        // label band.
        DrawLine(dc, {x, 0}, {x, r.bottom});
    }
}

class TimePlotArea : public Window {
private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_CREATE:
            // The class is shared, so an earlier plot may have left the other ground in it.
            SetClassLongPtrA(
                window(), GCLP_HBRBACKGROUND,
                reinterpret_cast<LONG_PTR>(GetStockObject(PrefGet(PREF_PLOTBACKGROUND) ? BLACK_BRUSH : WHITE_BRUSH)));
            return 0;
        case WM_PAINT: {
            // Made before the plot is looked up, so the repaint request is settled even when
            // nothing is drawn. Otherwise Windows would keep sending WM_PAINT.
            const PaintDc dc(window());
            if (const TimePlot* plot = TplotOfWindow(window()); plot && plot->dialog) {
                const Selected font(dc, AppFont());
                PaintArea(window(), dc, *plot, dc.area());
            }
            return 0;
        }
        default: return Default(message, wParam, lParam);
        }
    }
};

}  // namespace

LRESULT CALLBACK TplotAreaWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<TimePlotArea>(window, message, wParam, lParam);
}

// In client coordinates of the area. An area 300 high with a band of 40 gives a plot that ends at
// 260 in file mode and at 300 otherwise.
RECT TplotGetPlotRect(HWND area, const TimePlot& plot) {
    RECT r = ClientRect(area);
    if (FileMode())
        r.bottom -= plot.bandHeight;
    return r;
}

// Begins again from 1, so the width can shrink as well as grow, and stays at 1 when nothing is
// selected. The font must be the one TplotPaintAxis draws with, or the labels would not fit the
// measured width.
void TplotRecomputeAxis(TimePlot& plot) {
    plot.axisWidth = 1;
    if (!plot.dialog || TplotSelectedItem(plot) < 0)
        return;
    const ClientDc dc(plot.dialog);
    const Selected font(dc, AppFont());
    const RECT r = MapRect(TplotArea(plot), plot.dialog, TplotGetPlotRect(TplotArea(plot), plot));
    // Only the width counts, so the label is placed at 0, 0. The gap to the axis is not included.
    for (const double value : Ticks(plot, r).values)
        plot.axisWidth = std::max<int>(plot.axisWidth, Width(LabelRect(dc, TplotFormatTick(value), 0, 0)));
}

void TplotPaintAxis(const TimePlot& plot, HDC dc) {
    const TimePlotItem* item = SelectedItem(plot);
    if (!item || !plot.dialog)
        return;
    const HWND area = TplotArea(plot);
    const RECT r = MapRect(area, plot.dialog, TplotGetPlotRect(area, plot));
    const RECT areaRect = RectInParent(area);
    const ValueRange range = ScaleOf(plot);
    // Restores the dialog's DC at the end, so the text colour and background mode set here do not
    // leak into its other painting.
    const SavedDc saved(dc);
    const Selected font(dc, AppFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TplotItemColour(*item));

    // The labels stand on the dialog's own face, which is cleared first.
    const RECT labels{0, areaRect.top - SharedTextHeight(), areaRect.left, areaRect.bottom + SharedTextHeight()};
    // The cleared strip extends a text height above and below the area, because labels at the ends
    // of the axis stand half outside it.
    FillRect(dc, &labels, GetSysColorBrush(COLOR_BTNFACE));
    for (const double value : Ticks(plot, r).values) {
        const int y = TplotValueToY(value, range.minimum, range.maximum, r.top, r.bottom);
        const std::string text = TplotFormatTick(value);
        RECT rect = LabelRect(dc, text, areaRect.left, y);
        DrawTextA(dc, text.c_str(), -1, &rect, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    }

    // The title line spans the area, at the height of the list's caption.
    const RECT caption = RectInParent(GetDlgItem(plot.dialog, IDC_TPLOT_CAPTION));
    RECT title{areaRect.left, caption.top, areaRect.right, caption.bottom};
    FillRect(dc, &title, GetSysColorBrush(COLOR_BTNFACE));
    // A rule's list entry names just its cell, so the title uses TplotRuleText for it instead.
    const std::string text =
        item->IsRule() && item->block ? TplotRuleText(*item->block, item->rule) : TplotItemText(*item);
    // A text no wider than the area's right edge, counted from the dialog's left, is centred and
    // may overhang; a wider one starts at the area's left and is clipped. With an area from 100 to
    // 400, a text of 350 runs from 75 to 425, while one of 410 is cut at 400.
    const UINT format =
        TextSize(dc, text).cx > areaRect.right ? DT_SINGLELINE : DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    DrawTextA(dc, text.c_str(), -1, &title, format | DT_NOPREFIX);
}

}  // namespace qv
