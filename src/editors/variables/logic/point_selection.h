// Which definition points of a term are selected, and how far they may be dragged together.
#pragma once

#include <span>
#include <vector>

#include "base/pixels.h"

namespace qv {

enum class PointClick {
    Plain,     // this point alone
    Toggle,    // with Ctrl
    Extend,    // with Shift: from the nearest selected point before this one
    Keyboard,  // an arrow key: like Plain, unless the point is already selected
};

class PointSelection {
public:
    // Deselects all of `pointCount` points.
    void Reset(size_t pointCount) { selected_.assign(pointCount, false); }
    void Click(size_t point, PointClick click);

    bool IsSelected(size_t point) const { return point < selected_.size() && selected_[point]; }
    size_t pointCount() const { return selected_.size(); }
    size_t selectedCount() const;

private:
    std::vector<bool> selected_;
};

// The offsets by which the selected points can move without leaving `plot` or passing a point that stays. The first
// and the last point move only up and down.
PixelBox MbfDragLimits(std::span<const Pixel> points, const PointSelection& selection, PixelBox plot);

}  // namespace qv
