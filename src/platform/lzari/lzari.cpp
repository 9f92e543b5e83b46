#include "platform/lzari/lzari.h"

#include <algorithm>
#include <utility>

#include "platform/lzari/arithmetic_coder.h"

namespace qv {
namespace {

constexpr size_t kWindow = 4096;
constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 60;
// Symbols below this are literal bytes; the others are match lengths from kMinMatch up.
constexpr int kFirstLength = 256;

SymbolModel NewSymbolModel() {
    return SymbolModel(std::vector<uint32_t>(kFirstLength + kMaxMatch - kMinMatch + 1, 1));
}

// Fixed: near repeats are likelier than far ones.
SymbolModel DistanceModel() {
    std::vector<uint32_t> frequencies;
    for (uint32_t distance = 1; distance <= kWindow; ++distance)
        frequencies.push_back(10000 / (distance + 200));
    return SymbolModel(frequencies);
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

struct Match {
    size_t length = 0;
    size_t distance = 0;
};

// Chains each position to the previous one that begins with the same two bytes.
class MatchFinder {
public:
    explicit MatchFinder(std::span<const uint8_t> text) : text_(text), previous_(text.size(), kNone) {
        std::vector<size_t> latest(1 << 16, kNone);
        for (size_t i = 0; i + 1 < text.size(); ++i)
            previous_[i] = std::exchange(latest[text[i] << 8 | text[i + 1]], i);
    }

    Match LongestAt(size_t position) const {
        const auto wanted = text_.subspan(position, std::min(kMaxMatch, text_.size() - position));
        Match best;
        for (size_t i = previous_[position]; i != kNone && position - i <= kWindow && best.length < wanted.size();
             i = previous_[i]) {
            const size_t length = std::mismatch(wanted.begin(), wanted.end(), &text_[i]).first - wanted.begin();
            if (length > best.length)
                best = {length, position - i};
        }
        return best;
    }

private:
    static constexpr size_t kNone = SIZE_MAX;
    std::span<const uint8_t> text_;
    std::vector<size_t> previous_;
};

}  // namespace

Bytes LzariCompress(std::span<const uint8_t> original) {
    const MatchFinder finder(original);
    const SymbolModel distances = DistanceModel();
    SymbolModel symbols = NewSymbolModel();
    ArithmeticEncoder encoder;
    for (size_t position = 0; position < original.size();) {
        const Match match = finder.LongestAt(position);
        const bool repeat = match.length >= kMinMatch;
        const int symbol = repeat ? kFirstLength + static_cast<int>(match.length - kMinMatch) : original[position];
        encoder.Encode(symbols, symbol);
        symbols.Count(symbol);
        if (repeat)
            encoder.Encode(distances, static_cast<int>(match.distance - 1));
        position += repeat ? match.length : 1;
    }
    ByteWriter stream;
    stream.U32(static_cast<uint32_t>(original.size()));
    stream.U32(Crc32(original));
    stream.Append(encoder.Finish());
    return stream.bytes();
}

std::optional<Bytes> LzariExpand(std::span<const uint8_t> stream) {
    ByteReader reader(stream);
    const size_t size = reader.U32();
    const uint32_t crc = reader.U32();
    const SymbolModel distances = DistanceModel();
    SymbolModel symbols = NewSymbolModel();
    ArithmeticDecoder decoder(reader.Take(reader.remaining()));
    Bytes original;
    while (original.size() < size && !decoder.exhausted()) {
        const int symbol = decoder.Decode(symbols);
        symbols.Count(symbol);
        if (symbol < kFirstLength) {
            original.push_back(static_cast<uint8_t>(symbol));
            continue;
        }
        const size_t distance = decoder.Decode(distances) + 1;
        if (distance > original.size())
            return std::nullopt;
        for (size_t length = symbol - kFirstLength + kMinMatch; length > 0; --length)
            original.push_back(uint8_t{original[original.size() - distance]});
    }
    if (!reader.ok() || original.size() != size || Crc32(original) != crc)
        return std::nullopt;
    return original;
}

}  // namespace qv
