#include <cstdlib>

#include "platform/lzari/lzari.h"

// The input serves twice: as a stream that is probably damaged, and as a file that must come back exactly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const qv::Bytes input(data, data + size);
    qv::LzariExpand(input);
    if (qv::LzariExpand(qv::LzariCompress(input)) != input)
        std::abort();
    return 0;
}
