#pragma once

#include <windows.h>

#include <vector>

#include "editors/variables/logic/label_layout.h"
#include "editors/variables/membership_plot.h"

namespace qv {

// The texts that a dialog draws around its plot: the terms' names above it, degrees left of it, values below it.
// Nothing is kept, so make one for each use.
class PlotLabels {
public:
    // The names stand between `top` and the plot.
    PlotLabels(HWND dialog, const MembershipPlot& plot, int top);

    // The selected term's name is bold while the editor is active.
    void LvEdDrawLabels(HDC dc, bool active) const;
    void LvEdDrawAxisLabels(HDC dc) const;

    // The term whose name is at a point of the dialog, or null.
    Term* TermAt(POINT point) const;

private:
    std::vector<LabelSpan> Layout(HDC dc) const;
    int Anchor(int index) const;
    RECT BaseLabelRect(HDC dc, const Tick& tick) const;
    void DrawBaseLabels(HDC dc) const;

    const PlotScale& scale_;
    const LingVar& variable_;
    const RECT client_;
    const RECT plot_;
    const int top_;
    const int bottom_;
    const int selected_;
};

}  // namespace qv
