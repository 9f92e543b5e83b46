// The bytes of the remote-control items and of the records poked to the partner system.
//
// Every record comes from another program, so each reader checks the counts and lengths in it against the size that
// arrived, and refuses what does not fit. Replies carry zeros where the records once held addresses.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace qv {

using ByteSpan = std::span<const std::uint8_t>;

// ---- Pokes of the topic RCUCONNECT

// The project path of a file-state record has room for this many characters and its zero.
constexpr std::size_t kRcuMaxPathLength = 513;

struct RcuFileStatePoke {
    int operation = 0;
    std::string path;
};

// What becomes of a file-state poke: refused, taken without effect, or passed on to the frame.
struct RcuFileStateVerdict {
    bool accepted = false;
    std::optional<RcuFileStatePoke> record;
};
RcuFileStateVerdict RcuReadFileState(ByteSpan data);

struct RcuStatePoke {
    int operation = 0;
    int window = 0;
    int showCommand = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
};
std::optional<RcuStatePoke> RcuReadState(ByteSpan data);

struct RcuIndexedValue {
    std::uint16_t engineIndex = 0;
    double value = 0;
};
// An empty list is a poke without effect.
std::optional<std::vector<RcuIndexedValue>> RcuReadSetCrispValues(ByteSpan data);
// Never empty.
std::optional<std::vector<std::uint16_t>> RcuReadGetCrispValues(ByteSpan data);
// Never empty, and ended by a zero inside the data.
std::optional<std::string> RcuReadVariableName(ByteSpan data);
// The first 16-bit word: the restart flag of RCUGETITFC, the engine index of RCUGETFUZZYITFC.
std::optional<std::uint16_t> RcuReadWord(ByteSpan data);

constexpr std::size_t kRcuMaxFuzzyValues = 66;
struct RcuFuzzyValuesPoke {
    std::uint16_t engineIndex = 0;
    struct Value {
        int term = 0;
        double degree = 0;
    };
    std::vector<Value> values;
};
std::optional<RcuFuzzyValuesPoke> RcuReadSetFuzzyValues(ByteSpan data);

struct RcuTelegramPoke {
    std::uint8_t status = 0;
    Bytes bytes;
};
std::optional<RcuTelegramPoke> RcuReadTelegram(ByteSpan data);

struct RcuCommandPoke {
    int type = 0;
    std::string text;  // cut at the first zero
};
std::optional<RcuCommandPoke> RcuReadCommand(ByteSpan data);

// ---- Replies

Bytes RcuWordReply(std::uint16_t value);
Bytes RcuLongReply(std::uint32_t value);

struct RcuCrispReading {
    double value = 0;
    bool wasRead = false;
};
Bytes RcuCrispValuesReply(bool allRead, std::span<const RcuCrispReading> readings);

struct RcuInterfaceReply {
    char kind = 0;
    char method = 0;
    std::uint16_t engineIndex = 0;
    std::string name;
};
constexpr std::size_t kRcuInterfaceReplySize = 67;
Bytes RcuInterfaceReplyBytes(const RcuInterfaceReply& reply);

struct RcuStateReply {
    std::uint16_t answer = 0;
    int state = 0;
    int window = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int showState = 0;
    std::string path;
};
Bytes RcuStateReplyBytes(const RcuStateReply& reply);

constexpr std::size_t kRcuMaxTerms = 64;
constexpr std::size_t kRcuFuzzyReplySize = 2058;
struct RcuTermDegree {
    std::string name;
    double degree = 0;
};
// At most kRcuMaxTerms terms; the result word comes first.
Bytes RcuFuzzyInterfaceReply(std::uint16_t result, std::span<const RcuTermDegree> terms);

// Names joined by tabs and ended by a zero.
Bytes RcuNameList(std::span<const std::string_view> names);

// ---- The text item FUZDATA

// Exactly `count` values, one a line, each line ended by CR LF and 1 to 127 characters long; extra lines are ignored.
std::optional<std::vector<double>> RcuReadFuzData(std::string_view text, std::size_t count);

// The outputs, one "%g\r\n" each, in a zero-filled text of 8194 bytes; what does not fit is left out.
constexpr std::size_t kRcuFuzDataReplySize = 8194;
Bytes RcuFuzDataReply(std::span<const double> values);

// ---- Records poked to the partner system

// A state or command notice: code, length and the text with its zero; without a text, 8 bytes whose last 4 are a
// 32-bit value.
Bytes PartnerNoticeRecord(std::uint16_t code, std::string_view text, std::uint32_t value = 0);

constexpr std::size_t kPartnerMaxTelegram = 253;
// Nothing for an empty telegram or one longer than kPartnerMaxTelegram.
std::optional<Bytes> PartnerTelegramRecord(ByteSpan telegram);

// The value of a poke: a header whose fRelease bit is set, a clipboard format of 0, then the record.
Bytes PartnerPokeBlock(ByteSpan record);

}  // namespace qv
