// The C generator: a header with the system's interface and a source with its tables and functions, to be compiled
// with the library of src/runtime.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/codegen/gen_context.h"

namespace qv {

struct GenCFiles {
    std::string source;
    std::string header;
    uint16_t ramBytes = 0;  // of the data; without the buffers of online code
    uint16_t romBytes = 0;
};

// `headerName` is what the source includes. None when the project's id cannot name a C function, or, after a box, when
// the tables of online code do not fit their memory.
std::optional<GenCFiles> GenCCode(const GenContext& context, const std::string& headerName);

}  // namespace qv
