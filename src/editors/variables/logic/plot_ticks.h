// The tick marks of a membership plot's two axes, and their labels.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct Tick {
    int pixel = 0;
    double value = 0;  // base units or degree
    bool labelled = false;
    bool gridLine = false;  // drawn only while the grid is shown
};

// The first and the last tick lie on the edges of the plot.
using Ticks = std::vector<Tick>;

// Eleven ticks for the degrees 0, 0.1 ... 1, over `height` pixels below `offset`. As many are labelled as texts of
// `textHeight` have room.
Ticks MbfDegreeTicks(int height, int offset, int textHeight);

// Ticks at round base values, over `width` pixels right of `offset`.
Ticks MbfBaseTicks(double min, double max, int width, int offset);

// The exact value of the tick on that pixel.
std::optional<double> TickValueAt(const Ticks& ticks, int pixel);

std::string DegreeTickLabel(double degree);
std::string BaseTickLabel(double value);

}  // namespace qv
