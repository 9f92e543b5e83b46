/*
 * Moves little-endian fields between byte sequences and values, where each read goes through Take,
 * the one place that checks the bounds and advances the position.
 */
#include "base/bytes.h"

namespace qv {

std::span<const uint8_t> ByteReader::Take(size_t count) {
    // A failed read leaves the position at the end, so later reads of one or more bytes fail as
    // well.
    if (count > remaining()) {
        ok_ = false;
        position_ = bytes_.size();
        return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

void ByteReader::Seek(size_t position) {
    position_ = 0;
    Take(position);
}

uint64_t ByteReader::Unsigned(size_t size) {
    uint64_t value = 0;
    int shift = 0;
    for (const uint64_t byte : Take(size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

void ByteWriter::Append(std::span<const uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Text(std::string_view text, size_t size) {
    const size_t end = bytes_.size() + size;
    Append(AsBytes(text));
    bytes_.resize(end);
}

void ByteWriter::Unsigned(uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i)
        bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace qv
