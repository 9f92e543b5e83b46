// Texts are byte strings in the ANSI code page. Nothing here depends on a locale.
#pragma once

#include <cstdarg>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifdef __MINGW32__
#define QV_PRINTF(format, first) __attribute__((__format__(gnu_printf, format, first)))
#else
#define QV_PRINTF(format, first) __attribute__((__format__(printf, format, first)))
#endif

namespace qv {

// The one formatter: printf of any length, with '.' as the decimal point and two exponent digits (1e-05) everywhere.
std::string Format(const char* format, ...) QV_PRINTF(1, 2);
std::string FormatV(const char* format, va_list arguments);

// One argument of FormatText.
class FormatArgument {
public:
    FormatArgument(const char* text) : kind_(Kind::Text), text_(text) {}
    FormatArgument(const std::string& text) : kind_(Kind::Text), text_(text) {}
    FormatArgument(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArgument(double real) : kind_(Kind::Real), real_(real) {}
    template <typename Integer>
    requires std::is_integral_v<Integer> FormatArgument(Integer integer)
        : kind_(Kind::Integer), integer_(static_cast<long long>(integer)) {}

    // The argument as one conversion shows it; `flags` is what stands between '%' and the conversion's size.
    std::string Formatted(std::string_view flags, char conversion) const;

private:
    enum class Kind { Text, Integer, Real };
    Kind kind_;
    std::string text_;
    long long integer_ = 0;
    double real_ = 0;
};
using FormatArguments = std::vector<FormatArgument>;

// printf for formats that the compiler cannot check, such as those of the resource libraries. The arguments know
// their types, so a conversion that does not fit them, or has none, does no harm.
std::string FormatText(std::string_view format, const FormatArguments& arguments);

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsIdentifierCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '_';
}
constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// One to maxLength letters, digits and '_', not starting with a digit.
bool UtIsIdentifier(std::string_view text, size_t maxLength);

// The text of a length-prefixed field, cut to maxLength and to the field. A length of 128 or more counts as 0.
std::string UtCopyPascalString(std::string_view field, size_t maxLength);

// These know only the letters A to Z.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
int CompareNoCase(std::string_view a, std::string_view b);  // by lower-cased bytes
bool EqualsNoCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace qv
