#pragma once

#include <cstdio>
#include <cstdlib>

#include "support/project_text.h"

namespace qv {

// Whatever was made of a damaged file must be saved as one that reads without a finding and without a loss.
inline void RequireReadsBack(const Project& project) {
    const std::string text = ProjectText(project);
    TestProject back;
    const QvlReadResult result = ReadProjectText(back.project, text);
    if (result.accepted && result.messages.empty() && back.user.shown.empty() &&
        back.project.variables().size() == project.variables().size() &&
        back.project.objects().size() == project.objects().size())
        return;
    std::fprintf(stderr, "%s\n", text.c_str());
    for (const QvlMessage& message : result.messages)
        std::fprintf(stderr, "line %u: message %d\n", message.line, message.id);
    std::abort();
}

}  // namespace qv
