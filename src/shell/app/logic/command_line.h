// The one thing that the command line can say: which file to open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The upper-cased path of the file named in double quotes or after "/l". A bare name is looked for in
// `defaultFolder`, which ends with a backslash. Anything else on the command line is ignored.
std::optional<std::string> CommandLineFile(std::string_view commandLine, std::string_view defaultFolder);

}  // namespace qv
