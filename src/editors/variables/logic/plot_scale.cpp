/*
 * Maps codes and base values to pixels inside the plot's box and back again. On the way back a
 * pixel that carries a tick yields the tick's stored value, and only other pixels are
 * interpolated; the grid or step rounding comes after that.
 */
#include "editors/variables/logic/plot_scale.h"

#include <algorithm>

#include "base/numbers.h"
#include "model/records/grid.h"

namespace qv {

// The edges are inclusive, hence the extra 1: a width of 209 gives a box from 4 to 204. The ticks
// are computed from box_, so box_ has to stay declared before them.
PlotScale::PlotScale(const LingVar& variable, int width, int height, int textHeight)
    : variable_(&variable),
      box_{kInset, kInset, std::max(kInset, width - kInset - 1), std::max(kInset, height - kInset - 1)},
      baseTicks_(MbfBaseTicks(variable.min, variable.max, box_.width(), kInset)),
      degreeTicks_(MbfDegreeTicks(box_.height(), kInset, textHeight)) {}

Pixel PlotScale::MbfValueToPixel(TermPoint codes) const {
    const double x = UtInterpolate(variable_->minDef, variable_->maxDef, box_.left, box_.right, codes.x);
    const double height = UtInterpolate(variable_->minFuzzy, variable_->maxFuzzy, 0, box_.height(), codes.y);
    return {static_cast<int>(UtRound(x)), static_cast<int>(UtRound(box_.bottom - height))};
}

PixelPath PlotScale::PixelsOf(const Term& term) const {
    PixelPath pixels;
    for (const TermPoint point : term.points)
        pixels.push_back(MbfValueToPixel(point));
    return pixels;
}

int PlotScale::BaseToPixel(double value) const {
    return static_cast<int>(UtRound(UtInterpolate(variable_->min, variable_->max, box_.left, box_.right, value)));
}

double PlotScale::PixelToBase(int x) const {
    return TickValueAt(baseTicks_, x).value_or(UtInterpolate(box_.left, box_.right, variable_->min, variable_->max, x));
}

TermPoint PlotScale::MbfPixelToValue(Pixel pixel) const {
    const double degree =
        TickValueAt(degreeTicks_, pixel.y).value_or(UtInterpolate(box_.top, box_.bottom, 1, 0, pixel.y));
    // The ends of the range can be reached whether or not they lie on the grid.
    const bool atEnd = pixel.x <= box_.left || pixel.x >= box_.right;
    // In the outermost columns only the degree is snapped.
    return LvSnapToGrid(*variable_, {PixelToBase(pixel.x), degree}, atEnd ? kAxisY : kBothAxes);
}

TermPoint PlotScale::MbfPixelToCode(Pixel pixel) const {
    return LvPointToCode(*variable_, MbfPixelToValue(pixel));
}

double PlotScale::PixelToFineValue(int x) const {
    const double value = PixelToBase(x);
    // At the edges and beyond them the value stays unrounded, so a range end that is no multiple
    // of the step remains reachable.
    if (x <= box_.left || x >= box_.right)
        return value;
    const double step = LvGetGridWork(*variable_).minXStep;
    // Rounding can carry a value past the end of the range, so it is confined afterwards.
    return step > 0 ? Confine(RoundToStep(value, step), variable_->min, variable_->max) : value;
}

}  // namespace qv
