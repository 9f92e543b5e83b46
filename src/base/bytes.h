// Little-endian fields, read and written one by one at any alignment.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qv {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reading past the end gives zeros and clears ok(), so a record is read whole and checked once.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint8_t U8() { return static_cast<uint8_t>(Unsigned(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    double F64() { return std::bit_cast<double>(Unsigned(8)); }
    std::span<const uint8_t> Take(size_t count);
    void Seek(size_t position);

    size_t position() const { return position_; }
    size_t remaining() const { return bytes_.size() - position_; }
    bool ok() const { return ok_; }

private:
    uint64_t Unsigned(size_t size);

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value) { Unsigned(value, 2); }
    void U32(uint32_t value) { Unsigned(value, 4); }
    void F64(double value) { Unsigned(std::bit_cast<uint64_t>(value), 8); }
    void Append(std::span<const uint8_t> bytes);
    // The text cut or filled with zeros to exactly `size` bytes.
    void Text(std::string_view text, size_t size);

    const Bytes& bytes() const { return bytes_; }

private:
    void Unsigned(uint64_t value, size_t size);

    Bytes bytes_;
};

}  // namespace qv
