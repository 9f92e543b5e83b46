/*
 * Samples one output over a grid by moving two inputs of the live kernel and running a pass at
 * each point. A configuration stores kernel indices and the load count, and each compute call then
 * delivers one line and advances `nextLine`. Evaluate also notes which inputs it moved, so that
 * InputSetBack can tell when the last of them has returned.
 */
#include "engine/kernel/plots.h"

#include <algorithm>

#include "engine/kernel/code_values.h"

namespace qv {

bool Plots::Configure(LvId x, LvId y, LvId output, int xSteps, int ySteps, int colourCount) {
    grid_.reset();
    const ArgumentChecks checks = kernel_.Checks();
    if (!checks.Interface(x) || !checks.Interface(y) || !checks.Output(output))
        return false;
    // The colour count itself stands for "no rule fired", so it too must fit in a byte.
    if (xSteps < 1 || ySteps < 1 || colourCount < 1 || colourCount > UINT8_MAX)
        return false;
    const auto& indexOf = kernel_.tables().indexOfId;
    grid_ = Grid{kernel_.loadCount(), {*indexOf[x], xSteps}, {*indexOf[y], ySteps}, *indexOf[output], colourCount};
    return true;
}

bool Plots::Ready() const {
    // The indices in the grid hold only for the load they were looked up in.
    return grid_ && kernel_.loaded() && grid_->load == kernel_.loadCount();
}

// Each position is worked out from the start of the axis, so no rounding adds up along it.
void Plots::Place(const Axis& axis, double steps) {
    const KtVarRange& range = kernel_.tables().variables[axis.index].range;
    // With a span of 1000 and 4 steps, step 1 gives offset 250, or 750 on a reversed axis.
    const double offset = (axis.reversed ? axis.steps - steps : steps) * range.codeSpan() / axis.steps;
    kernel_.SetCrispCode(axis.index, range.codeMin + RoundToCode(offset, range.codeSpan()));
}

bool Plots::Evaluate(double xSteps, double ySteps) {
    if (movedLoad_ != grid_->load)
        moved_.clear();
    movedLoad_ = grid_->load;
    for (const int index : {grid_->x.index, grid_->y.index}) {
        if (std::ranges::find(moved_, index) == moved_.end())
            moved_.push_back(index);
    }
    Place(grid_->x, xSteps);
    Place(grid_->y, ySteps);
    kernel_.ComputeQuietly();
    return kernel_.tables().IsValid(kernel_.tables().variables[grid_->output]);
}

uint8_t Plots::ColourAt(double xSteps, double ySteps) {
    const int count = grid_->colourCount;
    if (!Evaluate(xSteps, ySteps))
        return static_cast<uint8_t>(count);
    const KtVarRange& range = kernel_.tables().variables[grid_->output].range;
    const int offset = kernel_.tables().crispValues[grid_->output] - range.codeMin;
    // With a span of 1000 and 10 colours, offset 250 gives colour 2. Offset 1000 would give 10,
    // which the clamp brings back to 9.
    return static_cast<uint8_t>(std::clamp(offset * count / range.codeSpan(), 0, count - 1));
}

bool Plots::TSConfig3DPlot(LvId x, LvId y, LvId output, int steps, int colourCount, int stride, bool reverseY) {
    // A stride below 1 is passed on as zero steps, which Configure refuses.
    if (!Configure(x, y, output, stride < 1 ? 0 : steps, steps, colourCount))
        return false;
    grid_->stride = stride;
    grid_->y.reversed = reverseY;
    return true;
}

bool Plots::TSCompute3DPlot(uint8_t* colours, uint8_t* valid, uint16_t* values) {
    if (!Ready())
        return false;
    const int row = grid_->nextLine++;
    const size_t cellStride = grid_->stride;
    // With stride 3, colours go to 0, 3, 6 and points to 0, 4, 8.
    const size_t pointStride = cellStride == 1 ? 1 : cellStride + 1;
    for (int column = 0; column <= grid_->x.steps; ++column) {
        const bool fired = Evaluate(column, row);
        valid[column * pointStride] = fired;
        // Must be read before ColourAt, which moves the inputs to the cell's centre and runs
        // another pass.
        values[column * pointStride] = kernel_.tables().crispValues[grid_->output];  // the default, if nothing fired
        if (fired && column < grid_->x.steps && row < grid_->y.steps)
            colours[column * cellStride] = ColourAt(column + 0.5, row + 0.5);
    }
    return true;
}

bool Plots::TSConfigTrPlotComputation(LvId x, LvId y, LvId output, int xSteps, int ySteps, int colourCount) {
    return Configure(x, y, output, xSteps, ySteps, colourCount);
}

bool Plots::TSComputeTrPlot(uint8_t* colours) {
    if (!Ready())
        return false;
    const int column = grid_->nextLine++;
    for (int row = 0; row < grid_->y.steps; ++row)
        colours[row] = ColourAt(column + 0.5, row + 0.5);
    return true;
}

void Plots::InputSetBack(LvId id) {
    if (moved_.empty() || !kernel_.loaded() || movedLoad_ != kernel_.loadCount()) {
        moved_.clear();
        return;
    }
    const auto& indexOf = kernel_.tables().indexOfId;
    // An input that is reported twice erases nothing the second time, so the pass runs once, when
    // the last moved input is back.
    if (id < 0 || id >= std::ssize(indexOf) || !indexOf[id] || std::erase(moved_, *indexOf[id]) == 0 || !moved_.empty())
        return;
    kernel_.ComputeQuietly();
}

}  // namespace qv
