#include "engine/online/logic/telegram.h"

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace qv {
namespace {

constexpr int kChecksumDigits = 2;

uint8_t Checksum(std::string_view values) {
    unsigned sum = 0;
    for (const char c : values)
        sum += static_cast<uint8_t>(c);
    return static_cast<uint8_t>(sum);
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

std::optional<double> ParseValue(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but no plus sign; a sign after the plus sign would pass as a second one.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return std::nullopt;
    }
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The significant digits that the shortest form of a double that reads back exactly may need.
constexpr int kMostDigits = 17;

// The values joined by the separator, each in the shortest form that reads back exactly, or with at most
// `precision` significant digits.
std::string JoinValues(std::span<const double> values, std::optional<int> precision) {
    std::string text;
    for (const double value : values) {
        if (!text.empty())
            text += kTelegramSeparator;
        char digits[32];
        const auto [end, error] =
            precision ? std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, *precision)
                      : std::to_chars(digits, digits + sizeof digits, value);
        text.append(digits, error == std::errc() ? end : digits);
    }
    return text;
}

}  // namespace

std::optional<std::vector<double>> ParseTelegramBody(std::string_view body) {
    const size_t mark = body.rfind(kTelegramChecksumMark);
    if (mark == std::string_view::npos || body.size() - mark - 1 != kChecksumDigits)
        return std::nullopt;
    const std::optional<int> high = HexDigit(body[mark + 1]);
    const std::optional<int> low = HexDigit(body[mark + 2]);
    const std::string_view values = body.substr(0, mark);
    if (!high || !low || Checksum(values) != *high * 16 + *low)
        return std::nullopt;

    std::vector<double> result;
    size_t begin = 0;
    while (true) {
        const size_t end = values.find(kTelegramSeparator, begin);
        const std::optional<double> value = ParseValue(values.substr(begin, end - begin));
        if (!value)
            return std::nullopt;
        result.push_back(*value);
        if (end == std::string_view::npos)
            return result;
        begin = end + 1;
    }
}

std::optional<std::string> FormatTelegram(std::span<const double> values) {
    // The checksum mark and its two digits count towards the length too.
    constexpr size_t kMaxValuesLength = kTelegramMaxLength - 1 - kChecksumDigits;
    std::string text = JoinValues(values, std::nullopt);
    // Many outputs give up digits rather than make a telegram that the device refuses.
    for (int precision = kMostDigits - 1; text.size() > kMaxValuesLength && precision > 0; --precision)
        text = JoinValues(values, precision);
    if (text.size() > kMaxValuesLength)
        return std::nullopt;
    constexpr char kHex[] = "0123456789ABCDEF";
    const uint8_t sum = Checksum(text);
    return kTelegramStart + text + kTelegramChecksumMark + kHex[sum >> 4] + kHex[sum & 15] + "\r\n";
}

void TelegramReader::Take(std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) {
        const char c = static_cast<char>(byte);
        if (c == kTelegramStart) {
            // A start inside a telegram means that the rest of the one before was lost.
            if (inTelegram_)
                ++refused_;
            inTelegram_ = true;
            tooLong_ = false;
            body_.clear();
        } else if (c == '\r' || c == '\n') {
            EndLine();
        } else if (inTelegram_ && !tooLong_) {
            if (body_.size() == kTelegramMaxLength) {
                tooLong_ = true;
                body_.clear();
            } else {
                body_ += c;
            }
        }
    }
}

void TelegramReader::EndLine() {
    if (!inTelegram_)
        return;
    inTelegram_ = false;
    std::optional<std::vector<double>> values = tooLong_ ? std::nullopt : ParseTelegramBody(body_);
    body_.clear();
    if (!values) {
        ++refused_;
        return;
    }
    if (telegrams_.size() == kTelegramQueueLimit) {
        telegrams_.pop_front();
        ++overrun_;
    }
    telegrams_.push_back(std::move(*values));
}

void TelegramReader::Clear() {
    telegrams_.clear();
    body_.clear();
    inTelegram_ = false;
    tooLong_ = false;
}

}  // namespace qv
