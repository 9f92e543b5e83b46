// What the actions of one parse share.
#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "model/qvl/reader.h"
#include "model/qvl/token_stream.h"
#include "model/records/project.h"

namespace qv {

struct ReadState {
    ReadState(Project& target, std::string_view text, const QvlReadContext& readContext);
    ReadState(const ReadState&) = delete;

    // Adds a line to the error list.
    void Report(int messageId);
    void Report(unsigned line, int messageId, std::vector<std::string> arguments);
    int Limit(uint32_t code) const { return project.limits().Restriction(code); }

    // A free text in the ANSI code page. Like every text of Windows, it ends at a NUL.
    std::string Text(std::string_view oem) const;
    // A name as the records hold it. Defining one that is too long is reported.
    static std::string Name(std::string_view token);
    std::string NewName(std::string_view token, size_t limit = kMaxNameLength);

    Project& project;
    const QvlReadContext& context;
    QvlReadResult result;
    TokenStream tokens;
    bool importMode = true;  // Until the file names this shell as its own.
    // Only a damaged file brings options once variables have been made for the options before.
    bool optionsAfterVariables = false;
};

template <typename Integer>
Integer Saturated(long long value) {
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

}  // namespace qv
