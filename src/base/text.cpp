/*
 * Formats, compares, cuts and joins byte strings. Format and FormatV hand the work to vsnprintf,
 * while FormatText walks its format itself and lets each FormatArgument choose a conversion that
 * fits its own type, ending in Format again. Changes of case go by ASCII ranges, so bytes of 128
 * and above pass through unchanged.
 */
#include "base/text.h"

#include <algorithm>
#include <cstdio>

namespace qv {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatV(const char* format, va_list arguments) {
    va_list again;
    // The first vsnprintf uses up the argument list, so the second pass needs its own copy, taken
    // beforehand.
    va_copy(again, arguments);
    char small[256];
    // vsnprintf returns the length of the full text even when it is cut; a negative result, its
    // sign of an error, becomes an empty text.
    const size_t length = std::max(0, std::vsnprintf(small, sizeof small, format, arguments));
    std::string text(small, std::min(length, sizeof small - 1));
    // With 300 characters the first pass leaves 255 here, and the second writes all 300, its final
    // null landing on the string's own.
    if (length > text.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, format, again);
    }
    va_end(again);
    return text;
}

// The argument's own type wins over the conversion: 5 under "%s" prints as "%lld", and 2.5 under
// "%d" as "%g".
std::string FormatArgument::Formatted(std::string_view flags, char conversion) const {
    const std::string start = "%" + std::string(flags);
    const bool wantsReal = std::string_view("eEfgG").find(conversion) != std::string_view::npos;
    if (kind_ == Kind::Text)
        return Format((start + 's').c_str(), text_.c_str());
    if (kind_ == Kind::Real)
        return Format((start + (wantsReal ? conversion : 'g')).c_str(), real_);
    if (wantsReal)
        return Format((start + conversion).c_str(), static_cast<double>(integer_));
    if (conversion == 'c')
        return std::string(1, static_cast<char>(integer_));
    const bool wantsInteger = std::string_view("uxXo").find(conversion) != std::string_view::npos;
    return Format((start + "ll" + (wantsInteger ? conversion : 'd')).c_str(), integer_);
}

std::string FormatText(std::string_view format, const FormatArguments& arguments) {
    std::string text;
    auto argument = arguments.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        // Here size is where the flags end, and conversion is the letter after any h, l or z:
        // "%-5ld" gives the flags "-5" and 'd'. A '%' before a blank, as in "50% of", is copied as
        // it stands.
        const size_t size = format[i] == '%' ? format.find_first_not_of("-+#0123456789.", i + 1) : format.npos;
        const size_t conversion = format.find_first_not_of("hlz", size);
        if (conversion == format.npos || !(IsLetter(format[conversion]) || format[conversion] == '%')) {
            text += format[i];
            continue;
        }
        // A conversion with no argument left adds nothing; "%%" uses none up.
        if (format[conversion] == '%')
            text += '%';
        else if (argument != arguments.end())
            text += argument++->Formatted(format.substr(i + 1, size - i - 1), format[conversion]);
        i = conversion;
    }
    return text;
}

bool UtIsIdentifier(std::string_view text, size_t maxLength) {
    return !text.empty() && text.size() <= maxLength && !IsDigit(text.front()) &&
           std::all_of(text.begin(), text.end(), IsIdentifierCharacter);
}

std::string UtCopyPascalString(std::string_view field, size_t maxLength) {
    if (field.empty())
        return {};
    // A length of 5 before only three characters gives at most those three, since substr stops at
    // the field's end.
    const size_t length = static_cast<unsigned char>(field.front());
    return std::string(field.substr(1, length < 128 ? std::min(length, maxLength) : 0));
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::transform(text.begin(), text.end(), result.begin(), Upper);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::transform(text.begin(), text.end(), result.begin(), Lower);
    return result;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Unsigned bytes put 128 and above after the letters, and lower case puts '_' (95) before
        // 'a' (97).
        if (const int difference = static_cast<unsigned char>(Lower(a[i])) - static_cast<unsigned char>(Lower(b[i])))
            return difference;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

// The result points into the caller's text and is good only as long as that text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // The separator must hold at least one character, or find would match at 0 and the loop would
    // not advance. "a,,b" gives three parts, an empty text one empty part.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // The address, not the content, tells the first part, so empty parts keep their
        // separators.
        if (&part != parts.data())
            text += separator;
        text += part;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // The new text is not searched again: "aaa" with "aa" to "b" gives "ba".
    return Join(Split(text, from), to);
}

}  // namespace qv
