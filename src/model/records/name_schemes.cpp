/*
 * Maps a term count to the string ids of its naming schemes, and a scheme's text to a list of
 * names. The caller loads the text itself and passes it in; numbered names fill whatever the text
 * leaves open.
 */
#include "model/records/name_schemes.h"

#include <algorithm>
#include <numeric>

#include "resources/ids/name_schemes.h"

namespace qv {
namespace {

struct SchemeRange {
    int termCount;
    int first;
    int last;
};

// Each row is expanded to every id from first to last, so the ids of one term count must be
// consecutive.
constexpr SchemeRange kSchemeRanges[] = {
    {2, IDS_SCHEME2_LOW_HIGH, IDS_SCHEME2_CLOSED_OPEN}, {3, IDS_SCHEME3_LOW_HIGH, IDS_SCHEME3_SLOW_FAST},
    {4, IDS_SCHEME4_LOW_HIGH, IDS_SCHEME4_NEAR_FAR},    {5, IDS_SCHEME5_LOW_HIGH, IDS_SCHEME5_SHORT},
    {6, IDS_SCHEME6_LOW_HIGH, IDS_SCHEME6_SIGNED},      {7, IDS_SCHEME7_LOW_HIGH, IDS_SCHEME7_SHORT},
};

std::vector<std::string> SplitNames(std::string_view text) {
    constexpr std::string_view kSeparators = ", ";
    std::vector<std::string> names;
    for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        // The last name has no separator after it; min turns npos into the end of the text.
        const size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
        names.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return names;
}

}  // namespace

std::vector<int> NameSchemesFor(int termCount) {
    for (const SchemeRange& range : kSchemeRanges) {
        if (range.termCount != termCount)
            continue;
        std::vector<int> schemes(static_cast<size_t>(range.last - range.first + 1));
        std::iota(schemes.begin(), schemes.end(), range.first);
        return schemes;
    }
    return {IDS_SCHEME_GENERIC};
}

bool IsGenericNameScheme(int scheme) {
    return scheme < IDS_SCHEME2_LOW_HIGH || scheme >= IDS_SCHEME_GENERIC;
}

// "low, high" gives low, high, term3, term4 for a count of 4 and just low for 1. A negative count
// gives an empty list.
std::vector<std::string> NameSchemeTerms(int scheme, std::string_view text, int termCount) {
    const auto count = static_cast<size_t>(std::max(termCount, 0));
    std::vector<std::string> names;
    if (!IsGenericNameScheme(scheme))
        names = SplitNames(text);
    while (names.size() < count)
        names.push_back("term" + std::to_string(names.size() + 1));
    names.resize(count);
    return names;
}

}  // namespace qv
