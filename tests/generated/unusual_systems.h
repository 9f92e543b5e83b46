// 16-bit systems with what random projects never have.
#pragma once

#include <vector>

#include "model/records/project.h"

namespace qv {

using SystemMaker = void (*)(Project& project);

std::vector<SystemMaker> UnusualSystems();

}  // namespace qv
