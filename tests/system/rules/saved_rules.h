// Reading the rules back from a saved project file.
#pragma once

#include <string>

#include "support/texts.h"

namespace qv::test {

// The rules of the project text's first rule block, one line each, with the layout's line breaks and runs of blanks
// squeezed: "IF A = low AND B = low THEN Z = small WITH 0.500".
inline Texts RulesInProjectText(const std::string& text) {
    const size_t start = text.find("RULES {");
    Texts rules;
    for (size_t at = text.find("IF", start); at != std::string::npos && at < text.find('}', start);
         at = text.find("IF", at + 1)) {
        const size_t end = text.find(';', at);
        std::string squeezed;
        for (const char c : text.substr(at, end - at))
            if (c != '\n' && c != '\r' && !(c == ' ' && !squeezed.empty() && squeezed.back() == ' '))
                squeezed += c;
        rules.push_back(squeezed);
        at = end;
    }
    return rules;
}

}  // namespace qv::test
