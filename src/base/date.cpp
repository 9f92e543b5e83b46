/*
 * Converts dates to and from dotted text, where DateFormatWord reduces any format to an ordered
 * word and PartOf maps each part of it to a field.
 */
#include "base/date.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace qv {
namespace {

int& PartOf(Date& date, const std::string& formatPart) {
    return formatPart == "DD" ? date.day : formatPart == "MM" ? date.month : date.year;
}

}  // namespace

std::string DateFormatWord(std::string_view format) {
    const std::string upper = ToUpper(format);
    std::vector<std::string> parts = {"DD", "MM", "YYYY"};
    // Only the first D, M and Y count, so "m/d/yy" gives MM.DD.YYYY; a letter that is missing
    // yields npos and sorts last.
    std::ranges::stable_sort(parts, {}, [&](const std::string& part) { return upper.find(part[0]); });
    return Join(parts, ".");
}

std::string DefaultsConvertDate(Date date, std::string_view format) {
    std::vector<std::string> parts = Split(DateFormatWord(format), ".");
    for (std::string& part : parts)
        part = Format("%0*d", static_cast<int>(part.size()), PartOf(date, part));
    return Join(parts, ".");
}

std::optional<Date> DefaultsSplitDate(std::string_view text, std::string_view format) {
    const std::vector<std::string> order = Split(DateFormatWord(format), ".");
    const std::vector<std::string> parts = Split(text, ".");
    if (parts.size() != order.size())
        return std::nullopt;
    Date date;
    // Text that is no number becomes -1 and huge values 10000, which fit an int and fail the check
    // below.
    for (size_t i = 0; i < parts.size(); ++i)
        PartOf(date, order[i]) = static_cast<int>(std::clamp(ParseInteger(parts[i]).value_or(-1), -1LL, 10000LL));
    if (date.day < 1 || date.day > 31 || date.month < 1 || date.month > 12 || date.year < 0 || date.year > 9999)
        return std::nullopt;
    // Two-digit years pivot at 70: 69 becomes 2069, 70 becomes 1970.
    if (date.year < 100)
        date.year += date.year < 70 ? 2000 : 1900;
    return date;
}

}  // namespace qv
