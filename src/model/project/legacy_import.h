// Imports a project of the old format, which is a set of record files. docs/file-formats.md lays them out.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file.h"
#include "model/project/code_page.h"

namespace qv {

class Project;

struct LegacyContext {
    TextConversion fromOem = KeepText;
    std::function<std::optional<std::string>(const std::string& path)> readFile = ReadWholeFile;
};

struct LegacyResult {
    bool imported = false;      // False, after a message, when one of the two main files is missing.
    std::vector<int> messages;  // For the error list: what could not be taken over.
};

// Adds the contents of the record files that stand beside the ".qvp" file to the project.
LegacyResult PrjReadLegacy(Project& project, const std::string& path, const LegacyContext& context = {});

// Spells out umlauts, turns blanks into '_' and drops whatever else cannot be part of a name.
std::string LvMakeIdentifier(std::string_view text, std::size_t maxLength);

}  // namespace qv
