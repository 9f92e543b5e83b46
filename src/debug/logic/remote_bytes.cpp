#include "debug/logic/remote_bytes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qv {
namespace {

constexpr std::size_t kFileStateFixedSize = 20;
constexpr std::size_t kStateRecordSize = 20;
constexpr std::size_t kFuzzyValuesFixedSize = 136;  // index, count and 66 term slots
constexpr std::size_t kFuzzyValuesSlots = 4;
constexpr std::size_t kNameFieldSize = 17;  // 16 characters and a zero
constexpr std::size_t kMaxFuzDataLine = 127;

// The text up to its zero, which must lie inside the data.
std::optional<std::string_view> TerminatedText(ByteSpan data) {
    const std::string_view text = AsText(data);
    const std::size_t end = text.find('\0');
    if (end == std::string_view::npos)
        return std::nullopt;
    return text.substr(0, end);
}

void Zeros(ByteWriter& writer, std::size_t count) {
    writer.Text({}, count);
}

void Name(ByteWriter& writer, std::string_view name) {
    writer.Text(name.substr(0, kNameFieldSize - 1), kNameFieldSize);
}

}  // namespace

RcuFileStateVerdict RcuReadFileState(ByteSpan data) {
    ByteReader reader(data);
    const int operation = reader.I16();
    // A record of 21 bytes carries no path; only a longer one names a project.
    if (data.size() <= kFileStateFixedSize)
        return {};
    if (data.size() == kFileStateFixedSize + 1)
        return operation == 0 ? RcuFileStateVerdict{true, RcuFileStatePoke{operation, {}}} : RcuFileStateVerdict{};
    if (operation != 1)
        return {true, std::nullopt};
    const auto path = TerminatedText(data.subspan(kFileStateFixedSize));
    if (!path || path->size() > kRcuMaxPathLength)
        return {};
    return {true, RcuFileStatePoke{operation, std::string(*path)}};
}

std::optional<RcuStatePoke> RcuReadState(ByteSpan data) {
    if (data.size() < kStateRecordSize)
        return std::nullopt;
    ByteReader reader(data);
    RcuStatePoke poke;
    poke.operation = reader.U16();
    poke.window = reader.U16();
    reader.Seek(6);
    poke.showCommand = reader.U16();
    poke.left = reader.I16();
    poke.top = reader.I16();
    poke.right = reader.I16();
    poke.bottom = reader.I16();
    return poke;
}

std::optional<std::vector<RcuIndexedValue>> RcuReadSetCrispValues(ByteSpan data) {
    ByteReader reader(data);
    const std::size_t count = reader.U16();
    if (!reader.ok() || 2 + 10 * count > data.size())
        return std::nullopt;
    std::vector<RcuIndexedValue> values(count);
    for (RcuIndexedValue& value : values)
        value.engineIndex = reader.U16();
    for (RcuIndexedValue& value : values)
        value.value = reader.F64();
    return values;
}

std::optional<std::vector<std::uint16_t>> RcuReadGetCrispValues(ByteSpan data) {
    ByteReader reader(data);
    const std::size_t count = reader.U16();
    if (count == 0 || 2 + 2 * count > data.size())
        return std::nullopt;
    std::vector<std::uint16_t> indices(count);
    for (std::uint16_t& index : indices)
        index = reader.U16();
    return indices;
}

std::optional<std::string> RcuReadVariableName(ByteSpan data) {
    const auto name = TerminatedText(data);
    if (!name || name->empty())
        return std::nullopt;
    return std::string(*name);
}

std::optional<std::uint16_t> RcuReadWord(ByteSpan data) {
    ByteReader reader(data);
    const std::uint16_t word = reader.U16();
    return reader.ok() ? std::optional(word) : std::nullopt;
}

std::optional<RcuFuzzyValuesPoke> RcuReadSetFuzzyValues(ByteSpan data) {
    ByteReader reader(data);
    RcuFuzzyValuesPoke poke;
    poke.engineIndex = reader.U16();
    const std::size_t count = reader.U16();
    if (data.size() < kFuzzyValuesFixedSize || count > kRcuMaxFuzzyValues ||
        kFuzzyValuesFixedSize + 8 * count > data.size())
        return std::nullopt;
    poke.values.resize(count);
    for (RcuFuzzyValuesPoke::Value& value : poke.values)
        value.term = static_cast<std::uint8_t>(reader.U16());
    reader.Seek(kFuzzyValuesFixedSize);
    for (RcuFuzzyValuesPoke::Value& value : poke.values)
        value.degree = reader.F64();
    static_assert(kFuzzyValuesSlots + 2 * kRcuMaxFuzzyValues == kFuzzyValuesFixedSize);
    return poke;
}

std::optional<RcuTelegramPoke> RcuReadTelegram(ByteSpan data) {
    ByteReader reader(data);
    const std::size_t length = reader.U8();
    RcuTelegramPoke poke;
    poke.status = reader.U8();
    if (!reader.ok() || 2 + length > data.size())
        return std::nullopt;
    const ByteSpan bytes = reader.Take(length);
    poke.bytes.assign(bytes.begin(), bytes.end());
    return poke;
}

