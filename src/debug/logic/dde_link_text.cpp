#include "debug/logic/dde_link_text.h"

#include <algorithm>

namespace qv {
namespace {

bool FitsEdit(const DdeLinkName& link) {
    return std::max({link.server.size(), link.topic.size(), link.item.size()}) <= kMaxLinkPartLength;
}

// The next zero-terminated string of the block, which must end inside it.
std::optional<std::string> TakeString(std::span<const char>& block) {
    const auto end = std::ranges::find(block, '\0');
    if (end == block.end())
        return std::nullopt;
    std::string text(block.begin(), end);
    block = block.subspan(text.size() + 1);
    return text;
}

}  // namespace

std::string DdeLinkFormula(const DdeLinkName& link) {
    return "=" + link.server + "|" + link.topic + "!" + link.item;
}

std::optional<DdeLinkName> DdeParseLinkFormula(std::string_view text) {
    if (text.starts_with('='))
        text.remove_prefix(1);
    // A copied cell ends its line.
    while (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    const std::size_t bar = text.find('|');
    const std::size_t mark = text.find('!', bar == std::string_view::npos ? 0 : bar);
    if (bar == std::string_view::npos || mark == std::string_view::npos)
        return std::nullopt;
    DdeLinkName link{std::string(text.substr(0, bar)), std::string(text.substr(bar + 1, mark - bar - 1)),
                     std::string(text.substr(mark + 1))};
    if (!FitsEdit(link))
        return std::nullopt;
    return link;
}

std::optional<DdeLinkName> DdeParseLinkFormat(std::span<const char> block) {
    DdeLinkName link;
    for (std::string* part : {&link.server, &link.topic, &link.item}) {
        std::optional<std::string> text = TakeString(block);
        if (!text)
            return std::nullopt;
        *part = std::move(*text);
    }
    if (const std::size_t bracket = link.topic.find('['); bracket != std::string::npos)
        link.topic.erase(0, bracket);
    if (!FitsEdit(link))
        return std::nullopt;
    return link;
}

std::string DdeLinkRowText(const std::string& name, const DdeLinkName& link, bool active, DdeLinkKind kind,
                           const std::string& unlinked) {
    if (active)
        return name + (kind == DdeLinkKind::Input ? "\t<-- " : "\t--> ") + link.server + "|" + link.topic + "!" +
               link.item;
    if (!link.IsEmpty())
        return name + "\t" + link.server + "|" + link.topic + "!" + link.item;
    return name + "\t" + unlinked;
}

}  // namespace qv
