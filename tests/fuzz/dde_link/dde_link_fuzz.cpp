// Whatever another program leaves on the clipboard, a link fits the sheet's edits, and reading the "Link" format stays
// within the block.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "debug/logic/dde_link_text.h"

namespace {

void CheckFits(const std::optional<qv::DdeLinkName>& link) {
    if (link && std::max({link->server.size(), link->topic.size(), link->item.size()}) > qv::kMaxLinkPartLength)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of its own size, so that the sanitizer sees any read beyond it.
    const std::unique_ptr<char[]> block(new char[size]);
    std::copy_n(reinterpret_cast<const char*>(data), size, block.get());
    CheckFits(qv::DdeParseLinkFormat(std::span(block.get(), size)));

    const std::optional<qv::DdeLinkName> formula = qv::DdeParseLinkFormula(std::string_view(block.get(), size));
    CheckFits(formula);
    if (formula && formula->server.find('|') == std::string::npos && formula->topic.find('!') == std::string::npos &&
        qv::DdeParseLinkFormula(qv::DdeLinkFormula(*formula)) != formula)
        std::abort();
    return 0;
}
