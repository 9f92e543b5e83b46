// What the 3D plot and the transfer plot share: their choice of variables, and the sweep of the kernel over a grid.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "analyzers/logic/plot_axes.h"
#include "platform/controls/bitmap_toolbar.h"

namespace qv {

// The defaults of a new plot; says why there are none.
std::optional<PlotAxes> PlotChooseDefaults();

// A selector lists the variables in the order given, with the current one selected.
void FillVariableSelector(HWND combo, std::span<LingVar* const> choices, const LingVar* current);
LingVar* SelectedVariable(HWND combo);
// The selectors of a plot's X, Y and output: the inputs that can be swept, and the outputs that can be shown.
void FillAxisSelectors(HWND x, HWND y, HWND output, const PlotAxes& axes);

// What a plot's dialog does first: it logs on to the bus until the run ends, and gives its buttons and its selectors
// their help texts.
void PlotDialogAttach(HWND dialog, BitmapToolBar& bar, std::span<const ToolButton> buttons,
                      std::span<const int> selectors);

// Whether a bus message tells of an edit of the rule base, the terms or the inference, after which a computed grid
// no longer shows what the kernel computes. A changed defuzzification is not among them: it matters only for the
// output that a plot shows.
bool PlotGridOutdatedBy(UINT message, WPARAM wParam);

// A sweep leaves the two inputs at its last grid point. This sets them back as the user left them, and so brings the
// outputs and term degrees back too.
void PlotSetBackInputs(const LingVar& first, const LingVar& second);

}  // namespace qv
