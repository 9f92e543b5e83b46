/*
 * Checks that compressed data expands to the same bytes, that repetitive text shrinks well and
 * that a damaged stream is refused instead of giving wrong data.
 */
#include "platform/lzari/lzari.h"

#include <gtest/gtest.h>

#include <random>

#include "base/text.h"

namespace qv {
namespace {

Bytes RuleText() {
    std::string text;
    for (int i = 0; i < 4000; ++i)
        text += Format("IF speed = term%d THEN power = term%d WITH 0.%03d;\r\n", i % 7, i % 5, i * 37 % 1000);
    return {text.begin(), text.end()};
}

Bytes Noise(size_t size) {
    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(1);
    Bytes bytes(size);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random());
    return bytes;
}

TEST(Lzari, RestoresExactly) {
    // Covers no bytes, a single one, one long run, repetitive text and noise that hardly
    // compresses.
    for (const Bytes& original : {Bytes{}, Bytes{42}, Bytes(100000, 0), RuleText(), Noise(70000)})
        EXPECT_EQ(LzariExpand(LzariCompress(original)), original) << original.size() << " bytes";
}

TEST(Lzari, ShrinksText) {
    EXPECT_LT(LzariCompress(RuleText()).size(), RuleText().size() / 5);
}

TEST(Lzari, RefusesDamagedStreams) {
    Bytes text = RuleText();
    // The loop expands the stream twice for each of its bytes, so a short text keeps the test
    // quick.
    text.resize(1500);
    const Bytes stream = LzariCompress(text);
    // The last two bytes may be padding, whose loss changes nothing.
    for (size_t i = 0; i + 2 < stream.size(); ++i) {
        Bytes flipped = stream;
        // Flipping two fixed bits changes the byte whatever its value.
        flipped[i] ^= 0x90;
        EXPECT_EQ(LzariExpand(flipped), std::nullopt) << "byte " << i << " changed";
        EXPECT_EQ(LzariExpand(std::span(stream).first(i)), std::nullopt) << "cut to " << i;
    }
}

}  // namespace
}  // namespace qv
