// The lines of a project file, and the pieces that its blocks share.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "model/project/code_page.h"
#include "model/records/basic_types.h"

namespace qv {

class Project;

class QvlText {
public:
    explicit QvlText(TextConversion toOem) : toOem_(toOem) {}

    void Line(const char* format, ...) QV_PRINTF(2, 3);
    void Append(std::string_view text) { text_ += text; }

    // Writes nothing for an empty text.
    void QvlWriteCommentBlock(std::string_view text, const char* keyword, int indent);

    // A free text in the OEM code page, for a place where the reader takes everything up to `delimiter`.
    std::string Oem(std::string_view text, char delimiter = ';') const;

    std::string Take() { return std::move(text_); }

private:
    TextConversion toOem_;
    std::string text_;
};

// The text with a stand-in wherever it holds the delimiter, which is ';', '}' or ')'.
std::string Without(char delimiter, std::string_view text);

// "RED (r), GREEN (g), BLUE (b)"
std::string ColourText(Colour colour);

inline const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

void QvlWriteLvars(QvlText& out, const Project& project);
void QvlWriteObjects(QvlText& out, const Project& project);

}  // namespace qv
