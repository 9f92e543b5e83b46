// What start-up prepares for all windows.
#pragma once

#include "platform/win/handles.h"
#include "shell/services/app.h"

namespace qv {

UniqueFont AppCreateFont();
UniquePalette AppCreatePalette();
AppLimitTable AppReadLimits();

// The user's decimal separator, from the regional settings.
char AppReadDecimalSeparator();

}  // namespace qv
