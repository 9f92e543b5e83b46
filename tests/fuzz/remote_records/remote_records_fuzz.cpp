// Whatever a client pokes, a reader takes only what lies inside the record, and every reply keeps its size.
// The first byte chooses the item, the rest is the record.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "debug/logic/remote_bytes.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// Each record goes to one reader. If it is accepted, the fixed part and the counted elements
// together must fit into the record. A record may be empty, since an input of one byte leaves
// nothing behind the item.
void Read(std::uint8_t item, qv::ByteSpan record) {
    using namespace qv;
    // The remainder keeps each item byte in use: 23 goes to case 3, and 9 falls to the default.
    switch (item % 10) {
    case 0:
        if (const auto verdict = RcuReadFileState(record); verdict.record)
            Check(verdict.accepted && verdict.record->path.size() <= kRcuMaxPathLength);
        break;
    case 1:
        // Two bytes come before the values and each value takes ten, so three values need a record
        // of at least 32 bytes.
        if (const auto values = RcuReadSetCrispValues(record))
            Check(2 + 10 * values->size() <= record.size());
        break;
    case 2:
        if (const auto indices = RcuReadGetCrispValues(record)) {
            // Request and reply differ in size per entry: four indices take 2 + 8 = 10 bytes, and
            // their reply 2 + 36 = 38.
            Check(!indices->empty() && 2 + 2 * indices->size() <= record.size());
            std::vector<RcuCrispReading> readings(indices->size());
            Check(RcuCrispValuesReply(true, readings).size() == 2 + 9 * indices->size());
        }
        break;
    case 3:
        // The values start behind 136 fixed bytes, so two of them need 152.
        if (const auto poke = RcuReadSetFuzzyValues(record))
            Check(poke->values.size() <= kRcuMaxFuzzyValues && 136 + 8 * poke->values.size() <= record.size());
        break;
    case 4:
        if (const auto poke = RcuReadTelegram(record))
            Check(2 + poke->bytes.size() <= record.size());
        break;
    case 5:
        if (const auto poke = RcuReadCommand(record))
            Check(4 + poke->text.size() <= record.size());
        break;
    case 6:
        if (const auto name = RcuReadVariableName(record)) {
            // Strictly shorter, so at least one byte of the record lies outside the name.
            Check(name->size() < record.size());
            Check(RcuInterfaceReplyBytes({'i', 'C', 0, *name}).size() == kRcuInterfaceReplySize);
            // The state reply carries at most the path that the frame's buffer holds.
            Check(RcuStateReplyBytes({.path = *name}).size() == 23 + std::min(name->size(), kRcuMaxPathLength));
        }
        break;
    case 7: RcuReadState(record); break;
    case 8: {
        const std::string_view text = AsText(record);
        // The count comes from the text's own first character. A digit up to 7 asks for as many
        // values as it says: '3' is 51, and 51 % 8 is 3. An empty record has no first byte to look
        // at.
        const std::size_t count = record.empty() ? 0 : record[0] % 8;
        if (const auto values = RcuReadFuzData(text, count)) {
            Check(values->size() == count);
            Check(RcuFuzDataReply(*values).size() == kRcuFuzDataReplySize);
        }
        break;
    }
    default:
        if (const auto telegram = PartnerTelegramRecord(record))
            Check(telegram->size() == record.size() + 2);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without this test an empty input would have its item read beyond the end, and size - 1 would
    // wrap around.
    if (size > 0)
        Read(data[0], {data + 1, size - 1});
    return 0;
}
