// Classes that wrap QVRUN32.DLL for one fuzzy system: they open its runtime-table file, make sure that it matches, and
// have an accessor for each i/o value. `title` is that file's name.
#pragma once

#include <string>

#include "engine/codegen/gen_context.h"

namespace qv {

struct GenCppFiles {
    std::string header;
    std::string source;
};

// `headerName` is what the source includes.
GenCppFiles GenCppClass(const GenContext& context, const std::string& title, const std::string& headerName);

// VBA's editor takes neither the module header nor attribute lines, so those are left out or made comments.
enum class BasicDialect { VisualBasic, Vba };

std::string GenVbClass(const GenContext& context, const std::string& title, BasicDialect dialect);

}  // namespace qv
