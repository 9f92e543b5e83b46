// The Matlab generator: a script that defines the runtime image as global matrices, for quorvel.m to evaluate.
#pragma once

#include <optional>
#include <string>

#include "engine/codegen/gen_context.h"

namespace qv {

// None, after a box, when the image cannot be built.
std::optional<std::string> GenMatlabScript(const GenContext& context);

}  // namespace qv
