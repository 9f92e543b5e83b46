/*
 * Computes a SHA-256 digest in one call. The message is copied and padded to whole blocks, each
 * block is mixed into a state of eight words, and the state is written out as bytes. The whole
 * message must be in memory, as there is no way to add to it piece by piece.
 */
#include "engine/image/sha256.h"

#include <bit>
#include <vector>

namespace qv {
namespace {

using std::rotr;
using State = std::array<uint32_t, 8>;

constexpr size_t kBlockSize = 64;

// The fractions of the square roots and of the cube roots of the first primes.
constexpr State kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Updates the state in place and reads exactly 64 bytes from `block`.
void AddBlock(State& state, const uint8_t* block) {
    uint32_t w[64] = {};
    // Words are read with the high byte first on every platform: the bytes 1, 2, 3, 4 give
    // 0x01020304.
    for (size_t i = 0; i < kBlockSize; ++i)
        w[i / 4] = w[i / 4] << 8 | block[i];
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ w[i - 15] >> 3;
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ w[i - 2] >> 10;
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }

    State v = state;
    for (int i = 0; i < 64; ++i) {
        // The names are bound to a copy of v, so assigning v below does not disturb them.
        const auto [a, b, c, d, e, f, g, h] = v;
        const uint32_t t1 =
            h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        v = {t1 + t2, a, b, c, d + t1, e, f, g};
    }
    // The state from before the block is added to the result, which chains the blocks together.
    for (size_t i = 0; i < state.size(); ++i)
        state[i] += v[i];
}

}  // namespace

Sha256Digest Sha256(std::span<const uint8_t> message) {
    std::vector<uint8_t> padded(message.begin(), message.end());
    padded.push_back(0x80);
    // Leaves 8 bytes of the last block for the length. With the 0x80, 55 bytes become 56 and fit
    // one block; 56 become 57, take 63 zeros and need two.
    while (padded.size() % kBlockSize != kBlockSize - 8)
        padded.push_back(0);
    // The length is that of the message in bits, without padding, high byte first. It is widened
    // before the multiplication, which could overflow a 32-bit size_t.
    for (int shift = 56; shift >= 0; shift -= 8)
        padded.push_back(static_cast<uint8_t>(uint64_t{message.size()} * 8 >> shift));

    State state = kInitialState;
    for (size_t at = 0; at < padded.size(); at += kBlockSize)
        AddBlock(state, &padded[at]);

    Sha256Digest digest;
    // High byte first again: digest byte 5 is state[1] shifted right by 16.
    for (size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<uint8_t>(state[i / 4] >> (24 - i % 4 * 8));
    return digest;
}

}  // namespace qv
