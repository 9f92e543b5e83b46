// The names under which generated code publishes the i/o values. Names are built by joining variable and term names,
// so two values can come out with one name ("b_a" and the term b of a), and the code would then read or write the
// wrong one without a word from its compiler.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/codegen/gen_context.h"
#include "engine/image/io_values.h"

namespace qv {

enum class NameCase { Matters, Ignored };

using GenNameOf = std::function<std::string(const GenIoValue&)>;

// Whether every value gets a name of its own. The first two that do not are named in a box.
bool GenCheckDistinctNames(const GenContext& context, std::span<const GenIoValue> values, const GenNameOf& nameOf,
                           NameCase nameCase);

}  // namespace qv
