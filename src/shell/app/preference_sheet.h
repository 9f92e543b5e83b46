#pragma once

#include "shell/services/preferences.h"

namespace qv {

// What stands behind PrefShowSheet.
void RunPreferenceSheet(HWND owner, PrefPage startPage);

}  // namespace qv
