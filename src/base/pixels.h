// Pixel geometry for code that knows nothing of windows. y grows downwards.
#pragma once

#include <vector>

namespace qv {

struct Pixel {
    int x = 0;
    int y = 0;

    bool operator==(const Pixel&) const = default;
};

using PixelPath = std::vector<Pixel>;

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Four edges. Whether the right and the bottom one belong to it is its user's to say.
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
