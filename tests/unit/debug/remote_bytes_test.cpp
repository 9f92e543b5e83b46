/*
 * Checks the byte layouts of the remote link both ways: received records are read into values or
 * refused, and replies are built and compared byte for byte. Record() and WithDouble() build the
 * input, and several refusals come from a good record cut or lengthened by one byte. Words are
 * stored low byte first, and a count inside a record is believed only if the received bytes can
 * hold it. Readers other than RcuReadFileState give an optional, which some checks dereference at
 * once because the record is a good one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "debug/logic/remote_bytes.h"

namespace qv {
namespace {

// Each int is narrowed to one byte. A size other than 0 then sets the final length, padding with
// zeros or cutting: Record({1, 0}, 20) is 1 followed by 19 zeros.
Bytes Record(std::initializer_list<int> bytes, std::size_t size = 0) {
    Bytes record;
    for (const int byte : bytes)
        record.push_back(static_cast<std::uint8_t>(byte));
    if (size)
        record.resize(size);
    return record;
}

// Appends the double as it lies in memory, so the expected bytes follow the byte order of the
// machine that runs the test.
Bytes WithDouble(Bytes record, double value) {
    std::uint8_t bytes[8];
    std::memcpy(bytes, &value, 8);
    record.insert(record.end(), bytes, bytes + 8);
    return record;
}

TEST(RemoteBytesTest, FileStateRecordsAreTakenByTheirSize) {
    Bytes named = Record({1, 0}, 20);
    for (const char c : std::string("C:\\A.QVL"))
        named.push_back(static_cast<std::uint8_t>(c));
    named.push_back(0);
    Bytes unterminated = named;
    unterminated.pop_back();
    Bytes longest = Record({1, 0}, 20);
    longest.resize(20 + kRcuMaxPathLength, 'x');
    longest.push_back(0);
    Bytes tooLong = longest;
    // One more x at the start of the path, after the 20 header bytes, makes it a character too
    // long while the final zero stays in place.
    tooLong.insert(tooLong.begin() + 20, 'x');

    struct Case {
        Bytes record;
        bool accepted;
        std::optional<std::string> path;  // the record passed on
    };
    // 20 bytes are too few even for an empty path, which still needs its zero at offset 20.
    // Operation 1 is refused with an empty path, while operation 0 is accepted with one.
    const Case cases[] = {
        {Record({0, 0}, 19), false, {}},
        {Record({0, 0}, 20), false, {}},
        {Record({0, 0}, 21), true, ""},
        {Record({1, 0}, 21), false, {}},
        {Record({0, 0}, 30), true, {}},  // other operations with a path are ignored
        {named, true, "C:\\A.QVL"},
        {unterminated, false, {}},
        {longest, true, std::string(kRcuMaxPathLength, 'x')},
        {tooLong, false, {}},
    };
    for (const Case& c : cases) {
        const RcuFileStateVerdict verdict = RcuReadFileState(c.record);
        EXPECT_EQ(verdict.accepted, c.accepted) << c.record.size();
        EXPECT_EQ(verdict.record.has_value(), c.path.has_value()) << c.record.size();
        if (verdict.record && c.path) {
            EXPECT_EQ(verdict.record->path, *c.path);
        }
    }
}

TEST(RemoteBytesTest, CountsMustFitTheReceivedSize) {
    Bytes oneValue = WithDouble(Record({1, 0, 7, 0}), 2.5);
    // Engine index 3, two slots of two bytes, and the degrees from offset 136 on. Between offsets
    // 4 and 136 there is room for 66 slots, so a count of 67 is refused although all 67 degrees
    // are present.
    Bytes fuzzy = WithDouble(WithDouble(Record({3, 0, 2, 0, 5, 9, 1, 9}, 136), 0.25), 0.75);
    Bytes fuzzyTooMany = Record({3, 0, 67, 0}, 136 + 8 * 67);

    EXPECT_EQ(RcuReadSetCrispValues(Record({0, 0}))->size(), 0u);
    ASSERT_TRUE(RcuReadSetCrispValues(oneValue));
    EXPECT_EQ(RcuReadSetCrispValues(oneValue)->at(0).engineIndex, 7);
    EXPECT_EQ(RcuReadSetCrispValues(oneValue)->at(0).value, 2.5);
    oneValue.pop_back();
    EXPECT_FALSE(RcuReadSetCrispValues(oneValue));
    EXPECT_FALSE(RcuReadSetCrispValues(Record({0})));
    EXPECT_FALSE(RcuReadSetCrispValues(Record({0xff, 0xff, 1, 0})));

    EXPECT_EQ(RcuReadGetCrispValues(Record({2, 0, 4, 0, 5, 0})), (std::vector<std::uint16_t>{4, 5}));
    // Unlike the record that sets values, this one is refused when its count is 0.
    for (const Bytes& refused : {Record({0, 0}), Record({2, 0, 4, 0, 5}), Record({})})
        EXPECT_FALSE(RcuReadGetCrispValues(refused)) << refused.size();

    ASSERT_TRUE(RcuReadSetFuzzyValues(fuzzy));
    EXPECT_EQ(RcuReadSetFuzzyValues(fuzzy)->engineIndex, 3);
    EXPECT_EQ(RcuReadSetFuzzyValues(fuzzy)->values[0].term, 5);  // the slot's low byte
    EXPECT_EQ(RcuReadSetFuzzyValues(fuzzy)->values[1].term, 1);
    EXPECT_EQ(RcuReadSetFuzzyValues(fuzzy)->values[1].degree, 0.75);
    fuzzy.pop_back();
    EXPECT_FALSE(RcuReadSetFuzzyValues(fuzzy));
    EXPECT_FALSE(RcuReadSetFuzzyValues(fuzzyTooMany));
    EXPECT_FALSE(RcuReadSetFuzzyValues(Record({3, 0, 0, 0}, 135)));

    EXPECT_EQ(RcuReadTelegram(Record({2, 9, 'a', 'b'}))->bytes, Record({'a', 'b'}));
    EXPECT_EQ(RcuReadTelegram(Record({2, 9, 'a', 'b'}))->status, 9);
    EXPECT_FALSE(RcuReadTelegram(Record({3, 9, 'a', 'b'})));
    EXPECT_FALSE(RcuReadTelegram(Record({0})));

    // The length 3 covers the bytes a, 0 and b, but the text ends at the first zero.
    EXPECT_EQ(RcuReadCommand(Record({1, 0, 3, 0, 'a', 0, 'b'}))->text, "a");
    EXPECT_EQ(RcuReadCommand(Record({2, 0, 0, 0}))->text, "");
    EXPECT_FALSE(RcuReadCommand(Record({1, 0, 4, 0, 'a', 'b', 'c'})));
    EXPECT_FALSE(RcuReadCommand(Record({1, 0, 0xff, 0xff, 'a'})));

    EXPECT_EQ(RcuReadVariableName(Record({'L', 'v', 0})), "Lv");
    for (const Bytes& refused : {Record({'L', 'v'}), Record({0, 'x'}), Record({})})
        EXPECT_FALSE(RcuReadVariableName(refused)) << refused.size();
    EXPECT_FALSE(RcuReadState(Record({4, 0}, 19)));
    EXPECT_EQ(RcuReadState(Record({1, 0, 100, 0, 0, 0, 3, 0, 0xfe, 0xff}, 20))->left, -2);
    EXPECT_FALSE(RcuReadWord(Record({1})));
}

TEST(RemoteBytesTest, RepliesHoldNoAddresses) {
    const Bytes interface = RcuInterfaceReplyBytes({'o', 'M', 0x102, "a_name_of_twenty_chars"});
    ASSERT_EQ(interface.size(), kRcuInterfaceReplySize);
    EXPECT_EQ(Bytes(interface.begin(), interface.begin() + 11), Record({1, 0, 'o', 0, 2, 1, 0, 0, 0, 0, 'M'}));
    // The name starts at offset 50 and is cut to 16 characters; comparing it as a C string relies
    // on a zero after them.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&interface[50])), "a_name_of_twenty");
    EXPECT_EQ(interface.back(), 0);

    const Bytes state = RcuStateReplyBytes({1, 4, 100, -1, 2, 3, 4, 5, "C:\\P.QVL"});
    EXPECT_EQ(state, [] {
        Bytes expected = Record({1, 0, 0, 0, 0, 0, 4, 0, 0, 0, 100, 0, 0xff, 0xff, 2, 0, 3, 0, 4, 0, 5, 0});
        for (const char c : std::string("C:\\P.QVL"))
            expected.push_back(static_cast<std::uint8_t>(c));
        expected.push_back(0);
        return expected;
    }());

    const RcuTermDegree terms[] = {{"low", 0.5}, {"high", 1}};
    const Bytes fuzzy = RcuFuzzyInterfaceReply(1, terms);
    ASSERT_EQ(fuzzy.size(), kRcuFuzzyReplySize);
    EXPECT_EQ(Bytes(fuzzy.begin(), fuzzy.begin() + 10), Record({1, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    // A term takes 32 bytes after a header of 10: the name from offset 0, the number at 18,
    // counted from 0, and the degree at 24. The second term therefore starts at 42.
    Bytes secondTerm = Record({'h', 'i', 'g', 'h'}, 24);
    secondTerm[18] = 1;  // its number
    secondTerm = WithDouble(secondTerm, 1);
    EXPECT_EQ(Bytes(fuzzy.begin() + 10 + 32, fuzzy.begin() + 10 + 64), secondTerm);

    const RcuCrispReading readings[] = {{1.5, true}, {0, false}};
    // All values come first, then one flag byte per reading: 2 + 2 * 8 + 2 = 20 bytes.
    Bytes crisp = WithDouble(WithDouble(Record({0, 0}), 1.5), 0);
    crisp.push_back(1);
    crisp.push_back(0);
    EXPECT_EQ(RcuCrispValuesReply(false, readings), crisp);

    EXPECT_EQ(PartnerNoticeRecord(6, ""), Record({6, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(PartnerNoticeRecord(1, "C:\\A"), Record({1, 0, 5, 0, 'C', ':', '\\', 'A', 0}));
    EXPECT_EQ(PartnerPokeBlock(Record({9})), Record({0, 0x20, 0, 0, 9}));
    EXPECT_EQ(PartnerTelegramRecord(Bytes(10, 7))->size(), 12u);
    EXPECT_EQ(PartnerTelegramRecord(Bytes(10, 7))->at(0), 10);
    EXPECT_FALSE(PartnerTelegramRecord({}));
    EXPECT_FALSE(PartnerTelegramRecord(Bytes(kPartnerMaxTelegram + 1, 7)));

    const std::string_view names[] = {"RCUCONNECT", "FUZZY", "System"};
    // The names and tabs make 23 characters, and the explicit 24 takes in the literal's own zero,
    // so the list must end with one.
    EXPECT_EQ(AsText(RcuNameList(names)), std::string_view("RCUCONNECT\tFUZZY\tSystem", 24));
}

TEST(RemoteBytesTest, FuzDataIsOneValueALine) {
    EXPECT_EQ(RcuReadFuzData("1.5\r\n-2\r\nextra", 2), (std::vector<double>{1.5, -2}));
    EXPECT_EQ(RcuReadFuzData("1,5\r\n", 1), (std::vector<double>{1}));
    EXPECT_EQ(RcuReadFuzData("", 0), std::vector<double>{});
    // Two values are asked for each time. A second line that is absent or empty is refused, and a
    // lone \n ends no line.
    for (const std::string& refused :
         {std::string("1\r\n"), std::string("1\r\n\r\n"), std::string("1\n2\r\n"), std::string(128, '1') + "\r\n"})
        EXPECT_FALSE(RcuReadFuzData(refused, 2)) << refused.substr(0, 10);
    EXPECT_TRUE(RcuReadFuzData(std::string(127, '1') + "\r\n", 1));

    const double values[] = {0.5, 1e20, -3};
    const Bytes reply = RcuFuzDataReply(values);
    ASSERT_EQ(reply.size(), kRcuFuzDataReplySize);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.data())), "0.5\r\n1e+20\r\n-3\r\n");
    const std::vector<double> many(3000, -1.25e-300);
    EXPECT_EQ(RcuFuzDataReply(many).back(), 0);
    EXPECT_EQ(RcuFuzDataReply(many).size(), kRcuFuzDataReplySize);
}

}  // namespace
}  // namespace qv
