// Pixel geometry for the parts of the editor that know nothing of windows. y grows downwards.
#pragma once

#include <vector>

namespace qv {

struct Pixel {
    int x = 0;
    int y = 0;

    bool operator==(const Pixel&) const = default;
};

using PixelPath = std::vector<Pixel>;

// A rectangle of pixels. Unlike a Windows RECT it includes all four of its edges.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelBox&) const = default;
};

}  // namespace qv
