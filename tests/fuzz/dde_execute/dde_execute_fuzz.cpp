// Whatever another program sends, a handler gets only as many arguments as it takes, and a value is a number.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "debug/logic/dde_text.h"

namespace {

template <std::size_t Count>
bool Takes(const qv::DdeArguments& arguments) {
    if (arguments.size() != Count)
        std::abort();
    return true;
}

constexpr qv::DdeCommand kCommands[] = {
    {"Exit", Takes<0>, 0, 0}, {"Open", Takes<1>, 1, 1}, {"Compile", Takes<2>, 2, 2}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qv::DdeExecute(text, kCommands);
    if (std::isnan(qv::DdeParseValue(text, ',').value_or(0)))
        std::abort();
    return 0;
}
