/*
 * Converts time stamps, counted in seconds since 1970, to and from text, and tracks the stamp of a
 * project through loading and saving. Output is in UTC; local time matters only for the date in a
 * file head and for parsed text without "UT". StampKeeper holds a stamp it has read until the load
 * is complete, and only then makes it the project's.
 */
#include "engine/image/time_stamp.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "base/text.h"

namespace qv {
namespace {

// Four digits for the year and two each for month, day, hour, minute and second.
constexpr size_t kDigits = 14;
constexpr TimeStamp kSecondsPerDay = 24 * 60 * 60;
constexpr TimeStamp kLastStamp = UINT32_MAX - 1;  // all bits set is a target's "no stamp"

struct CivilTime {
    int year, month, day, hour, minute, second;
};

// The C library's own conversions end in 2038 where time_t has 32 bits.
CivilTime ToUtc(TimeStamp stamp) {
    using namespace std::chrono;
    // Correct only for stamps from 0 up, since division rounds towards zero; both formatting
    // functions turn negative ones away first. Stamp 86461 is day 1 and second 61, so 00:01:01 on
    // 2 January 1970.
    const year_month_day date{sys_days(days(stamp / kSecondsPerDay))};
    const int seconds = static_cast<int>(stamp % kSecondsPerDay);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60};
}

std::chrono::year_month_day DateOf(const CivilTime& time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

// The date must be valid, which ImgParseStamp checks beforehand.
TimeStamp FromUtc(const CivilTime& time) {
    const TimeStamp days = std::chrono::sys_days(DateOf(time)).time_since_epoch().count();
    return days * kSecondsPerDay + (time.hour * 60 + time.minute) * 60 + time.second;
}

TimeStamp FromLocalTime(const CivilTime& time) {
    std::tm fields = {};
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // Lets mktime find out whether daylight saving time applies. Its failure value of -1 is caught
    // by the range check in ImgParseStamp.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace

TimeStamp ImgTimeNow() {
    return std::time(nullptr);
}

std::string LocalDateText() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = now == -1 ? nullptr : std::localtime(&now);
    // asctime ends its text with a newline, hence the Trim.
    return local ? std::string(Trim(std::asctime(local))) : "unknown";
}

std::string ImgFormatStamp(TimeStamp stamp) {
    if (stamp < 0)
        return "?";
    const CivilTime t = ToUtc(stamp);
    return Format("%04d%02d%02d%02d%02d%02dUT", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

TimeStamp ImgParseStamp(std::string_view text) {
    // Must come first: `pair` below reads fixed positions and takes them for digits.
    if (text.size() < kDigits || !std::ranges::all_of(text.substr(0, kDigits), IsDigit))
        return kNoTimeStamp;
    const auto pair = [&](size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const CivilTime time = {pair(0) * 100 + pair(2), pair(4), pair(6), pair(8), pair(10), pair(12)};
    // Refuses 30 February and also a leap second, written as 60.
    if (!DateOf(time).ok() || time.hour > 23 || time.minute > 59 || time.second > 59)
        return kNoTimeStamp;

    // Whatever else follows the digits is ignored, and the time is taken as local.
    const TimeStamp stamp = text.substr(kDigits).starts_with("UT") ? FromUtc(time) : FromLocalTime(time);
    return stamp >= 0 && stamp <= kLastStamp ? stamp : kNoTimeStamp;
}

std::string StampDisplayText(TimeStamp stamp) {
    if (stamp < 0)
        return "?";
    const CivilTime t = ToUtc(stamp);
    return Format("%02d:%02d:%02d %02d/%02d/%04d", t.hour, t.minute, t.second, t.month, t.day, t.year);
}

std::string OnlineNodeText(std::string_view projectId, TimeStamp stamp) {
    return std::string(projectId.empty() ? "?" : projectId) + " - " + StampDisplayText(stamp);
}

// A good stamp is only set aside here. A bad one is replaced at once, and renewed() reports it
// until FileIsCurrent is called.
void StampKeeper::ReadFromFile(std::string_view text, TimeStamp now) {
    fromFile_ = ImgParseStamp(text);
    if (fromFile_ == kNoTimeStamp) {
        stamp_ = now;
        renewed_ = true;
    }
}

void StampKeeper::ProjectLoaded(TimeStamp now) {
    // Taking the stamp also clears it, so a later load that reads none gets the present time and
    // not the stamp of the project before.
    const TimeStamp read = std::exchange(fromFile_, kNoTimeStamp);
    stamp_ = read == kNoTimeStamp ? now : read;
}

// Writes the stamp in the form that ImgParseStamp takes back unchanged.
std::string StampKeeper::OnlineBlock() const {
    return "\r\nONLINE {\r\n  TIMESTAMP = " + ImgFormatStamp(stamp_) + ";\r\n}  /* ONLINE */";
}

}  // namespace qv
