// The figures with which a plot shows the result of the inference.
#pragma once

#include <span>
#include <vector>

#include "editors/variables/logic/plot_scale.h"

namespace qv {

enum class ResultKind {
    None,    // a crisp input: the value cursor tells all
    Arrows,  // one per term, as long as its weight
    Area,    // of all terms, each cut off at its degree
    Hyper,   // the engine's polygon, and arrows for the positive terms
    Bars,    // one per term of a variable without a crisp value
};

ResultKind MbfResultKind(const LingVar& variable);

// An arrow that points down at the term's bar position: filled from the tip up to the term's share of its peak.
struct ComMarker {
    PixelPath empty;
    PixelPath filled;
};

ComMarker MbfComMarker(const PlotScale& scale, const Term& term);

// A bar over the plot's whole height at the term's bar position, filled up to the term's degree.
struct DegreeMark {
    PixelBox empty;
    PixelBox filled;
};

DegreeMark MbfDegreeMark(const PlotScale& scale, const Term& term);

// Membership codes of the aggregated area, sampled evenly across the code range; none for a plot without room.
std::vector<double> TermAggregateArea(const PlotScale& scale);
PixelPath MbfAreaPolygon(const PlotScale& scale, std::span<const double> samples);

// Gives the terms evenly spread bar positions.
void LvEdSpreadTermCentres(LingVar& variable);

}  // namespace qv
