// Converts between the pixels of a membership plot and the values and codes of its variable.
#pragma once

#include "base/pixels.h"
#include "editors/variables/logic/plot_ticks.h"
#include "model/records/ling_var.h"

namespace qv {

class PlotScale {
public:
    static constexpr int kInset = 4;  // between the plot's edge and its axes, so that a whole point marker fits

    // For a plot of that client size, whose degree labels are `textHeight` high. Make a new one when the size or the
    // variable's range changes.
    PlotScale(const LingVar& variable, int width, int height, int textHeight);

    const LingVar& variable() const { return *variable_; }
    // MINDEF lies on its left edge and MAXDEF on its right; the degree 1 on its top edge and 0 on its bottom.
    // All four edges belong to it.
    PixelBox box() const { return box_; }
    const Ticks& baseTicks() const { return baseTicks_; }
    const Ticks& degreeTicks() const { return degreeTicks_; }

    Pixel MbfValueToPixel(TermPoint codes) const;
    PixelPath PixelsOf(const Term& term) const;
    int BaseToPixel(double value) const;

    // A pixel on a tick stands for the tick's exact value. These two also snap to the variable's grid.
    TermPoint MbfPixelToValue(Pixel pixel) const;  // base units and degree
    TermPoint MbfPixelToCode(Pixel pixel) const;

    // The base value of a pixel column, rounded only to the variable's smallest step.
    double PixelToFineValue(int x) const;

private:
    double PixelToBase(int x) const;

    const LingVar* variable_;
    PixelBox box_;
    Ticks baseTicks_;
    Ticks degreeTicks_;
};

}  // namespace qv
