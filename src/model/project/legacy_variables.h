// The variable file (".LVB") of the old project format.
#pragma once

#include <string_view>
#include <vector>

#include "model/project/legacy_import.h"

namespace qv {

struct LingVar;

// Adds the variables to the project and returns them in file order, by which the other records refer to them.
std::vector<LingVar*> LvListReadLegacy(Project& project, std::string_view file, TextConversion fromOem,
                                       LegacyResult& result);

}  // namespace qv
