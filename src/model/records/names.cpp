/*
 * Orders names, checks them and finds free ones. Comparison goes character by character through
 * SortKey, then by length, and falls back on case only for names that are otherwise equal.
 */
#include "model/records/names.h"

#include <algorithm>

#include "base/text.h"
#include "model/records/prompter.h"
#include "resources/ids/records.h"

namespace qv {
namespace {

// Adds an offset per class: '_' is 0x5F, '7' becomes 0x137, and both 'b' and 'B' become 0x262.
int SortKey(char c) {
    constexpr int kDigits = 0x100;
    constexpr int kLetters = 0x200;
    if (IsLetter(c))
        return kLetters + (c | ('a' - 'A'));
    return (IsDigit(c) ? kDigits : 0) + static_cast<unsigned char>(c);
}

}  // namespace

int CompareNames(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (const int difference = SortKey(a[i]) - SortKey(b[i]))
            return difference;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return b.compare(a);  // the lower-case letters have the higher codes
}

bool CheckIdentifier(std::string_view name, Prompter* prompter) {
    const bool valid = UtIsIdentifier(name, kMaxNameLength);
    if (!valid && prompter)
        prompter->Warn(IDS_NOT_AN_IDENTIFIER, {name, kMaxNameLength});
    return valid;
}

std::string FreeNumberedName(std::string_view stem, size_t firstNumber,
                             const std::function<bool(const std::string&)>& isTaken, size_t maxLength) {
    // Ends only when isTaken returns false. With maxLength 8, "variable" and 10 make "variab10";
    // maxLength must not be below the number of digits.
    for (size_t number = firstNumber;; ++number) {
        const std::string digits = std::to_string(number);
        if (std::string name = std::string(stem.substr(0, maxLength - digits.size())) + digits; !isTaken(name))
            return name;
    }
}

}  // namespace qv
