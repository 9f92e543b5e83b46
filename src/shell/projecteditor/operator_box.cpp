/*
 * Shows one operator of a rule block in a small child window of the block's symbol. The record is
 * read again at each refresh and each paint, so a changed operator shows once the box is
 * repainted. Mouse moves and single clicks are handed to the symbol, while a double-click opens
 * the operator page of the properties. Creation makes the window without a size; refreshing gives
 * it its place.
 */
#include "shell/projecteditor/operator_box.h"

#include <algorithm>

#include "platform/win/gdi.h"
#include "platform/win/picture.h"
#include "platform/win/window.h"
#include "shell/objects/objects.h"
#include "shell/projecteditor/sheet_drawing.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/class_names.h"

namespace qv {
namespace {

UniqueBitmap RbGetOperatorBitmap(OperatorPicture picture) {
    switch (picture) {
    case OperatorPicture::MinMax: return UtLoadBitmap("BMP_MINMAX");
    case OperatorPicture::MinAvg: return UtLoadBitmap("BMP_MINAVG");
    case OperatorPicture::Gamma: return UtLoadBitmap("BMP_GAMMA");
    // DrawOperator then shows the text alone.
    default: return nullptr;
    }
}

class OperatorBox : public Window {
public:
    // The box keeps a reference to the block, so the pointer must not be null and the block must
    // outlive the window.
    struct Params {
        RuleBlock* block;
        OperatorCorner corner;
    };

    explicit OperatorBox(const Params& params)
        : block_(*params.block), upper_(params.corner == OperatorCorner::Upper) {}

    void Refresh(const RECT& place) const {
        SetWindowTextA(window(), Label().text.c_str());  // for screen readers
        PlaceWindow(window(), place);
    }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: return Paint();
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: return PassToSymbol(message, wParam, PointFrom(lParam));
        case WM_LBUTTONDBLCLK: return EditOperators();
        default: return Default(message, wParam, lParam);
        }
    }

    OperatorLabel Label() const {
        return upper_ ? RbFormatOperator(block_.aggregation.op, block_.aggregation.par)
                      : RbFormatOperator(block_.resultAggr);
    }

    LRESULT Paint() const {
        const BufferedPaintDc dc(window());
        const RECT box = ClientRect(window());
        FillSolid(dc, box, kObjectColour);
        DrawOperator(dc, box);
        // The other two edges are the symbol's own frame.
        const int innerEdge = upper_ ? box.bottom - 1 : 0;
        // Drawn after the operator, so that a picture or text reaching the edge cannot cover the
        // lines. In a box 20 high, the inner edge is row 19 for the upper box and row 0 for the
        // lower.
        FillSolid(dc, {0, 0, 1, box.bottom}, kInkColour);
        FillSolid(dc, {0, innerEdge, box.right, innerEdge + 1}, kInkColour);
        return 0;
    }

    // Picture and text are centred together.
    void DrawOperator(HDC dc, const RECT& box) const {
        const OperatorLabel label = Label();
        // In place before TextSize, which has to measure with the font that is drawn.
        const Selected selected(dc, SheetFont());
        const UniqueBitmap picture = RbGetOperatorBitmap(label.picture);
        // Without a picture, the height of 1 keeps the division below from dividing by zero, and
        // the width becomes 0.
        const SIZE natural = picture ? PictureSize(picture.get()) : SIZE{0, 1};
        // Large pictures shrink, small ones are not enlarged: 40 by 20 in a box 13 high becomes 20
        // by 10. With a box 60 wide and text 10 wide, the picture then starts at 15 and the text
        // at 35.
        const int height = std::min(natural.cy, box.bottom - 3);
        const int width = natural.cx * height / natural.cy;
        const int left = std::max<int>(2, (box.right - width - TextSize(dc, label.text).cx) / 2);
        if (picture) {
            const int top = (box.bottom - height) / 2;
            DrawPictureScaled(dc, picture.get(), {left, top, left + width, top + height});
        }
        SetTextColor(dc, kInkColour);
        DrawLabel(dc, label.text, {left + width, 0, box.right, box.bottom}, DT_VCENTER);
    }

    // The whole symbol can be grasped, the boxes too.
    LRESULT PassToSymbol(UINT message, WPARAM keys, POINT mouse) const {
        const HWND symbol = GetParent(window());
        return SendMessageA(symbol, message, keys, ToLParam(MapPoint(window(), symbol, mouse)));
    }

    LRESULT EditOperators() const {
        const HWND symbol = GetParent(window());
        RbShowProperties(symbol, block_, RbPage::Operators);
        SetFocus(symbol);
        return 0;
    }

    RuleBlock& block_;
    const bool upper_;
};

}  // namespace

HWND CreateOperatorBox(HWND symbol, RuleBlock& block, OperatorCorner corner) {
    const OperatorBox::Params params{&block, corner};
    return UtCreateWindow(kOperatorBoxClass, "", WS_CHILD | WS_VISIBLE, {}, symbol, 0, &params);
}

void RefreshOperatorBox(HWND box, const RECT& place) {
    // `box` must be a window made by CreateOperatorBox.
    Window::From<OperatorBox>(box)->Refresh(place);
}

int OperatorPictureHeight() {
    return PictureSize(RbGetOperatorBitmap(OperatorPicture::Gamma).get()).cy;
}

LRESULT CALLBACK RbOpBoxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Window::Procedure<OperatorBox>(window, message, wParam, lParam);
}

}  // namespace qv
