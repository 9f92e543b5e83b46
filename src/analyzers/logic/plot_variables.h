// Which variables a 3D or transfer plot can show. Both sweep crisp inputs through the kernel and colour a crisp output.
#pragma once

#include <optional>
#include <vector>

#include "analyzers/logic/plot_axes.h"

namespace qv {

class Project;

// An input whose value the kernel takes as a number: not a FUZZY input, whose degrees are typed, nor a DISPLAY one.
bool PlotCanSweep(const LingVar& variable);
// An output that the kernel defuzzifies: not a NO output, which has no crisp value, nor a FORCE one, which is typed.
bool PlotCanShow(const LingVar& variable);

// In tree order.
std::vector<LingVar*> PlotSweepableInputs(const Project& project);
std::vector<LingVar*> PlotShowableOutputs(const Project& project);

// The first two inputs against the first output; an only input is plotted against itself. None without an input and
// an output.
std::optional<PlotAxes> PlotPickDefaults(const Project& project);

// Whether stored axes may be shown: each of the three is there and of its kind.
bool PlotAxesFit(const PlotAxes& axes);

}  // namespace qv
