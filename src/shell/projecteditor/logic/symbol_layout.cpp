/*
 * Computes the sizes and texts of a symbol and draws nothing. RbComputeSymbolMetrics gives the
 * measures common to a zoom, and RbLayoutSymbol combines them with the name columns of one block.
 * The RbFormatOperator overloads decide what an operator box shows.
 */
#include "shell/projecteditor/logic/symbol_layout.h"

#include <algorithm>

#include "base/text.h"

namespace qv {
namespace {

struct PlainOperator {
    AggrOperator op;
    double par;
    const char* name;
};

constexpr PlainOperator kPlainOperators[] = {
    {AGGR_MIN_MAX, 0, "MIN"}, {AGGR_MIN_MAX, 1, "MAX"}, {AGGR_MIN_AVG, 0, "MIN"},
    {AGGR_MIN_AVG, 1, "AVG"}, {AGGR_GAMMA, 0, "PROD"},
};

OperatorPicture PictureOf(AggrOperator op) {
    // Whatever is neither of the first two operators gets the gamma picture.
    return op == AGGR_MIN_MAX   ? OperatorPicture::MinMax
           : op == AGGR_MIN_AVG ? OperatorPicture::MinAvg
                                : OperatorPicture::Gamma;
}

}  // namespace

SymbolMetrics RbComputeSymbolMetrics(const FontMetrics& font, int operatorPictureHeight, double zoom) {
    // Lengths are added up unzoomed and cut to whole pixels once, at the end.
    const auto zoomed = [zoom](int length) { return static_cast<int>(length * zoom); };
    return {.defaultHeight = zoomed((font.internalLeading + font.height) * 5),
            .defaultWidth = zoomed(font.maxWidth * 10),
            .boxHeight = zoomed(std::max(operatorPictureHeight + 6, font.height * 3 / 2)),
            .widestName = zoomed(font.maxWidth * 8)};
}

SymbolLayout RbLayoutSymbol(const SymbolMetrics& metrics, const FontMetrics& font, NameColumn inputs,
                            NameColumn outputs) {
    const auto withMargins = [&](NameColumn names) {
        // Short or missing names still get half the default width on their side.
        return std::max(names.width, metrics.defaultWidth / 2) + 2 * font.averageWidth;
    };
    const int width = withMargins(inputs) + withMargins(outputs);
    const int inputsHeight = inputs.count * font.height;
    const int outputsHeight = outputs.count * font.height;
    // Both operator boxes share the right side with the outputs. With a font height of 16, three
    // inputs, two outputs and boxes of 24, the larger of 48 and 80 counts, and the symbol is 96
    // high unless the default is more.
    const int namesHeight = std::max(inputsHeight, outputsHeight + 2 * metrics.boxHeight);
    const int height = std::max(metrics.defaultHeight, namesHeight + font.height);  // half a line free at each end

    // Less one pixel, because the names are drawn inside the border.
    return {.size = {width, height},
            .box = {std::min(width / 2, withMargins(outputs)), metrics.boxHeight},
            .inputsTop = (height - inputsHeight) / 2 - 1,
            .outputsTop = (height - outputsHeight) / 2 - 1};
}

OperatorLabel RbFormatOperator(AggrOperator op, double par) {
    for (const PlainOperator& plain : kPlainOperators) {
        // The match is exact: a min-max parameter of 0.001 is not plain and shows the picture with
        // "= 0.00".
        if (plain.op == op && plain.par == par)
            return {plain.name};
    }
    return {Format("= %4.2f", par), PictureOf(op)};
}

OperatorLabel RbFormatOperator(ResultAggregation result) {
    return {result == RESULT_AGGR_BSUM ? "BSUM" : "MAX"};
}

}  // namespace qv
