// Splits the text of a project file into tokens.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/qvl/table/keyword_table.h"

namespace qv {

// Stands before the name of an inverse term: the "not" sign of the OEM character sets.
inline constexpr char kOemInverseMarker = '\xAA';

// A text value is cut to this length.
inline constexpr std::size_t kMaxRawText = 511;

struct Token {
    int kind;  // One of the grammar's TOKEN_ numbers, or the character itself for punctuation.
    unsigned line;
    std::string_view text;  // Points into the file's text.
};

// The last token is always TOKEN_YYEOF. A character that starts no token comes as TOKEN_UNEXPECTED.
std::vector<Token> QvlTokenize(std::string_view text, const KeywordTable& keywords);

// A number too large for its type gives the nearest value that fits.
long long IntegerValue(const Token& token);
double RealValue(const Token& token);

}  // namespace qv
