// Whatever is read from a layout file must make a file that can be read again.
#include <cstdint>
#include <cstdlib>

#include "shell/app/logic/layout_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    const auto [verdict, layout] = LayoutParse({reinterpret_cast<const char*>(data), size});
    if (verdict == LayoutVerdict::Read && LayoutParse(LayoutFormat(layout)).verdict != LayoutVerdict::Read)
        std::abort();
    return 0;
}
