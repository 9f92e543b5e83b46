// How each kind of analyzer shows its values: the settings that outlive its window in the layout file.
#pragma once

#include <array>
#include <cstdint>

namespace qv {

constexpr int kMaxPlotsOfAKind = 10;
constexpr int kMaxTimePlotItems = 20;
constexpr int kMaxBandHeight = 50;
constexpr int kColourSchemes = 7;

// The distance of a plot's grid points, in percent of an input's range.
constexpr double kMinGridStep = 1.0;
constexpr double kMaxGridStep = 20.0;

struct TimePlotView {
    int xStep = 3;  // pixels from one sample to the next
    bool listHidden = false;
    int bandHeight = kMaxBandHeight;  // of the record labels in file mode

    bool operator==(const TimePlotView&) const = default;
};

struct Plot3dView {
    bool showSelectors = true;
    bool showCursor = true;
    int quadrant = 1;
    double tilt = 60.0;
    double azimuth = 25.0;
    bool invertOutput = false;

    bool operator==(const Plot3dView&) const = default;
};

struct RuleAnalyzerView {
    int mode = 0;  // 0 in rule order, 1 sorted by aggregation, 2 by composition
    std::array<std::int16_t, 6> columnWidths{};

    bool operator==(const RuleAnalyzerView&) const = default;
};

}  // namespace qv
