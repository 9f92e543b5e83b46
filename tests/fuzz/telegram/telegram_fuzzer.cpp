#include <cstdint>
#include <cstdlib>

#include "engine/online/logic/telegram.h"

// Whatever the port delivers, the reader keeps within its limits, and every telegram it takes comes back the same
// when it is sent again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    TelegramReader reader;
    const size_t half = size / 2;
    reader.Take(std::span(data, half));
    reader.Take(std::span(data + half, size - half));
    if (reader.waiting() > kTelegramQueueLimit)
        std::abort();
    while (reader.hasTelegram()) {
        const std::vector<double> values = reader.Front();
        const std::string text = FormatTelegram(values);
        TelegramReader again;
        again.Take(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        if (again.waiting() != 1 || again.Front() != values)
            std::abort();
        reader.Drop();
    }
    return 0;
}
