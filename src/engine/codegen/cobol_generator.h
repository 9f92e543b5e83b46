// The COBOL generator: a subprogram that carries the runtime image and calls HQUORVEL, and the copy member with its
// two records.
#pragma once

#include <array>
#include <string>

#include "engine/codegen/gen_context.h"
#include "engine/image/runtime_image.h"

namespace qv {

constexpr std::array<QvTable, 14> kCobolTableList = {
    TT_TABOFS,  TT_STATE, TT_IO,   TT_FUZZYS, TT_4PMBF,    TT_MBF, TT_XCOM,
    TT_WEIGHTS, TT_ICL,   TT_FRAT, TT_SHAPES, TT_INFTYPES, TT_RT,  TT_DEFUZ,
};
constexpr unsigned kCobolImageFlags = IMGF_ONEBASED | IMGF_ELEMENTS;

// Whether every i/o value has a data name of its own. The first that has not gets a box.
bool GenCheckCobolNames(const GenContext& context);

std::string GenCobolProgram(const GenContext& context, const RuntimeImage& image, const std::string& copyMember);
std::string GenCobolCopybook(const GenContext& context);

}  // namespace qv
