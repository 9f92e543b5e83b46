#include "editors/variables/plot_painter.h"

#include <vector>

#include "debug/policy.h"
#include "editors/variables/logic/result_shapes.h"
#include "editors/variables/logic/term_curve.h"
#include "model/records/interface.h"
#include "platform/win/gdi.h"
#include "shell/services/engine.h"
#include "shell/services/preferences.h"

namespace qv {
namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kAxisColour = RGB(180, 180, 180);
constexpr COLORREF kShadow = RGB(64, 64, 64);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

// By result view: the whole result, its positive part, its negative part.
constexpr COLORREF kHyperColours[] = {kLightGrey, RGB(200, 230, 200), RGB(255, 112, 112)};

constexpr int kTickReach = 3;  // to either side of the axis; a labelled tick reaches one pixel further

std::vector<POINT> ToPoints(const PixelPath& path) {
    std::vector<POINT> points;
    for (const Pixel pixel : path)
        points.push_back({pixel.x, pixel.y});
    return points;
}

void DrawPath(HDC dc, const PixelPath& path, COLORREF colour, int width = 1) {
    const Selected pen(dc, SolidPen(colour, width));
    Polyline(dc, ToPoints(path).data(), static_cast<int>(path.size()));
}

void DrawPolygon(HDC dc, const PixelPath& corners, COLORREF outline, COLORREF fill) {
    const Selected pen(dc, SolidPen(outline));
    const Selected brush(dc, SolidBrush(fill));
    Polygon(dc, ToPoints(corners).data(), static_cast<int>(corners.size()));
}

std::span<const Tick> InnerTicks(const Ticks& ticks) {
    return std::span(ticks).subspan(1, ticks.size() - 2);
}

void DrawAxes(HDC dc, const RECT& client, const PlotScale& scale) {
    const PixelBox box = scale.box();
    const bool grid = scale.variable().showGrid;
    const Selected pen(dc, SolidPen(kAxisColour));
    for (const int x : {box.left, box.right})
        DrawLine(dc, {x, 0}, {x, client.bottom});
    for (const int y : {box.top, box.bottom})
        DrawLine(dc, {0, y}, {client.right, y});

    for (const Tick& tick : InnerTicks(scale.degreeTicks())) {
        const int reach = kTickReach + tick.labelled;
        DrawLine(dc, {box.left - reach, tick.pixel},
                 {grid && tick.gridLine ? box.right : box.left + reach + 1, tick.pixel});
    }
    for (const Tick& tick : InnerTicks(scale.baseTicks())) {
        const int reach = kTickReach + tick.labelled;
        DrawLine(dc, {tick.pixel, box.bottom + reach},
                 {tick.pixel, grid && tick.gridLine ? box.top : box.bottom - reach - 1});
    }
}

void DrawSunkenBorder(HDC dc, const RECT& client) {
    const int right = client.right - 2;
    const int bottom = client.bottom - 2;
    DrawPath(dc, {{1, bottom}, {right, bottom}, {right, 0}}, kAxisColour);
    DrawPath(dc, {{right - 1, 1}, {1, 1}, {1, bottom}}, kBlack);
    DrawPath(dc, {{0, bottom}, {0, 0}, {right + 1, 0}}, kShadow);
}

void MbfDrawComMarker(HDC dc, const PlotScale& scale, const Term& term) {
    const ComMarker marker = MbfComMarker(scale, term);
    DrawPolygon(dc, marker.empty, kDarkGrey, kLightGrey);
    DrawPolygon(dc, marker.filled, kBlack, kBlack);
}

void MbfDrawDegreeMark(HDC dc, const PlotScale& scale, const Term& term) {
    const auto [empty, filled] = MbfDegreeMark(scale, term);
    FillSolid(dc, {empty.left, empty.top, empty.right, empty.bottom}, GetSysColor(COLOR_WINDOWTEXT));
    FillSolid(dc, {filled.left, filled.top, filled.right, filled.bottom}, term.colour);
}

void MbfDrawArea(HDC dc, const PlotScale& scale) {
    DrawPolygon(dc, MbfAreaPolygon(scale, TermAggregateArea(scale)), kDarkGrey, kDarkGrey);
}

void MbfDrawHyperResult(HDC dc, const PlotScale& scale) {
    const LingVar& variable = scale.variable();
    const PixelBox box = scale.box();
    DefuzPolygonQuery query{variable.id, box.left, box.top, box.right, box.bottom};
    if (box.width() > 0 && Engine().TSGetDefuzPolygon(&query, variable.resultView))
        DrawPolygon(dc, query.points, kDarkGrey, kHyperColours[variable.resultView]);
}

void DrawResult(HDC dc, const PlotScale& scale) {
    const LingVar& variable = scale.variable();
    const ResultKind kind = MbfResultKind(variable);
    if (kind == ResultKind::Area)
        MbfDrawArea(dc, scale);
    if (kind == ResultKind::Hyper)
        MbfDrawHyperResult(dc, scale);

    const bool positiveArrows = kind == ResultKind::Hyper && variable.resultView != DEFUZVIEW_NEGATIVE;
    for (const auto& term : variable.terms) {
        if (kind == ResultKind::Bars)
            MbfDrawDegreeMark(dc, scale, *term);
        else if (kind == ResultKind::Arrows || (positiveArrows && term->shape.kind == SHAPE_LINEAR))
            MbfDrawComMarker(dc, scale, *term);
    }
}

void TermDrawCurve(HDC dc, const Term& term, std::span<const Pixel> points) {
    if (!TermIsInverse(term))
        DrawPath(dc, CurveCreate(term.shape, points), term.colour, PrefGet(PREF_THICKLINES) ? 2 : 1);
}

// Earlier terms lie over later ones, and the selected term over all.
void DrawCurves(HDC dc, const PlotScale& scale, std::span<const Pixel> draggedPoints) {
    const LingVar& variable = scale.variable();
    for (auto term = variable.terms.rbegin(); term != variable.terms.rend(); ++term)
        if (term->get() != variable.selectedTerm)
            TermDrawCurve(dc, **term, scale.PixelsOf(**term));

    if (const Term* selected = variable.selectedTerm) {
        const PixelPath stored = scale.PixelsOf(*selected);
        TermDrawCurve(dc, *selected, draggedPoints.empty() ? std::span(stored) : draggedPoints);
    }
}

}  // namespace

void MbfPaintPlot(HDC dc, const RECT& client, const PlotScale& scale, const PlotOverlay& overlay) {
    FillSolid(dc, client, kPaper);
    DrawAxes(dc, client, scale);
    DrawSunkenBorder(dc, client);
    if (DbgIsRunning())
        DrawResult(dc, scale);
    if (!ItfcIsNonCrisp(scale.variable()))
        DrawCurves(dc, scale, overlay.draggedPoints);
    if (const auto x = overlay.valueLine; x && ItfcIsCrispInput(scale.variable(), true))
        DrawPath(dc, {{*x, 0}, {*x, static_cast<int>(client.bottom)}}, GetSysColor(COLOR_ACTIVECAPTION));
}

}  // namespace qv
