/*
 * Keeps one flag per definition point and works out how far the selected points can be dragged
 * together. Click changes the flags, and MbfDragLimits reads them to narrow a range of offsets
 * point by point.
 */
#include "editors/variables/logic/point_selection.h"

#include <algorithm>

namespace qv {

void PointSelection::Click(size_t point, PointClick click) {
    if (point >= selected_.size())
        return;

    if (click == PointClick::Toggle) {
        selected_[point].flip();
    } else if (click == PointClick::Extend) {
        // With point 1 selected, extending to point 4 stops at 2 and fills 2 to 4. If nothing
        // before the point is selected, the walk reaches 0 and the selection stays as it is.
        size_t first = point;
        while (first > 0 && !selected_[first - 1])
            --first;
        if (first > 0)
            std::fill(selected_.begin() + first, selected_.begin() + point + 1, true);
    } else if (click == PointClick::Plain || !selected_[point]) {
        Reset(selected_.size());
        selected_[point] = true;
    }
}

size_t PointSelection::selectedCount() const {
    return std::count(selected_.begin(), selected_.end(), true);
}

PixelBox MbfDragLimits(std::span<const Pixel> points, const PointSelection& selection, PixelBox plot) {
    if (selection.selectedCount() == 0)
        return {};

    PixelBox limits{-plot.width(), -plot.height(), plot.width(), plot.height()};
    for (size_t i = 0; i < points.size(); ++i) {
        if (!selection.IsSelected(i))
            continue;
        const Pixel point = points[i];
        limits.top = std::max(limits.top, plot.top - point.y);
        limits.bottom = std::min(limits.bottom, plot.bottom - point.y);
        // A selected end point pins the whole selection sideways, since later points can only
        // narrow the limits further.
        if (i == 0 || i + 1 == points.size()) {
            limits.left = limits.right = 0;
            continue;
        }
        // Only neighbours that stay are obstacles. For x 10, 30 and 50 with the middle point
        // selected, the offsets run from -20 to 20.
        if (!selection.IsSelected(i - 1))
            limits.left = std::max(limits.left, points[i - 1].x - point.x);
        if (!selection.IsSelected(i + 1))
            limits.right = std::min(limits.right, points[i + 1].x - point.x);
    }
    // Staying put is always possible, even on a plot too small to have an inside.
    return {std::min(limits.left, 0), std::min(limits.top, 0), std::max(limits.right, 0), std::max(limits.bottom, 0)};
}

}  // namespace qv
