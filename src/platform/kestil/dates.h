// Today and the user's way of writing dates; base/date.h converts them.
#pragma once

#include <string>

#include "base/date.h"
#include "platform/kestil/export.h"

namespace qv {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

KESTIL_API Date DefaultsGetCurrentDate();
KESTIL_API TimeOfDay DefaultsGetCurrentTime();
KESTIL_API std::string DefaultsConvertTime(TimeOfDay time);
// The order of the user's short date as a dotted word: "DD.MM.YYYY", "MM.DD.YYYY" or "YYYY.MM.DD".
KESTIL_API std::string DefaultsGetWinIniDateFormat();

}  // namespace qv
