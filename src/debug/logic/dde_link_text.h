// The texts by which the user names a DDE link: on the clipboard, in the debug window's tips and in the link sheet.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// Each part fits the link sheet's edits and the project file.
constexpr std::size_t kMaxLinkPartLength = 260;

struct DdeLinkName {
    std::string server;
    std::string topic;
    std::string item;

    bool IsComplete() const { return !server.empty() && !topic.empty() && !item.empty(); }
    bool IsEmpty() const { return server.empty() && topic.empty() && item.empty(); }
    bool operator==(const DdeLinkName&) const = default;
};

// "=server|topic!item", as spreadsheets write a link in a cell.
std::string DdeLinkFormula(const DdeLinkName& link);

// Reads a copied formula; the '=' may be missing. Nothing when the text is not of that form or a part is too long.
std::optional<DdeLinkName> DdeParseLinkFormula(std::string_view text);

// Reads the clipboard format "Link": server, topic and item, each ended by a zero within the block. A topic that names
// a document and then a sheet in brackets is taken from the bracket on. Nothing when a part does not end within the
// block or is too long.
std::optional<DdeLinkName> DdeParseLinkFormat(std::span<const char> block);

enum class DdeLinkKind { Input, Output };

// A row of the link sheet: the name, a tab, and the link with its direction while it is active. `unlinked` stands in
// for a link that has no text at all.
std::string DdeLinkRowText(const std::string& name, const DdeLinkName& link, bool active, DdeLinkKind kind,
                           const std::string& unlinked);

}  // namespace qv
