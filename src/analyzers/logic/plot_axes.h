#pragma once

namespace qv {

struct LingVar;

// The two inputs that a transfer plot or a 3D plot sweeps, and the output that it shows.
struct PlotAxes {
    LingVar* x = nullptr;
    LingVar* y = nullptr;
    LingVar* output = nullptr;

    bool operator==(const PlotAxes&) const = default;
};

}  // namespace qv
