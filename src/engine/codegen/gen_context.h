// What every generator works from.
#pragma once

#include <string>

#include "base/text.h"
#include "engine/image/runtime_table.h"

namespace qv {

// The texts at the head of every generated file that do not come from the project.
struct GenBanner {
    std::string product;  // name and version
    std::string date;     // in the form of asctime, without its line end
    std::string notices[2];
};

struct GenContext : ImageContext {
    GenBanner banner;

    const ShellOptions& options() const { return settings.options; }
    bool isDouble() const { return options().baseType == BTYPE_DOUBLE; }
    bool is8Bit() const { return options().baseType == BTYPE_8_BIT; }
    bool isKr() const { return options().cType == CTYPE_KR; }
    bool withTableComments() const { return settings.SuppGetOption(SUPPOPT_TABLE_COMMENTS); }

    // The project's name in file and class names, and its lower-case form, which ends every exported identifier.
    const std::string& projectName() const { return settings.projectId; }
    std::string id() const { return ToLower(settings.projectId); }
};

}  // namespace qv
