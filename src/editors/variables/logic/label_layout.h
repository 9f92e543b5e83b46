// Places the names of the terms side by side above the plot.
#pragma once

#include <span>
#include <vector>

namespace qv {

struct LabelWish {
    int anchor = 0;  // the x it would like to be centred on
    int width = 0;
};

struct LabelSpan {
    int left = 0;
    int right = 0;

    int width() const { return right - left; }
    bool operator==(const LabelSpan&) const = default;
};

// One span per wish, within `room`. Labels that would overlap are cut, but the selected one (-1 for none) stays whole.
std::vector<LabelSpan> LvEdLayoutLabels(std::span<const LabelWish> wishes, LabelSpan room, int selected);

// The label that holds x, the selected one before all others, or -1.
int LvEdLabelAtPoint(std::span<const LabelSpan> labels, int x, int selected);

}  // namespace qv
