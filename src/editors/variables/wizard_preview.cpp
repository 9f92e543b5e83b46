/*
 * Draws the wizard's small picture of the planned terms: a grid, labels for the range and the
 * outlines of the terms. Each paint reads the plan afresh through a reference, so a change shows
 * with the next repaint. GridBox fixes the pixel box first, and the grid, labels and terms are
 * then all placed by it.
 */
#include "editors/variables/wizard_preview.h"

#include "base/numbers.h"
#include "base/pixels.h"
#include "base/text.h"
#include "editors/variables/variable_wizard.h"
#include "platform/win/gdi.h"
#include "platform/win/window.h"
#include "shell/services/app.h"
#include "shell/services/class_names.h"

namespace qv {
namespace {

constexpr COLORREF kBackground = RGB(0, 0, 0);
constexpr COLORREF kAxisColour = RGB(255, 255, 255);
constexpr COLORREF kGridColour = RGB(128, 128, 128);
constexpr COLORREF kTermColour = RGB(255, 255, 0);

constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr int kSideMargin = 20;
constexpr int kTopMargin = 10;
constexpr int kLabelRoom = 17;
constexpr int kLabelGap = 2;

// The grid's box, of a whole number of equal columns and rows.
PixelBox GridBox(const RECT& client) {
    const int room = Width(client) - 2 * kSideMargin;
    // The columns must be equally wide, so the remainder is split between the sides. A client 300
    // wide leaves 260, which is 8 columns of 32 and 4 over: the box runs from 22 to 278.
    const int left = kSideMargin + room % kColumns / 2;
    const int bottom = client.bottom - kLabelRoom;
    // Height that does not divide by the rows is left at the top: with the bottom at 105, 95 / 3
    // gives rows of 31 and a top of 12 instead of 10.
    return {left, bottom - (bottom - kTopMargin) / kRows * kRows, left + room / kColumns * kColumns, bottom};
}

class WizardPreview : public Window {
public:
    struct Params {
        const LvWizPlan* plan;
    };
    explicit WizardPreview(const Params& params) : plan_(*params.plan) {}

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        // Reports the background as erased, since each paint fills the whole client area; erasing
        // it first could flicker.
        case WM_ERASEBKGND: return 1;
        // A disabled preview is plain black, so a change of state needs a repaint.
        case WM_ENABLE: Invalidate(); return 0;
        case WM_PAINT: LvWizDrawPreview(BufferedPaintDc(window())); return 0;
        default: return Default(message, wParam, lParam);
        }
    }

    void LvWizDrawPreview(HDC dc) const;
    static void DrawGrid(HDC dc, PixelBox box);
    void DrawLabels(HDC dc, PixelBox box) const;
    void DrawTerms(HDC dc, PixelBox box) const;

    const LvWizPlan& plan_;
};

void WizardPreview::LvWizDrawPreview(HDC dc) const {
    const RECT client = ClientRect(window());
    FillSolid(dc, client, kBackground);
    if (!IsWindowEnabled(window()))
        return;

    const PixelBox box = GridBox(client);
    DrawGrid(dc, box);
    DrawLabels(dc, box);
    DrawTerms(dc, box);
}

void WizardPreview::DrawGrid(HDC dc, PixelBox box) {
    const Selected gridPen(dc, SolidPen(kGridColour));
    // Row 0 is left to the axis, which is drawn last so that its white covers the feet of the
    // column lines.
    for (int row = 1; row <= kRows; ++row) {
        const int y = box.bottom - row * box.height() / kRows;
        DrawLine(dc, {box.left, y}, {box.right, y});
    }
    for (int column = 0; column <= kColumns; ++column) {
        const int x = box.left + column * box.width() / kColumns;
        DrawLine(dc, {x, box.bottom}, {x, box.top});
    }
    const Selected axisPen(dc, SolidPen(kAxisColour));
    DrawLine(dc, {box.left, box.bottom}, {box.right, box.bottom});
}

void WizardPreview::DrawLabels(HDC dc, PixelBox box) const {
    const Selected font(dc, AppFont());
    SetTextColor(dc, kAxisColour);
    const int step = box.width() / kColumns;
    for (int column = 0; column <= kColumns; column += 2) {
        const UINT alignment = column == 0 ? DT_LEFT : column == kColumns ? DT_RIGHT : DT_CENTER;
        const int x = box.left + column * step;
        // Each label gets two columns of width, centred on its line except at the ends, where it
        // stays inside the box. With columns of 32, counted from the left edge, column 4 spans 96
        // to 160 and column 8 spans 192 to 256.
        const int left = alignment == DT_LEFT ? x : alignment == DT_RIGHT ? x - 2 * step : x - step;
        const double value = plan_.range.min + column * (plan_.range.max - plan_.range.min) / kColumns;
        DrawLabel(dc, Format("%lg", value), {left, box.bottom + kLabelGap, left + 2 * step, box.bottom + kLabelRoom},
                  alignment);
    }
}

// The centres are asked for on 0 to 1, so the outline depends on the spread and not on the range.
// Between two centres the loop draws the falling side of one term and the rising side of the next,
// so neighbours cross halfway. Centres at 0.25 and 0.75 in a box from 22 to 278 put the peaks at
// 86 and 214.
void WizardPreview::DrawTerms(HDC dc, PixelBox box) const {
    const Selected pen(dc, SolidPen(kTermColour));
    // Shoulders keep the outer terms at full height up to the edge of the box; otherwise they
    // slope down to the axis.
    const int outerLevel = plan_.spread.shoulders ? box.top : box.bottom;
    const std::vector<double> centres = LvWizTermCentres(plan_.spread, 0, 1);

    int previous = box.left;
    for (size_t i = 0; i < centres.size(); ++i) {
        const int x = static_cast<int>(UtInterpolate(0, 1, box.left, box.right, centres[i]));
        if (i > 0)
            DrawLine(dc, {previous, box.top}, {x, box.bottom});
        DrawLine(dc, {previous, i == 0 ? outerLevel : box.bottom}, {x, box.top});
        previous = x;
    }
    DrawLine(dc, {previous, box.top}, {box.right, outerLevel});
}

}  // namespace

HWND LvWizCreatePreview(HWND parent, int id, const RECT& rect, const LvWizPlan& plan) {
    // Needed only during creation: the window binds to the plan itself, not to this structure.
    const WizardPreview::Params params{&plan};
    return UtCreateWindow(kWizardPreviewClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id, &params);
}

LRESULT CALLBACK LvWizWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<WizardPreview>(window, message, wParam, lParam);
}

}  // namespace qv
