// The operators page's picture of the chosen aggregation operator: a red mesh over the unit square inside a grey cube.
#include <vector>

#include "base/numbers.h"
#include "editors/rules/logic/operator_surface.h"
#include "editors/rules/rule_block_dialogs.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "resources/ids/rule_blocks.h"
#include "shell/services/app.h"

namespace qv {
namespace {

constexpr COLORREF kCubeColour = RGB(128, 128, 128);
constexpr COLORREF kSurfaceColour = RGB(255, 0, 0);
constexpr COLORREF kLabelColour = RGB(192, 192, 192);
constexpr COLORREF kBackground = RGB(0, 0, 0);
// TextOutA hangs a text below its point, so the upper "1" is projected at 1.15 instead of 1.0 to
// stand above the cube's corner.
constexpr double kTopLabelHeight = 1.15;

POINT ToPoint(Pixel pixel) {
    return {pixel.x, pixel.y};
}

class OperatorPlot : public Window {
private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        // Paint fills the whole client area itself. Claiming the erase as done keeps Windows from
        // clearing the window first, which would flicker while the parameter is dragged.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(BufferedPaintDc(window())); return 0;
        default: return Default(message, wParam, lParam);
        }
    }

    void Paint(HDC dc) const;
    void DrawCube(HDC dc, const OperatorProjection& view) const;
    void DrawSurface(HDC dc, const OperatorProjection& view) const;

    const UniquePen cubePen_ = SolidPen(kCubeColour);
    const UniquePen surfacePen_ = SolidPen(kSurfaceColour);
};

void OperatorPlot::Paint(HDC dc) const {
    const RECT client = ClientRect(window());
    FillSolid(dc, client, kBackground);
    // The projection is built anew from the current client area at each paint, so a change of size
    // leaves nothing stale.
    const OperatorProjection view({client.left, client.top, client.right, client.bottom});
    const Selected font(dc, AppFont());
    // The cube comes first, so that the red mesh lies over its grey edges.
    DrawCube(dc, view);
    DrawSurface(dc, view);
}

void OperatorPlot::DrawCube(HDC dc, const OperatorProjection& view) const {
    const Selected pen(dc, cubePen_);
    // Corners are numbered 0 to 7, one bit for each axis, and an edge joins two corners that
    // differ in one bit. Going only from a clear bit to a set one draws each of the 12 edges once:
    // corner 5 (binary 101) has just bit 2 clear and gives the single edge to 7.
    for (int from = 0; from < 8; ++from) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (from & bit)
                continue;
            const int to = from | bit;
            DrawLine(dc, ToPoint(view.Project(from & 1, (from >> 1) & 1, (from >> 2) & 1)),
                     ToPoint(view.Project(to & 1, (to >> 1) & 1, (to >> 2) & 1)));
        }
    }
    SetTextColor(dc, kLabelColour);
    // Without this each digit would blot out the cube's lines behind it with a filled box.
    SetBkMode(dc, TRANSPARENT);
    const auto label = [dc](Pixel at, const char* text) { TextOutA(dc, at.x, at.y, text, 1); };
    Pixel top = view.Project(0, 0, kTopLabelHeight);
    top.x -= 2;
    label(top, "1");
    label(view.Project(1, 0, 0), "1");
    label(view.Project(0, 1, 0), "1");
    label(view.Project(0, 0, 0), "0");
}

void OperatorPlot::DrawSurface(HDC dc, const OperatorProjection& view) const {
    // The page's controls decide, so that the picture follows the parameter while its scroll bar is dragged.
    const HWND page = GetParent(window());
    // Text that does not begin with a number counts as 0.0, so a half-typed entry still gives a
    // picture.
    const double par = ParseLeadingReal(NumberText(GetDlgItem(page, IDC_RBOP_PAR))).value_or(0.0);
    // Gamma is also the choice when neither of the other two buttons is checked.
    const AggrOperator op = IsDlgButtonChecked(page, IDC_RBOP_MINMAX) == BST_CHECKED   ? AGGR_MIN_MAX
                            : IsDlgButtonChecked(page, IDC_RBOP_MINAVG) == BST_CHECKED ? AGGR_MIN_AVG
                                                                                       : AGGR_GAMMA;
    const PixelPath mesh = RbDlgOperatorMesh(view, op, par);

    const Selected pen(dc, surfacePen_);
    std::vector<POINT> line(kOperatorGrid);
    // The mesh is stored row by row, with b as the row: on a grid of 11, a = 3 and b = 2 would be
    // point 2 * 11 + 3 = 25. This pass holds a fixed and runs along b, the next one does the
    // reverse, and together they give the crossing lines.
    for (int a = 0; a < kOperatorGrid; ++a) {
        for (int b = 0; b < kOperatorGrid; ++b)
            line[b] = ToPoint(mesh[b * kOperatorGrid + a]);
        Polyline(dc, line.data(), kOperatorGrid);
    }
    for (int b = 0; b < kOperatorGrid; ++b) {
        for (int a = 0; a < kOperatorGrid; ++a)
            line[a] = ToPoint(mesh[b * kOperatorGrid + a]);
        Polyline(dc, line.data(), kOperatorGrid);
    }
}

}  // namespace

LRESULT CALLBACK RbDlgOperatorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<OperatorPlot>(window, message, wParam, lParam);
}

}  // namespace qv
