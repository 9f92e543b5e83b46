// Small steps that the windows of the worksheet share.
#pragma once

#include <windows.h>

#include "shell/projecteditor/logic/sheet_geometry.h"
#include "shell/projecteditor/logic/symbol_layout.h"

namespace qv {

constexpr COLORREF kInkColour = RGB(0, 0, 0);
constexpr COLORREF kObjectColour = RGB(255, 255, 255);

constexpr SheetRect ToSheet(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}
constexpr RECT ToRect(const SheetRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The font of the objects at the present zoom.
HFONT SheetFont();
FontMetrics MeasureFont(HFONT font);
// Scales a length by the zoom.
int Zoomed(int length);

// Smoothly, where the rectangle is smaller than the picture. The picture must be opaque.
void DrawPictureScaled(HDC dc, HBITMAP picture, const RECT& rect);

// The part of the worksheet that shows in the project editor, in worksheet coordinates.
RECT WsGetVisibleArea();

}  // namespace qv
