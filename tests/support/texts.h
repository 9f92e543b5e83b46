// What tests in every area ask of texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace qv {

using Texts = std::vector<std::string>;

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

inline size_t CountOf(const std::string& text, const std::string& part) {
    return Split(text, part).size() - 1;
}

// Whether every RTF group that opens also closes, escaped braces aside.
inline bool IsBalancedRtf(std::string_view rtf) {
    int depth = 0;
    for (size_t at = 0; at < rtf.size(); ++at) {
        if (rtf[at] == '\\')
            ++at;
        else if (rtf[at] == '{')
            ++depth;
        else if (rtf[at] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// Of records, or of pointers to them.
template <typename Records>
Texts NamesOf(const Records& records) {
    Texts names;
    for (const auto& record : records) {
        if constexpr (requires { record->name; })
            names.push_back(record->name);
        else
            names.push_back(record.name);
    }
    return names;
}

}  // namespace qv
