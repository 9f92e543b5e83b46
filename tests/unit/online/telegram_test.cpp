#include <gtest/gtest.h>

#include "engine/online/logic/telegram.h"

namespace qv {
namespace {

using Values = std::vector<double>;

TelegramReader Read(std::string_view text) {
    TelegramReader reader;
    reader.Take(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return reader;
}

// Checksums added up by hand: '2' + '5' = 0x32 + 0x35 = 0x67.
TEST(Telegram, FormatsValuesWithTheirChecksum) {
    EXPECT_EQ(FormatTelegram(Values{25}), "$25*67\r\n");
    EXPECT_EQ(FormatTelegram(Values{1.5, -2}), "$1.5;-2*2E\r\n");
    for (const double value : {0.1, 1e-300, -123456.789, 35.0000001}) {
        const std::string text = FormatTelegram(Values{value}).value();
        EXPECT_EQ(ParseTelegramBody(std::string_view(text).substr(1, text.size() - 3)), Values{value}) << text;
    }
}

// The device reads at most kTelegramMaxLength characters after the start mark, so many outputs must give up digits,
// and too many for one digit each make no telegram at all.
TEST(Telegram, KeepsAnOutputTelegramWithinWhatTheDeviceReads) {
    const struct {
        Values values;
        double tolerance;  // relative
    } cases[] = {
        {Values(14, 1.0 / 3), 1e-13},        // 18 characters each, 265 in all: 14 digits each fit
        {Values(20, -2e-301 / 3), 1e-3},     // 22 characters each: 4 digits fit
        {Values(31, -1.2345e-300), 0.5},     // one digit each still fits
        {{1e300, 0.1, -7, 123456789.5}, 0},  // short enough as they stand
    };
    for (const auto& [values, tolerance] : cases) {
        const std::optional<std::string> text = FormatTelegram(values);
        ASSERT_TRUE(text);
        const TelegramReader reader = Read(*text);
        ASSERT_EQ(reader.waiting(), 1u) << *text;
        ASSERT_EQ(reader.Front().size(), values.size());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(reader.Front()[i], values[i], std::abs(values[i]) * tolerance) << *text;
    }
    EXPECT_FALSE(FormatTelegram(Values(32, -1.2345e-300)));
}

TEST(Telegram, GathersTelegramsFromPiecesAndNoise) {
    TelegramReader reader;
    for (const std::string_view piece : {"noise\r\n$2", "5*6", "7\r", "\n  $ 1.5 ;-2 *8e\n", "$+4e1*"}) {
        reader.Take(std::span(reinterpret_cast<const uint8_t*>(piece.data()), piece.size()));
    }
    ASSERT_EQ(reader.waiting(), 2u);
    EXPECT_EQ(reader.Front(), Values{25});
    reader.Drop();
    EXPECT_EQ(reader.Front(), (Values{1.5, -2}));
    EXPECT_EQ(reader.refused(), 0);
    // The last one has no line end yet.
    reader.Take(std::span(reinterpret_cast<const uint8_t*>("F5\r\n"), 4));
    reader.Drop();
    EXPECT_EQ(reader.Front(), Values{40});
}

// Every bad line is refused alone: the telegram after it arrives.
TEST(Telegram, RefusesBadLinesAndGoesOn) {
    const std::string tooLong = "$" + std::string(kTelegramMaxLength + 1, '1') + "*00\r\n";
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"wrong checksum", "$25*68\r\n"},
        {"no checksum", "$25\r\n"},
        {"one checksum digit", "$25*6\r\n"},
        {"not a hex digit", "$25*6G\r\n"},
        {"not a number", "$2x5*DF\r\n"},
        {"two signs", "$+-5*8D\r\n"},
        {"not finite", "$nan*3D\r\n"},
        {"empty value", "$;*3B\r\n"},
        {"no value", "$*00\r\n"},
        {"cut short by the next start", "$25;3"},
        {"too long", tooLong},
    };
    for (const auto& bad : cases) {
        const TelegramReader reader = Read(bad.text + "$35*68\r\n");
        EXPECT_EQ(reader.refused(), 1) << bad.why;
        ASSERT_EQ(reader.waiting(), 1u) << bad.why;
        EXPECT_EQ(reader.Front(), Values{35}) << bad.why;
    }
}

TEST(Telegram, KeepsTheNewestWhenTooManyWait) {
    std::string text;
    for (size_t n = 0; n <= kTelegramQueueLimit; ++n)
        text += FormatTelegram(Values{static_cast<double>(n)}).value();
    const TelegramReader reader = Read(text);
    EXPECT_EQ(reader.waiting(), kTelegramQueueLimit);
    EXPECT_EQ(reader.overrun(), 1);
    EXPECT_EQ(reader.Front(), Values{1});
}

}  // namespace
}  // namespace qv
