// The text of a generated file while it is being written. Lines end with CR LF.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "engine/codegen/gen_context.h"

namespace qv {

enum CommentStyle { COMSTYLE_C, COMSTYLE_ASM, COMSTYLE_MATLAB, COMSTYLE_COBOL, COMSTYLE_BASIC, COMSTYLE_CPP };

class GenText {
public:
    GenText(const GenContext& context, CommentStyle style) : context_(context), style_(style) {}

    // Continues the current line.
    void GenWriteFmt(const char* format, ...) QV_PRINTF(2, 3);
    void PadTo(size_t column);
    void EndLine() { text_ += "\r\n"; }
    size_t column() const;

    // Ends the current line with this text; a level is two blanks.
    void GenWriteLine(int level, const char* format, ...) QV_PRINTF(3, 4);
    void GenBlankLine(int count = 1);

    // The lines of a raw string that begins and ends with a line break, with each ${field} filled in. Lines that hold
    // only a comment are left out like any other comment.
    void Template(std::string_view lines);
    void SetField(const std::string& name, std::string value) { fields_["${" + name + "}"] = std::move(value); }

    void GenInclude(std::string_view name, char quote = '"');
    void GenDefine(std::string_view name);

    // Comments appear only with the COMMENTS option.
    bool withComments() const { return context_.options().comments != 0; }
    void GenCommentLine(std::string_view text = {});  // centred between dashes
    void FramedComment(std::string_view text);        // the same between two lines of dashes
    void GenCommentText(std::string_view text);       // right behind the comment mark

    // The banner and an empty line.
    void GenFileHeader(std::string_view generator);

    const GenContext& context() const { return context_; }
    std::string Take() { return std::move(text_); }

private:
    const GenContext& context_;
    CommentStyle style_;
    std::map<std::string, std::string> fields_;
    std::string text_;
};

// "%g", with more digits only where a compiler would read back another value.
std::string ExactNumber(double value);

}  // namespace qv
