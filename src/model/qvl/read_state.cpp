/*
 * Sets up what the actions of one parse work on: the tokens of the text, the list of messages by
 * line, and the conversion of raw tokens into texts and names.
 */
#include "model/qvl/read_state.h"

#include "resources/ids/project_file.h"

namespace qv {
namespace {

std::string CutName(std::string_view token, size_t limit) {
    std::string name(token.substr(0, limit));
    if (name.starts_with(kOemInverseMarker))
        name[0] = kInverseMarker;
    return name;
}

}  // namespace

// The callback captures this, so the object must stay where it was built. Characters that are no
// token are reported while reading goes on, not here.
ReadState::ReadState(Project& target, std::string_view text, const QvlReadContext& readContext)
    : project(target), context(readContext), tokens(QvlTokenize(text, context.keywords), [this](unsigned line) {
          result.messages.push_back({line, IDS_QVL_UNEXPECTED_CHARACTER});
      }) {}

void ReadState::Report(int messageId) {
    result.messages.push_back({tokens.line(), messageId});
}

void ReadState::Report(unsigned line, int messageId, std::vector<std::string> arguments) {
    result.messages.push_back({line, messageId, std::move(arguments)});
}

std::string ReadState::Text(std::string_view oem) const {
    return context.fromOem(oem.substr(0, oem.find('\0')));
}

std::string ReadState::Name(std::string_view token) {
    return CutName(token, kMaxNameLength);
}

std::string ReadState::NewName(std::string_view token, size_t limit) {
    // The marker is for inverse terms alone, and those are not defined by name.
    const bool marked = token.starts_with(kOemInverseMarker);
    if (marked || token.size() > limit)
        Report(IDS_QVL_NAME_CUT);
    // The marker does not count towards what is kept: with a limit of 3, the marker and "abcd"
    // give "abc".
    return std::string(token.substr(marked ? 1 : 0, limit));
}

}  // namespace qv
