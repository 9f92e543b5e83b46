// Draws a membership plot.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "editors/variables/logic/plot_scale.h"

namespace qv {

struct PlotOverlay {
    // The points of the selected term while they are dragged; else empty.
    std::span<const Pixel> draggedPoints;
    // The x of an input's current value.
    std::optional<int> valueLine;
};

// Fills the whole client area: axes, the result of the inference while debugging, and the terms' curves.
void MbfPaintPlot(HDC dc, const RECT& client, const PlotScale& scale, const PlotOverlay& overlay);

}  // namespace qv
