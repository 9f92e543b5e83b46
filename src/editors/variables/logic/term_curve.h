// The polyline that a term's definition points make on a plot.
#pragma once

#include <span>

#include "base/pixels.h"
#include "engine/api/fuzzy_types.h"

namespace qv {

// Joins the points, which run from left to right: with straight lines, or for an S shape with curves that are
// subdivided until they look smooth.
PixelPath CurveCreate(const TermShape& shape, std::span<const Pixel> points);

// The curve's y in the pixel column x: that of the first point left of the curve, 0 right of it.
int CurveGetY(std::span<const Pixel> curve, int x);

}  // namespace qv
