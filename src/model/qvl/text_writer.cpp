/*
 * Collects the text of a project file line by line, and swaps characters in free texts that would
 * end them early for the reader.
 */
#include "model/qvl/text_writer.h"

#include <algorithm>
#include <cstdarg>

namespace qv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void QvlText::Line(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    text_ += FormatV(format, arguments);
    va_end(arguments);
    text_ += kLineEnd;
}

void QvlText::QvlWriteCommentBlock(std::string_view text, const char* keyword, int indent) {
    if (text.empty())
        return;
    // One final line end is dropped, so "a\r\n" gives one PAR line and not an empty second one.
    if (text.ends_with(kLineEnd))
        text.remove_suffix(kLineEnd.size());

    Line("%*s%s {", indent - 2, "", keyword);
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(kLineEnd, start), text.size());
        Line("%*sPAR {%s}", indent, "", Oem(text.substr(start, end - start), '}').c_str());
        start = end + kLineEnd.size();
    }
    Line("%*s}", indent - 2, "");
}

std::string QvlText::Oem(std::string_view text, char delimiter) const {
    // The swap follows the conversion, so a delimiter that the conversion yields is caught as
    // well.
    return Without(delimiter, toOem_(text));
}

std::string Without(char delimiter, std::string_view text) {
    std::string result(text);
    std::ranges::replace(result, delimiter, delimiter == ';' ? ',' : delimiter == '}' ? ')' : ']');
    return result;
}

std::string ColourText(Colour colour) {
    // Red is the lowest byte: 0x0000FF gives RED (255), GREEN (0), BLUE (0).
    return Format("RED (%u), GREEN (%u), BLUE (%u)", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

}  // namespace qv
