#pragma once

#include <array>

namespace qv {

// What the window layout file keeps of a matrix editor. -1 stands for a selection that was not made.
struct MatrixLayout {
    int colourMode = 1;
    int firstAxis = -1;
    int secondAxis = -1;
    std::array<int, 8> selections{-1, -1, -1, -1, -1, -1, -1, -1};

    bool operator==(const MatrixLayout&) const = default;
};

}  // namespace qv
