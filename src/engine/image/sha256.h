#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qv {

using Sha256Digest = std::array<uint8_t, 32>;

// As FIPS 180-4 defines it.
Sha256Digest Sha256(std::span<const uint8_t> message);

}  // namespace qv
