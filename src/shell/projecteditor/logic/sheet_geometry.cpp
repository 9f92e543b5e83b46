/*
 * Converts between stored positions, which count from the centre of the sheet, and worksheet
 * positions, which count from its corner. Reading shifts first and then zooms; writing undoes the
 * zoom first and then shifts back. The other functions bound or place objects in worksheet
 * coordinates, and none keeps any state.
 */
#include "shell/projecteditor/logic/sheet_geometry.h"

#include <algorithm>

namespace qv {
namespace {

// The origin stays fixed: with origin 100 and factor 0.5, 300 becomes 200. The cast drops
// fractions, so a trip there and back may not end on the same pixel.
int Scale(int position, int origin, double factor) {
    return origin + static_cast<int>(factor * (position - origin));
}

int FromFile(int stored) {
    return std::clamp(stored, -kSheetCentre, kSheetCentre) + kSheetCentre;
}

int ToFile(int position) {
    return std::clamp(position, 0, kSheetExtent) - kSheetCentre;
}

}  // namespace

SheetPoint WsPosFromFile(SheetPoint stored, const SheetZoom& zoom) {
    return {Scale(FromFile(stored.x), zoom.origin.x, zoom.factor),
            Scale(FromFile(stored.y), zoom.origin.y, zoom.factor)};
}

SheetPoint WsPosToFile(SheetPoint position, const SheetZoom& zoom) {
    return {ToFile(Scale(position.x, zoom.origin.x, 1 / zoom.factor)),
            ToFile(Scale(position.y, zoom.origin.y, 1 / zoom.factor))};
}

SheetZoom ZoomAround(std::span<const SheetPoint> stored, double factor) {
    // std::ranges::min needs at least one element.
    if (stored.empty())
        return {factor, {kSheetCentre, kSheetCentre}};
    // The two minima may come from different objects. The default zoom keeps the origin unzoomed.
    return {factor, WsPosFromFile({std::ranges::min(stored, {}, &SheetPoint::x).x,
                                   std::ranges::min(stored, {}, &SheetPoint::y).y})};
}

SheetRect BoundingRect(std::span<const SheetRect> rects) {
    SheetRect bounds{kSheetExtent, kSheetExtent, -kSheetExtent, -kSheetExtent};
    for (const SheetRect& rect : rects) {
        bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top), std::max(bounds.right, rect.right),
                  std::max(bounds.bottom, rect.bottom)};
    }
    return bounds;
}

int ClampScrollPos(int position) {
    return std::clamp(position, -kSheetCentre, kSheetCentre);
}

SheetRect WsGetDragArea(const SheetRect& visible, SheetSize object, SheetPoint grab) {
    // An object 100 wide held at 30 lets the mouse go from 30 to 1930, where its right edge is at
    // 2000; the limit 1931 is exclusive.
    return {std::max(visible.left, grab.x), std::max(visible.top, grab.y),
            std::min(visible.right, kSheetExtent + grab.x - object.width + 1),
            std::min(visible.bottom, kSheetExtent + grab.y - object.height + 1)};
}

SheetPoint PlaceInColumn(const SheetRect& visible, SheetColumn column, int index, int count, SheetSize object) {
    const int third = visible.width() / 3;
    const int columnLeft = column == SheetColumn::Inputs       ? 0
                           : column == SheetColumn::RuleBlocks ? third
                                                               : 2 * visible.width() / 3;
    // Centres the object in its slot. In a height of 900, object 1 of 3 with height 100 starts at
    // 300 + 100 = 400. The count must not be 0.
    return {visible.left + columnLeft + (third - object.width) / 2,
            visible.top + visible.height() * index / count + (visible.height() / count - object.height) / 2};
}

}  // namespace qv
