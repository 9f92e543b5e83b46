// What the 3D plot and the transfer plot share: their choice of variables, and the sweep of the kernel over a grid.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "analyzers/logic/plot_axes.h"

namespace qv {

// The defaults of a new plot; says why there are none.
std::optional<PlotAxes> PlotChooseDefaults();

// A selector lists the variables in the order given, with the current one selected.
void FillVariableSelector(HWND combo, std::span<LingVar* const> choices, const LingVar* current);
LingVar* SelectedVariable(HWND combo);

// Esc stops a long computation between two of its lines.
class EscapePoll {
public:
    EscapePoll();
    // Whether Esc is down.
    bool Pressed();
};

// A sweep leaves the two inputs at its last grid point. This sets them back as the user left them, and so brings the
// outputs and term degrees back too.
void PlotSetBackInputs(const LingVar& first, const LingVar& second);

}  // namespace qv
