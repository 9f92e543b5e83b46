// The geometry and the texts of a rule block's symbol: inputs at the left, outputs at the right, and an operator box in
// each of the right corners.
#pragma once

#include <string>

#include "engine/api/fuzzy_types.h"
#include "shell/projecteditor/logic/sheet_geometry.h"

namespace qv {

struct FontMetrics {
    int height = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageWidth = 0;
    int maxWidth = 0;
};

// What all symbols share at one zoom.
struct SymbolMetrics {
    int defaultHeight = 0;
    int defaultWidth = 0;
    int boxHeight = 0;
    int widestName = 0;  // longer names are shortened
};

// `font` is the unzoomed one.
SymbolMetrics RbComputeSymbolMetrics(const FontMetrics& font, int operatorPictureHeight, double zoom);

// The names of one side.
struct NameColumn {
    int count = 0;
    int width = 0;  // of the widest
};

struct SymbolLayout {
    SheetSize size;
    SheetSize box;
    // The top of the first name on each side.
    int inputsTop = 0;
    int outputsTop = 0;
};

// `font` is the one that the names are drawn in.
SymbolLayout RbLayoutSymbol(const SymbolMetrics& metrics, const FontMetrics& font, NameColumn inputs,
                            NameColumn outputs);

enum class OperatorPicture { None, MinMax, MinAvg, Gamma };

// An operator whose parameter makes it a plain one shows that one's name; any other a picture and its parameter.
struct OperatorLabel {
    std::string text;
    OperatorPicture picture = OperatorPicture::None;

    bool operator==(const OperatorLabel&) const = default;
};

OperatorLabel RbFormatOperator(AggrOperator op, double par);
OperatorLabel RbFormatOperator(ResultAggregation result);

}  // namespace qv
