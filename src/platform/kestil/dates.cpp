#include "platform/kestil/dates.h"

#include "base/text.h"

namespace qv {

Date DefaultsGetCurrentDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wDay, now.wMonth, now.wYear};
}

TimeOfDay DefaultsGetCurrentTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute};
}

std::string DefaultsConvertTime(TimeOfDay time) {
    return Format("%02d:%02d", time.hour, time.minute);
}

std::string DefaultsGetWinIniDateFormat() {
    char format[81] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format, sizeof format);
    return DateFormatWord(format);
}

}  // namespace qv