std::optional<RcuCommandPoke> RcuReadCommand(ByteSpan data) {
    ByteReader reader(data);
    RcuCommandPoke poke;
    poke.type = reader.I16();
    const int length = reader.I16();
    if (!reader.ok() || length < 0 || 4 + static_cast<std::size_t>(length) > data.size())
        return std::nullopt;
    const std::string_view text = AsText(reader.Take(static_cast<std::size_t>(length)));
    poke.text = text.substr(0, text.find('\0'));
    return poke;
}

Bytes RcuWordReply(std::uint16_t value) {
    ByteWriter writer;
    writer.U16(value);
    return writer.bytes();
}

Bytes RcuLongReply(std::uint32_t value) {
    ByteWriter writer;
    writer.U32(value);
    return writer.bytes();
}

Bytes RcuCrispValuesReply(bool allRead, std::span<const RcuCrispReading> readings) {
    ByteWriter writer;
    writer.U16(allRead);
    for (const RcuCrispReading& reading : readings)
        writer.F64(reading.value);
    for (const RcuCrispReading& reading : readings)
        writer.U8(reading.wasRead);
    return writer.bytes();
}

Bytes RcuInterfaceReplyBytes(const RcuInterfaceReply& reply) {
    ByteWriter writer;
    writer.U16(1);
    writer.U8(static_cast<std::uint8_t>(reply.kind));
    Zeros(writer, 1);
    writer.U16(reply.engineIndex);
    Zeros(writer, 4);
    writer.U8(static_cast<std::uint8_t>(reply.method));
    Zeros(writer, 39);
    Name(writer, reply.name);
    return writer.bytes();
}

Bytes RcuStateReplyBytes(const RcuStateReply& reply) {
    ByteWriter writer;
    writer.U16(reply.answer);
    Zeros(writer, 4);
    writer.U16(static_cast<std::uint16_t>(reply.state));
    Zeros(writer, 2);
    writer.U16(static_cast<std::uint16_t>(reply.window));
    for (const int field : {reply.left, reply.top, reply.right, reply.bottom, reply.showState})
        writer.U16(static_cast<std::uint16_t>(field));
    const std::string_view path = std::string_view(reply.path).substr(0, kRcuMaxPathLength);
    writer.Text(path, path.size() + 1);
    return writer.bytes();
}

Bytes RcuFuzzyInterfaceReply(std::uint16_t result, std::span<const RcuTermDegree> terms) {
    constexpr std::size_t kEntrySize = 32;
    terms = terms.first(std::min(terms.size(), kRcuMaxTerms));
    ByteWriter writer;
    writer.U16(result);
    writer.U16(static_cast<std::uint16_t>(terms.size()));
    Zeros(writer, 6);
    for (std::size_t number = 0; number < terms.size(); ++number) {
        Name(writer, terms[number].name);
        Zeros(writer, 1);
        writer.U16(static_cast<std::uint16_t>(number));
        Zeros(writer, 4);
        writer.F64(terms[number].degree);
    }
    Zeros(writer, (kRcuMaxTerms - terms.size()) * kEntrySize);
    return writer.bytes();
}

Bytes RcuNameList(std::span<const std::string_view> names) {
    std::string text;
    for (const std::string_view name : names) {
        if (!text.empty())
            text += '\t';
        text += name;
    }
    ByteWriter writer;
    writer.Text(text, text.size() + 1);
    return writer.bytes();
}

std::optional<std::vector<double>> RcuReadFuzData(std::string_view text, std::size_t count) {
    std::vector<double> values;
    while (values.size() < count) {
        const std::size_t end = text.find("\r\n");
        if (end == 0 || end == std::string_view::npos || end > kMaxFuzDataLine)
            return std::nullopt;
        values.push_back(std::atof(std::string(text.substr(0, end)).c_str()));
        text.remove_prefix(end + 2);
    }
    return values;
}

Bytes RcuFuzDataReply(std::span<const double> values) {
    std::string text;
    for (const double value : values) {
        char line[40];
        const int length = std::snprintf(line, sizeof line, "%g\r\n", value);
        // The last byte of the text stays a zero.
        if (text.size() + static_cast<std::size_t>(length) >= kRcuFuzDataReplySize - 1)
            break;
        text.append(line, static_cast<std::size_t>(length));
    }
    ByteWriter writer;
    writer.Text(text, kRcuFuzDataReplySize);
    return writer.bytes();
}

Bytes PartnerNoticeRecord(std::uint16_t code, std::string_view text, std::uint32_t value) {
    ByteWriter writer;
    writer.U16(code);
    if (text.empty()) {
        writer.U16(0);
        writer.U32(value);
    } else {
        writer.U16(static_cast<std::uint16_t>(text.size() + 1));
        writer.Text(text, text.size() + 1);
    }
    return writer.bytes();
}

std::optional<Bytes> PartnerTelegramRecord(ByteSpan telegram) {
    if (telegram.empty() || telegram.size() > kPartnerMaxTelegram)
        return std::nullopt;
    ByteWriter writer;
    writer.U16(static_cast<std::uint16_t>(telegram.size()));
    writer.Append(telegram);
    return writer.bytes();
}

Bytes PartnerPokeBlock(ByteSpan record) {
    constexpr std::uint16_t kRelease = 1 << 13;
    ByteWriter writer;
    writer.U16(kRelease);
    writer.U16(0);
    writer.Append(record);
    return writer.bytes();
}

}  // namespace qv
