#include <gtest/gtest.h>

#include "debug/logic/dde_link_text.h"

namespace qv {
namespace {

std::optional<DdeLinkName> FromFormat(std::string_view bytes) {
    return DdeParseLinkFormat(std::span(bytes.data(), bytes.size()));
}

TEST(DdeLinkTextTest, FormulasGiveServerTopicAndItem) {
    const std::pair<std::string, std::optional<DdeLinkName>> cases[] = {
        {"=Sheet|Book1!R1C1", DdeLinkName{"Sheet", "Book1", "R1C1"}},
        {"Sheet|Book1!R1C1\r\n", DdeLinkName{"Sheet", "Book1", "R1C1"}},
        // The item may hold the separators itself; the topic ends at the first '!' after the bar.
        {"=S|T!a|b!c", DdeLinkName{"S", "T", "a|b!c"}},
        {"=S!x|T!i", DdeLinkName{"S!x", "T", "i"}},
        {"=|!", DdeLinkName{}},
        {"=S|T", std::nullopt},
        {"=S!T|i", std::nullopt},
        {"plain text", std::nullopt},
        {"", std::nullopt},
        {"=S|" + std::string(kMaxLinkPartLength, 't') + "!i", DdeLinkName{"S", std::string(260, 't'), "i"}},
        {"=S|" + std::string(kMaxLinkPartLength + 1, 't') + "!i", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DdeParseLinkFormula(text), expected) << text;

    const DdeLinkName link{"Sheet", "Book1", "R1C1"};
    EXPECT_EQ(DdeParseLinkFormula(DdeLinkFormula(link)), link);
}

TEST(DdeLinkTextTest, TheLinkFormatKeepsItsStringsWithinTheBlock) {
    using namespace std::literals;
    EXPECT_EQ(FromFormat("Sheet\0C:\\Data\\[Book1.xls]Sheet1\0R1C1\0\0"sv),
              (DdeLinkName{"Sheet", "[Book1.xls]Sheet1", "R1C1"}));
    EXPECT_EQ(FromFormat("Sheet\0Book1\0\0"sv), (DdeLinkName{"Sheet", "Book1", ""}));
    // An item that runs to the end of the block, or strings missing, must not be read past it.
    EXPECT_EQ(FromFormat("Sheet\0Book1\0R1C1"sv), std::nullopt);
    EXPECT_EQ(FromFormat("Sheet\0Book1"sv), std::nullopt);
    EXPECT_EQ(FromFormat(""sv), std::nullopt);

    const std::string longItem = "S\0T\0"s + std::string(kMaxLinkPartLength + 1, 'i') + '\0';
    EXPECT_EQ(FromFormat(longItem), std::nullopt);
    // A long path is fine as long as what is kept of the topic fits.
    const std::string longPath = "S\0"s + std::string(400, 'p') + "[B]S1\0i\0"s;
    EXPECT_EQ(FromFormat(longPath), (DdeLinkName{"S", "[B]S1", "i"}));
}

TEST(DdeLinkTextTest, RowsShowTheDirectionOfActiveLinksOnly) {
    const DdeLinkName link{"S", "T", "i"};
    EXPECT_EQ(DdeLinkRowText("Level", link, true, DdeLinkKind::Input, "-"), "Level\t<-- S|T!i");
    EXPECT_EQ(DdeLinkRowText("Alpha", link, true, DdeLinkKind::Output, "-"), "Alpha\t--> S|T!i");
    EXPECT_EQ(DdeLinkRowText("Alpha", link, false, DdeLinkKind::Output, "-"), "Alpha\tS|T!i");
    EXPECT_EQ(DdeLinkRowText("Mood.low", {"", "T", ""}, false, DdeLinkKind::Input, "-"), "Mood.low\t|T!");
    EXPECT_EQ(DdeLinkRowText("Mood.low", {}, false, DdeLinkKind::Input, "(none)"), "Mood.low\t(none)");
}

}  // namespace
}  // namespace qv
