// The runtime image: the tables of a fuzzy system in one little-endian block, as a target runs it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/image/runtime_table.h"

namespace qv {

// Flags of ImgBuild.
constexpr unsigned IMGF_NOPASSWORD = 1;  // never ask for the access password
constexpr unsigned IMGF_ONEBASED = 2;    // element offsets start at 1
constexpr unsigned IMGF_ELEMENTS = 4;    // TT_TABOFS and the sizes in TT_STATE count elements, not bytes

// The tables of an image, in their order.
using TableList = std::span<const QvTable>;

// Of a download and of the runtime-table file. TT_TABOFS is first, so word t of the image is the offset of table t.
constexpr std::array<QvTable, 20> kFullTableList = {
    TT_TABOFS,  TT_STATE, TT_IO,   TT_BVRSHELL, TT_BVRCODE,  TT_FUZZYS, TT_4PMBF, TT_MBF,   TT_XCOM,    TT_WEIGHTS,
    TT_MONITOR, TT_ICL,   TT_FRAT, TT_SHAPES,   TT_INFTYPES, TT_PRJID,  TT_RT,    TT_DEFUZ, TT_IONAMES, TT_QVLZIP,
};

struct TablePlace {
    int byteOffset = 0;
    int elementOffset = 0;
    int count = 0;
    int byteSize = 0;
};

// By table number. TT_KBM has the totals of the image, TT_TRCBUF the size that the target sets aside for the trace.
using ImageHeader = std::array<TablePlace, TT_SIZE>;

struct RuntimeImage {
    std::vector<uint8_t> bytes;
    ImageHeader header;
    std::array<RuntimeTable, TT_SIZE> tables;  // the same contents by element, with their comments
};

// None after an error box.
std::optional<RuntimeImage> ImgBuild(const ImageContext& context, TableList list, ImageState state, unsigned flags);

}  // namespace qv
