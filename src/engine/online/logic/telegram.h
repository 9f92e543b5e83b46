// The telegrams of the serial link: a device sends the inputs of one cycle as one line of text and gets the outputs
// back the same way. docs/serial_telegrams.md describes them for whoever writes the device's side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

constexpr char kTelegramStart = '$';
constexpr char kTelegramSeparator = ';';
constexpr char kTelegramChecksumMark = '*';
// Between the start mark and the line end; a longer one is refused.
constexpr size_t kTelegramMaxLength = 250;
// Telegrams that wait for their cycle. When the PC falls further behind, the oldest go.
constexpr size_t kTelegramQueueLimit = 32;

// The values of one telegram's body (what stands between the start mark and the line end), or none when the body is
// not a telegram: no checksum, a wrong one, no value, or a value that is not a finite number.
std::optional<std::vector<double>> ParseTelegramBody(std::string_view body);

// The whole telegram of these values, start mark to CR LF. Each value has as many digits as it takes to read it back
// exactly, all have fewer when the telegram would pass kTelegramMaxLength otherwise, and none when even one digit
// each does not fit.
std::optional<std::string> FormatTelegram(std::span<const double> values);

// Gathers telegrams from the bytes as the port delivers them, in any pieces.
class TelegramReader {
public:
    void Take(std::span<const uint8_t> bytes);
    void Clear();

    bool hasTelegram() const { return !telegrams_.empty(); }
    size_t waiting() const { return telegrams_.size(); }
    // The oldest complete telegram, which stays until Drop.
    const std::vector<double>& Front() const { return telegrams_.front(); }
    void Drop() { telegrams_.pop_front(); }

    // Lines that began as a telegram and were not one, and telegrams lost because too many were waiting.
    int refused() const { return refused_; }
    int overrun() const { return overrun_; }

private:
    void EndLine();

    std::deque<std::vector<double>> telegrams_;
    std::string body_;
    bool inTelegram_ = false;
    bool tooLong_ = false;
    int refused_ = 0;
    int overrun_ = 0;
};

}  // namespace qv
