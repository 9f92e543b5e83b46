#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "engine/online/logic/telegram.h"

namespace {

// The body's values in their shortest exact form, with the checksum mark and its digits.
size_t ExactLength(const std::vector<double>& values) {
    size_t length = values.size() - 1 + 3;
    for (const double value : values) {
        char digits[32];
        length += static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    }
    return length;
}

}  // namespace

// Whatever the port delivers, the reader keeps within its limits, and every telegram it takes can be sent again and
// read back: exactly when every digit has room, and at all while one digit each has room.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    // "-1e+300" and a separator.
    constexpr size_t kOneDigitValues = (kTelegramMaxLength - 3 + 1) / 8;
    TelegramReader reader;
    const size_t half = size / 2;
    reader.Take(std::span(data, half));
    reader.Take(std::span(data + half, size - half));
    if (reader.waiting() > kTelegramQueueLimit)
        std::abort();
    while (reader.hasTelegram()) {
        const std::vector<double> values = reader.Front();
        const std::optional<std::string> text = FormatTelegram(values);
        if (!text) {
            if (values.size() <= kOneDigitValues)
                std::abort();
        } else {
            TelegramReader again;
            again.Take(std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
            if (again.waiting() != 1 || again.Front().size() != values.size())
                std::abort();
            if (ExactLength(values) <= kTelegramMaxLength && again.Front() != values)
                std::abort();
        }
        reader.Drop();
    }
    return 0;
}
