#pragma once

namespace qv {

// Where a window was, in its parent's client coordinates. All -1 stands for minimised, all 1 for maximised.
struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr LayoutRect Minimised() { return {-1, -1, -1, -1}; }
    static constexpr LayoutRect Maximised() { return {1, 1, 1, 1}; }

    constexpr bool IsMinimised() const { return x == -1 && width == -1; }
    constexpr bool IsMaximised() const { return x == 1 && width == 1; }

    bool operator==(const LayoutRect&) const = default;
};

}  // namespace qv
