/*
 * Supplies the font, the measurements and the scaled drawing that the object windows use for their
 * layout and painting. Font and zoom are read from the preferences on each call and nothing is
 * kept, so callers that store a result must ask again after a change.
 */
#include "shell/projecteditor/sheet_drawing.h"

#include "platform/win/gdi.h"
#include "platform/win/geometry.h"
#include "platform/win/picture.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/preferences.h"

namespace qv {

HFONT SheetFont() {
    return PrefGetFont(PREF_FONTPROJECT);
}

FontMetrics MeasureFont(HFONT font) {
    const ClientDc screen(nullptr);
    const Selected selected(screen, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    return {.height = metrics.tmHeight,
            .internalLeading = metrics.tmInternalLeading,
            .externalLeading = metrics.tmExternalLeading,
            .averageWidth = metrics.tmAveCharWidth,
            // A scalable font reports its widest glyph of any script. Names are Latin.
            .maxWidth = std::min(metrics.tmMaxCharWidth, metrics.tmHeight)};
}

int Zoomed(int length) {
    // The cast cuts off the fraction: 15 at zoom 0.5 becomes 7.
    return static_cast<int>(length * PrefGetZoomFactor());
}

void DrawPictureScaled(HDC dc, HBITMAP picture, const RECT& rect) {
    const SIZE size = PictureSize(picture);
    const SavedDc saved(dc);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, rect.left, rect.top, Width(rect), Height(rect), MemoryDc(picture), 0, 0, size.cx, size.cy, SRCCOPY);
}

RECT WsGetVisibleArea() {
    RECT area = MapRect(WsGetEditor(), WsGetWorksheet(), ClientRect(WsGetEditor()));
    const RECT sheet = ClientRect(WsGetWorksheet());
    // The editor can reach beyond the sheet; clipping leaves an empty rectangle if they do not
    // overlap.
    IntersectRect(&area, &area, &sheet);
    return area;
}

}  // namespace qv
