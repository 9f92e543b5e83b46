/*
 * Collects a generated file in one string, with helpers for formatted lines, templates and
 * comments. Comment text passes through GenCommentText, which drops it when the option is off,
 * while code and blank lines are written regardless. Every line is closed by EndLine, and column
 * relies on the line feed that it leaves.
 */
#include "engine/codegen/gen_text.h"

#include <cstdarg>
#include <limits>

#include "base/numbers.h"

namespace qv {
namespace {

struct CommentMarks {
    std::string_view prefix;
    std::string_view suffix;
    size_t frameWidth;
};

// By CommentStyle.
constexpr CommentMarks kCommentMarks[] = {
    {"/*", "*/", 77}, {";", "", 79}, {"%", "", 79}, {"      *", "", 79}, {"'", "", 79}, {"//", "", 79},
};

constexpr size_t kBlanksPerLevel = 2;

}  // namespace

void GenText::GenWriteFmt(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    text_ += FormatV(format, arguments);
    va_end(arguments);
}

// Text that already reaches the target is left alone, so a column can run over but is never cut.
void GenText::PadTo(size_t target) {
    if (column() < target)
        text_.append(target - column(), ' ');
}

// For "ab", CR, LF, "cde" the size is 7 and the line feed is at 3, which gives 7 - 3 - 1 = 3.
size_t GenText::column() const {
    const size_t lineEnd = text_.rfind('\n');
    return lineEnd == std::string::npos ? text_.size() : text_.size() - lineEnd - 1;
}

void GenText::GenWriteLine(int level, const char* format, ...) {
    text_.append(kBlanksPerLevel * level, ' ');
    va_list arguments;
    va_start(arguments, format);
    text_ += FormatV(format, arguments);
    va_end(arguments);
    EndLine();
}

void GenText::GenBlankLine(int count) {
    for (int i = 0; i < count; ++i)
        EndLine();
}

void GenText::Template(std::string_view lines) {
    // Cuts off the first and last character, the line breaks of the raw string; an empty view
    // would make substr throw.
    for (std::string& line : Split(lines.substr(1, lines.size() - 2), "\n")) {
        if (!withComments() && Trim(line).starts_with(kCommentMarks[style_].prefix))
            continue;
        // Fields are filled in one after the other in the order of their names, so a value that
        // contains a later field has that one replaced too.
        for (const auto& [field, value] : fields_)
            line = ReplaceAll(line, field, value);
        text_ += line;
        EndLine();
    }
}

void GenText::GenInclude(std::string_view name, char quote) {
    GenWriteLine(0, "#include %c%s%c", quote, std::string(name).c_str(), quote == '<' ? '>' : quote);
}

void GenText::GenDefine(std::string_view name) {
    GenWriteLine(0, "#define %s", std::string(name).c_str());
}

// Centres the text and fills up with dashes; a text that is too long is written whole. An empty
// line in C style gets 37 dashes, is extended to 73, and comes to 77 with both marks. In COBOL 65
// characters follow the prefix of 7, which ends the line at column 72.
void GenText::GenCommentLine(std::string_view text) {
    const CommentMarks& marks = kCommentMarks[style_];
    const size_t width = marks.frameWidth - marks.prefix.size();
    std::string line = text.empty() ? "" : " " + std::string(text) + " ";
    if (line.size() < width) {
        line.insert(0, (width - line.size()) / 2, '-');
        if (marks.prefix.size() + line.size() < width)
            line.resize(width - marks.prefix.size(), '-');
    }
    GenCommentText(line);
}

void GenText::FramedComment(std::string_view text) {
    GenCommentLine();
    GenCommentLine(text);
    GenCommentLine();
}

void GenText::GenCommentText(std::string_view text) {
    if (!withComments())
        return;
    text_.append(kCommentMarks[style_].prefix).append(text).append(kCommentMarks[style_].suffix);
    EndLine();
}

void GenText::GenFileHeader(std::string_view generator) {
    const GenBanner& banner = context_.banner;
    FramedComment(banner.product);
    GenCommentLine("Code Generator: " + std::string(generator));
    GenCommentLine("Code Generation Date: " + banner.date);
    GenCommentLine("Fuzzy Logic System: " + context_.projectName());
    GenCommentLine();
    for (const std::string& notice : banner.notices)
        GenCommentLine(notice);
    GenCommentLine();
    GenBlankLine();
}

// Six digits are tried first, so 0.1 stays "0.1", while a third grows to 0.3333333333333333. With
// 17 digits every finite double reads back unchanged, which bounds the loop.
std::string ExactNumber(double value) {
    std::string text = Format("%g", value);
    for (int digits = 7; digits <= std::numeric_limits<double>::max_digits10 && ParseReal(text) != value; ++digits)
        text = Format("%.*g", digits, value);
    return text;
}

}  // namespace qv
