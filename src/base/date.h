// Dates are dotted in every locale; a format word such as "DD.MM.YYYY" gives the order of their parts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct Date {
    int day = 0;
    int month = 0;
    int year = 0;

    bool operator==(const Date&) const = default;
};

// The word with the order of any format: "MM.DD.YYYY" for "M/d/yy".
std::string DateFormatWord(std::string_view format);
std::string DefaultsConvertDate(Date date, std::string_view format);
// Nullopt unless the text is three numbers that make a date. A year of two digits lies between 1970 and 2069.
std::optional<Date> DefaultsSplitDate(std::string_view text, std::string_view format);

}  // namespace qv
