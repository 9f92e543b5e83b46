// LZARI compression: repeats within the last 4096 bytes become (length, distance) pairs, and literals, lengths and
// distances are arithmetically coded. A stream is the length and the CRC-32 of the original, four little-endian bytes
// each, and then the code.
#pragma once

#include <optional>

#include "base/bytes.h"

namespace qv {

Bytes LzariCompress(std::span<const uint8_t> original);
// Nullopt for a damaged stream.
std::optional<Bytes> LzariExpand(std::span<const uint8_t> stream);

}  // namespace qv
