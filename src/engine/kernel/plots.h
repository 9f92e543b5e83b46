// An output over a grid of two inputs, for the 3D plot and the transfer plot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/kernel/kernel.h"

namespace qv {

// Runs the kernel's own pass for every point, and leaves the two inputs where the last point put them. The two plots
// share one configuration, which lasts as long as the load that it was made for.
//
// A colour is an index 0..colourCount - 1 over the output's code range, or colourCount where no rule fired.
class Plots {
public:
    explicit Plots(Kernel& kernel) : kernel_(kernel) {}

    // Colours are written `stride` apart; values and their flags stride + 1 apart, unless the stride is 1.
    bool TSConfig3DPlot(LvId x, LvId y, LvId output, int steps, int colourCount, int stride, bool reverseY);

    // The next row: steps + 1 points, and the colours of the cells that lie between it and the row after it.
    bool TSCompute3DPlot(uint8_t* colours, uint8_t* valid, uint16_t* values);

    bool TSConfigTrPlotComputation(LvId x, LvId y, LvId output, int xSteps, int ySteps, int colourCount);

    // The next column: the colours of its ySteps cells, taken at their centres.
    bool TSComputeTrPlot(uint8_t* colours);

    // A plot sets back each input that its grid moved. Once both are back, one pass that no one is told of leaves the
    // outputs and degrees as those inputs give them, not as the last grid point did.
    void InputSetBack(LvId id);

private:
    struct Axis {
        int index = 0;  // in the kernel
        int steps = 0;
        bool reversed = false;
    };
    struct Grid {
        unsigned load = 0;
        Axis x;
        Axis y;
        int output = 0;
        int colourCount = 0;
        int stride = 1;
        int nextLine = 0;
    };

    bool Configure(LvId x, LvId y, LvId output, int xSteps, int ySteps, int colourCount);
    bool Ready() const;
    void Place(const Axis& axis, double steps);
    bool Evaluate(double xSteps, double ySteps);
    uint8_t ColourAt(double xSteps, double ySteps);

    Kernel& kernel_;
    std::optional<Grid> grid_;
    // The inputs that grid points have moved, by their index in the kernel, and the load they belong to.
    std::vector<int> moved_;
    unsigned movedLoad_ = 0;
};

}  // namespace qv
