#pragma once

#include "shell/services/layout.h"

namespace qv {

// What stands behind the functions of shell/services/layout.h.
LayoutKeeper& WindowLayoutKeeper();

}  // namespace qv
