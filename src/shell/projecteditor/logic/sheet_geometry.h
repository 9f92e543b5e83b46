// Positions on the worksheet: the project file's coordinates, the zoom, scrolling, and where objects may go.
#pragma once

#include <span>

#include "base/pixels.h"

namespace qv {

// In the coordinates of the worksheet. A rectangle ends before its right and bottom edges, as a RECT does.
using SheetPoint = Pixel;
using SheetSize = PixelSize;
using SheetRect = PixelBox;

// The worksheet is a square of this many pixels. File and scroll positions count from its centre.
constexpr int kSheetExtent = 2000;
constexpr int kSheetCentre = kSheetExtent / 2;

// The zoom shrinks the drawing toward `origin`, the corner of the rectangle around all objects when it was chosen.
struct SheetZoom {
    double factor = 1.0;
    SheetPoint origin;
};

// Both keep their result on the worksheet.
SheetPoint WsPosFromFile(SheetPoint stored, const SheetZoom& zoom = {});
SheetPoint WsPosToFile(SheetPoint position, const SheetZoom& zoom = {});

// The zoom of that factor for objects with these stored positions.
SheetZoom ZoomAround(std::span<const SheetPoint> stored, double factor);

// The rectangle around all of `rects`. Without any it is inside out: (2000, 2000, -2000, -2000).
SheetRect BoundingRect(std::span<const SheetRect> rects);

int ClampScrollPos(int position);

// Where the mouse may go while it holds an object of that size at `grab`: the visible part of the worksheet, less what
// would push the object over the worksheet's edge.
SheetRect WsGetDragArea(const SheetRect& visible, SheetSize object, SheetPoint grab);

enum class SheetColumn { Inputs, RuleBlocks, Outputs };

// The place of object `index` of `count` that a wizard stacks evenly in one third of the visible worksheet.
SheetPoint PlaceInColumn(const SheetRect& visible, SheetColumn column, int index, int count, SheetSize object);

}  // namespace qv
