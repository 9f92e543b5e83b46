/*
 * Reads and writes a target's tables through channel_, turning kernel variables and terms into a
 * table, a byte offset and a size. Offsets and sizes count bytes as the target stores them, while
 * codes on the PC take two bytes, so long runs go through the chunked helpers, which advance each
 * side at its own rate. Changes to points, shapes, methods, output tables and rules end in
 * TgtCommit, which renews the target's identity once after TgtSetCommitHook has armed it. Project
 * texts move in steps that host_ drives.
 */
#include "engine/online/logic/target_access.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/bytes.h"

namespace qv {
namespace {

constexpr int kStateBytes = 2 * QVS_SIZE;
constexpr int kPointSlotValues = 32;  // 16 points of a term in TT_MBF
constexpr int kFourPoints = 4;

// A code that starts with 0 or equals the default for this id and stamp counts as no password.
// TgtWritePrjId must know, because the default changes with id and stamp.
bool HasNoPassword(const TargetIdentity& identity) {
    return identity.code[0] == 0 || SuppIsDefaultCode(identity.code, identity.projectId, identity.stamp);
}

}  // namespace

std::optional<StateWords> TargetAccess::TgtReadState() {
    StateWords state{};
    if (!channel_.Read(ACCESS_WORDS, TT_STATE, 0, kStateBytes, state.data()))
        return std::nullopt;
    // A target that holds new tables but has not taken them may be told to take them now.
    if (StateIndex(state) == QVS_CY && channel_.Accept() &&
        !channel_.Read(ACCESS_WORDS, TT_STATE, 0, kStateBytes, state.data()))
        return std::nullopt;
    // When the target does not accept, this is still the first reading; after an accept it is the
    // second, so the caller sees the state that followed.
    return state;
}

std::optional<uint16_t> TargetAccess::ReadStateWord(int word) {
    uint16_t value = 0;
    if (!channel_.Read(ACCESS_WORDS, TT_STATE, 2 * word, 2, &value))
        return std::nullopt;
    return value;
}

bool TargetAccess::WriteStateWord(int word, uint16_t value) {
    return channel_.Write(false, ACCESS_WORDS, TT_STATE, 2 * word, 2, &value);
}

std::optional<TargetIdentity> TargetAccess::TgtReadPrjId() {
    uint8_t bytes[kPrjIdSize] = {};
    if (!channel_.Read(ACCESS_BYTES, TT_PRJID, 0, kPrjIdSize, bytes))
        return std::nullopt;
    TargetIdentity identity;
    identity.stamp = ByteReader(bytes).U32();
    const char* id = reinterpret_cast<const char*>(bytes + kPrjIdIdOffset);
    // An id that fills its field has no terminating zero, so the length is bounded by the field.
    identity.projectId.assign(id, strnlen(id, kProjectIdLength));
    std::copy_n(bytes + kPrjIdCodeOffset, identity.code.size(), identity.code.begin());
    return identity;
}

bool TargetAccess::TgtWritePrjId(std::optional<uint32_t> stamp, const std::optional<std::string>& id,
                                 std::optional<AccessCode> code) {
    const uint32_t newStamp = stamp.value_or(static_cast<uint32_t>(host_.ProjectStamp()));
    const std::string newId = id.value_or(host_.ProjectId()).substr(0, kProjectIdLength);
    // The target is read before anything is written, because its code can be moved to the new
    // stamp only with the old stamp at hand. An open target gets the default code of the new id
    // and stamp, so it still counts as open.
    if (!code) {
        const std::optional<TargetIdentity> target = TgtReadPrjId();
        if (!target)
            return false;
        code = HasNoPassword(*target) ? SuppDefaultCode(newId, newStamp)
                                      : SuppMoveCode(target->code, target->stamp, newStamp);
    }
    ByteWriter writer;
    writer.U32(newStamp);
    // The field is as wide as the gap between the two offsets, so that the code follows where
    // TgtReadPrjId looks for it.
    writer.Text(newId, kPrjIdCodeOffset - kPrjIdIdOffset);
    writer.Append(*code);
    return channel_.Write(false, ACCESS_BYTES, TT_PRJID, 0, kPrjIdSize, writer.bytes().data());
}

bool TargetAccess::TgtWriteChunked(uint16_t access, int table, int offset, int count, const void* buffer, bool more) {
    const std::optional<AccessSizes> sizes = DecodeAccess(access);
    const int block = Channel::BlockSize();
    // A block smaller than one element would never move on.
    if (!sizes || block < sizes->target || count < 0 || offset < 0)
        return false;
    // Rounds the block down to whole elements, so none is split between two transfers: a block of
    // 129 bytes with 2-byte elements gives steps of 128.
    const int step = block - block % sizes->target;
    const auto* pc = static_cast<const uint8_t*>(buffer);
    for (int written = 0; written < count;) {
        const int n = std::min(step, count - written);
        const bool last = written + n == count;
        // Blocks before the last announce that more follows; the last passes on the caller's flag.
        // A count of 0 sends nothing at all, and so no flag either. The PC offset goes by
        // elements: 128 bytes written to a target with 1-byte codes are 128 codes, or 256 bytes on
        // the PC.
        if (!channel_.Write(last ? more : true, access, table, offset + written, n,
                            pc + written / sizes->target * sizes->pc))
            return false;
        written += n;
    }
    return true;
}

// Takes the same steps as TgtWriteChunked. On failure the buffer holds the blocks that came
// before.
bool TargetAccess::ReadChunked(uint16_t access, int table, int offset, int count, void* buffer) {
    const std::optional<AccessSizes> sizes = DecodeAccess(access);
    const int block = Channel::BlockSize();
    if (!sizes || block < sizes->target || count < 0 || offset < 0)
        return false;
    const int step = block - block % sizes->target;
    auto* pc = static_cast<uint8_t*>(buffer);
    for (int done = 0; done < count;) {
        const int n = std::min(step, count - done);
        if (!channel_.Read(access, table, offset + done, n, pc + done / sizes->target * sizes->pc))
            return false;
        done += n;
    }
    return true;
}

bool TargetAccess::TgtReadMonitor(bool extraBuffer, int valueCount, int codeWidth, uint16_t* buffer) {
    const uint16_t access = static_cast<uint16_t>(2 << 8 | codeWidth);
    const int perRead = Channel::BlockSize() / codeWidth;
    if (perRead <= 0 || valueCount < 0)
        return false;
    uint16_t flag = 0;
    // The target leaves the buffer alone while value 0 is 0, so that all values come from one pass.
    if (extraBuffer && !channel_.Write(false, access, TT_MONITOR, 0, codeWidth, &flag))
        return false;
    // With the extra buffer, value 0 is the flag and the monitored values start at 1. If 64 codes
    // of 2 bytes fit a read, 100 values take two reads, the second at byte (1 + 64) * 2 = 130.
    const int first = extraBuffer ? 1 : 0;
    for (int done = 0; done < valueCount;) {
        const int n = std::min(perRead, valueCount - done);
        if (!channel_.Read(access, TT_MONITOR, (first + done) * codeWidth, n * codeWidth, buffer + done))
            return false;
        done += n;
    }
    // A 1 in the flag lets the target fill the buffer again, so it is written only after the last
    // read.
    flag = 1;
    return !extraBuffer || channel_.Write(false, access, TT_MONITOR, 0, codeWidth, &flag);
}

bool TargetAccess::TgtSignal() {
    std::optional<uint16_t> state = ReadStateWord(QVS_STATE);
    // The bit is added to the word just read, which keeps the other bits of the state as they
    // were.
    if (!state || !WriteStateWord(QVS_STATE, *state | kStateRequestBit))
        return false;
    if (!channel_.ServeRequest())
        return false;
    // The target answers by clearing the request bit. The wait also ends when a read fails or the
    // host gives up, and of these only the failed read makes the result false.
    while ((state = ReadStateWord(QVS_STATE)) && (*state & kStateRequestBit)) {
        if (!host_.KeepWaitingForRequest())
            break;
    }
    return state.has_value();
}

namespace {

// The image is packed already, so an 8-bit target's codes go as bytes.
std::optional<uint16_t> ImageAccess(QvTable table, bool bytesPerCode) {
    switch (ImgTableElement(table)) {
    case TableElement::Byte: return ACCESS_BYTES;
    case TableElement::Word: return ACCESS_WORDS;
    case TableElement::Real: return ACCESS_DOUBLES;
    case TableElement::CodeValue: return bytesPerCode ? ACCESS_BYTES : ACCESS_WORDS;
    }
    return std::nullopt;
}

constexpr int kLastImageTable = 21;

}  // namespace

bool TargetAccess::TgtWriteImage(TableList list, RuntimeImage& image) {
    const ImageHeader& header = image.header;
    // An i/o table of 12 codes in 12 bytes means one byte per code, in 24 bytes two. With no i/o
    // values to compare, the data type letter in the state table decides.
    const bool bytesPerCode = header[TT_IO].count > 0 ? header[TT_IO].byteSize == header[TT_IO].count
                                                      : image.tables[TT_STATE].values[QVS_DTIO] == '8';
    for (const QvTable table : list) {
        if (table == TT_IO)
            continue;  // the target's i/o values are live
        if (table == TT_KBM || table > kLastImageTable) {
            host_.RefusedTable(table);
            return false;
        }
        const TablePlace& place = header[table];
        host_.WritingTable(table);
        // The negative checks come first, because the casts to size_t would turn a negative offset
        // into a huge one. The place in the image is also the offset in TT_KBM, through which all
        // the tables are written.
        if (place.byteOffset < 0 || place.byteSize < 0 ||
            static_cast<size_t>(place.byteOffset) + static_cast<size_t>(place.byteSize) > image.bytes.size() ||
            !TgtWriteChunked(*ImageAccess(table, bytesPerCode), TT_KBM, place.byteOffset, place.byteSize,
                             image.bytes.data() + place.byteOffset, false))
            return false;
    }
    // Cold yellow: the target takes the new tables once they are all there.
    const TablePlace& state = header[TT_STATE];
    ByteReader reader(std::span(image.bytes).subspan(state.byteOffset, kStateBytes));
    StateWords words{};
    for (uint16_t& word : words)
        word = reader.U16();
    // Replaces only the state field and leaves the other bits of the word alone.
    words[QVS_STATE] = static_cast<uint16_t>((words[QVS_STATE] & ~QVS_MASK_STATE) | QVS_CY);
    ByteWriter writer;
    for (const uint16_t word : words)
        writer.U16(word);
    // The image takes the new state as well, so that it matches what is sent. This happens before
    // the write and stays even if that fails.
    std::copy(writer.bytes().begin(), writer.bytes().end(), image.bytes.begin() + state.byteOffset);
    return TgtWriteChunked(ACCESS_WORDS, TT_KBM, state.byteOffset, kStateBytes, words.data(), false);
}

bool TargetAccess::TgtStoreProjectText(std::span<const uint8_t> text, int* missing) {
    // The used size is set to 0 before any text goes over and to the real size only at the end. A
    // transfer that breaks off thus leaves a target that reports no text, not a damaged one.
    const std::optional<uint16_t> size =
        WriteStateWord(QVS_QVLUSED, 0) ? ReadStateWord(QVS_QVLSIZE) : std::optional<uint16_t>();
    if (!size)
        return false;
    if (*size < text.size()) {
        if (missing)
            *missing = static_cast<int>(text.size() - *size);
        return false;
    }
    using Step = TargetAccessHost::Step;
    const size_t block = static_cast<size_t>(Channel::BlockSize());
    // The host passes the position in and calls again while the answer is GoOn. The position moves
    // only after a block was written.
    const auto step = [&](size_t& position) {
        if (position >= text.size())
            return Step::Done;
        const size_t n = std::min(block, text.size() - position);
        if (!channel_.Write(false, ACCESS_BYTES, TT_QVLZIP, static_cast<int>(position), static_cast<int>(n),
                            text.data() + position))
            return Step::Failed;
        position += n;
        return Step::GoOn;
    };
    if (!host_.RunTransfer(TargetAccessHost::Transfer::Store, text.size(), step))
        return false;
    // The size fits 16 bits, since it was found no larger than the word read from the target.
    return WriteStateWord(QVS_QVLUSED, static_cast<uint16_t>(text.size()));
}

std::optional<Bytes> TargetAccess::TgtLoadProjectText() {
    const std::optional<uint16_t> used = ReadStateWord(QVS_QVLUSED);
    if (!used)
        return std::nullopt;
    Bytes text(*used);
    using Step = TargetAccessHost::Step;
    const size_t block = static_cast<size_t>(Channel::BlockSize());
    // With 0 bytes in use the first step is already Done, so an empty text is a result, unlike the
    // none of a failed read.
    const auto step = [&](size_t& position) {
        if (position >= text.size())
            return Step::Done;
        const size_t n = std::min(block, text.size() - position);
        if (!channel_.Read(ACCESS_BYTES, TT_QVLZIP, static_cast<int>(position), static_cast<int>(n),
                           text.data() + position))
            return Step::Failed;
        position += n;
        return Step::GoOn;
    };
    if (!host_.RunTransfer(TargetAccessHost::Transfer::Load, text.size(), step))
        return std::nullopt;
    return text;
}

// Arms one commit. A second call before that commit replaces the hook, so only the last one runs.
void TargetAccess::TgtSetCommitHook(std::function<void()> hook) {
    commitPending_ = true;
    commitHook_ = std::move(hook);
}

bool TargetAccess::TgtCommit() {
    if (!commitPending_)
        return true;
    // Cleared before the writes, so the changes that follow cost no further identity write, even
    // if this one fails.
    commitPending_ = false;
    bool written = TgtWritePrjId(std::nullopt, std::nullopt, std::nullopt);
    // The project text in the target no longer is the project that runs there.
    if (written)
        written = WriteStateWord(QVS_QVLUSED, 0);
    // The hook is taken out before it runs, so it runs once and may set a new one. It runs whether
    // or not the writes succeeded.
    if (auto hook = std::exchange(commitHook_, nullptr))
        hook();
    return written;
}

// ---- The trace words

bool TargetAccess::TgtWriteTraceControl(uint16_t status, int maxSteps, int stepWidth) {
    if (!tables_ || tables_->codeWidth <= 0)
        return false;
    const auto steps = static_cast<uint16_t>(maxSteps);
    const auto width = static_cast<uint16_t>(stepWidth);
    const std::array<uint16_t, TRC_SIZE> words = {status, steps, width, status, steps, width};
    // The words go in a single write and are converted like codes, so a target with 1-byte codes
    // holds each in one byte.
    return channel_.Write(false, CodeAccess(), TT_TRCBUF, 0, TRC_SIZE * tables_->codeWidth, words.data());
}

bool TargetAccess::TgtWriteTraceStatus(uint16_t status) {
    if (!tables_ || tables_->codeWidth <= 0)
        return false;
    return channel_.Write(false, CodeAccess(), TT_TRCBUF, TRC_STATUS * tables_->codeWidth, tables_->codeWidth, &status);
}

std::optional<TraceHeader> TargetAccess::TgtReadTraceHeader() {
    // The step countdown is the last word that the header needs.
    constexpr int kWords = TRC_STP_CNTDWN + 1;
    std::array<uint16_t, kWords> words = {};
    if (!tables_ || tables_->codeWidth <= 0 ||
        !channel_.Read(CodeAccess(), TT_TRCBUF, 0, kWords * tables_->codeWidth, words.data()))
        return std::nullopt;
    TraceHeader header;
    header.status = words[TRC_STATUS];
    header.maxSteps = words[TRC_MAXSTEP];
    header.stepWidth = words[TRC_STEPWIDTH];
    // A countdown above the maximum is no step recorded, not some 65000 of them.
    header.recorded = std::clamp(header.maxSteps - int{words[TRC_STP_CNTDWN]}, 0, header.maxSteps);
    return header;
}

bool TargetAccess::TgtReadTraceRecords(int first, int count, Code* buffer) {
    if (!tables_ || tables_->codeWidth <= 0 || first < 0)
        return false;
    const int width = tables_->codeWidth;
    // Both first and count are in codes, not steps, and the records begin behind the TRC_SIZE
    // header words.
    return ReadChunked(CodeAccess(), TT_TRCBUF, (TRC_SIZE + first) * width, count * width, buffer);
}

// ---- The kernel's writes

uint16_t TargetAccess::CodeAccess() const {
    // The high byte is the size of a code on the PC, the low byte its size in the target: 0x0201
    // for 1-byte codes, 0x0202 for 2-byte ones. Callers check tables_ first.
    return static_cast<uint16_t>(2 << 8 | tables_->codeWidth);
}

bool TargetAccess::TgtWriteCrisp(const KtVariable& variable) {
    if (!tables_)
        return false;
    const int index = tables_->IndexOf(variable);
    // TT_IO goes by i/o value, crispValues by variable. Behind a single fuzzy input of 3 terms,
    // the variable with index 1 is value 3, at byte 6 with 2-byte codes. A live value changes no
    // project, so no commit follows.
    const int value = CountIoValues(tables_->interfaces().first(index));
    return channel_.Write(false, CodeAccess(), TT_IO, value * tables_->codeWidth, tables_->codeWidth,
                          &tables_->crispValues[index]);
}

bool TargetAccess::TgtWriteFourPoints(const KtVariable& input, int term) {
    if (!tables_)
        return false;
    // The terms of all inputs stand in one row, four codes each: class offset 4 and term 1 give
    // code 20.
    const int index = (input.classOffset + term) * kFourPoints;
    const std::vector<Code>& table = tables_->fourPointTable();
    if (index < 0 || static_cast<size_t>(index) + kFourPoints > table.size())
        return false;
    const int width = tables_->codeWidth;
    return channel_.Write(false, CodeAccess(), TT_4PMBF, index * width, kFourPoints * width, &table[index]) &&
           TgtCommit();
}

bool TargetAccess::TgtWriteTermPoints(const KtVariable& input, int term) {
    if (!tables_ || term < 0 || term >= input.terms.count())
        return false;
    const std::vector<Code>& points = input.terms.items[term].points;
    const int width = tables_->codeWidth;
    // Each term has a slot of fixed size, however few points it uses: class offset 4 and term 1
    // give slot 5, code 160. Only the points in use are written.
    const int slot = (input.classOffset + term) * kPointSlotValues;
    return TgtWriteChunked(CodeAccess(), TT_MBF, slot * width, static_cast<int>(points.size()) * width, points.data(),
                           false) &&
           TgtCommit();
}

bool TargetAccess::TgtWriteShape(const KtVariable& input, int term) {
    if (!tables_ || term < 0 || term >= input.terms.count())
        return false;
    const KtTermItem& item = input.terms.items[term];
    const uint8_t bytes[2] = {static_cast<uint8_t>(item.kind), item.parameter};
    return channel_.Write(false, ACCESS_BYTES, TT_SHAPES, (input.classOffset + term) * 2, 2, bytes) && TgtCommit();
}

bool TargetAccess::TgtWriteDefuz(bool more, const KtVariable& output) {
    if (!tables_)
        return false;
    const uint8_t letter = static_cast<uint8_t>(output.method);
    // Outputs follow the inputs in the variable index, so taking off inputCount gives the output's
    // own place, one byte for each.
    return channel_.Write(more, ACCESS_BYTES, TT_DEFUZ, tables_->IndexOf(output) - tables_->inputCount, 1, &letter) &&
           TgtCommit();
}

bool TargetAccess::WriteOutputTable(QvTable table, const std::vector<Code>& source, bool more, const KtVariable& output,
                                    int term) {
    if (!tables_ || term < 0 || term > output.terms.count())
        return false;
    // A term equal to the term count stands for all of them. With class offset 6 and 3 terms, term
    // 1 writes code 7 and term 3 writes codes 6 to 8.
    const bool all = term == output.terms.count();
    const int first = output.classOffset + (all ? 0 : term);
    const int count = all ? output.terms.count() : 1;
    if (first < 0 || static_cast<size_t>(first) + static_cast<size_t>(count) > source.size())
        return false;
    const int width = tables_->codeWidth;
    return TgtWriteChunked(CodeAccess(), table, first * width, count * width, &source[first], more) && TgtCommit();
}

bool TargetAccess::TgtWriteXcom(bool more, const KtVariable& output, int term) {
    // The check has to stand here too, since tables_->centres is reached before WriteOutputTable
    // can check anything.
    return tables_ && WriteOutputTable(TT_XCOM, tables_->centres, more, output, term);
}

bool TargetAccess::TgtWriteWeights(bool more, const KtVariable& output, int term) {
    return tables_ && WriteOutputTable(TT_WEIGHTS, tables_->weights, more, output, term);
}

// The rule tables of all blocks lie end to end in TT_RT. With tables of 40 and 25 bytes ahead,
// position 3 of block 2 is byte 68. The caller has checked tables_ and block.
int TargetAccess::RuleOffset(int block, int position) const {
    int offset = position;
    for (int before = 0; before < block; ++before)
        offset += static_cast<int>(tables_->ruleBlocks[before].compiled.table.size());
    return offset;
}

bool TargetAccess::TgtWriteRuleByte(int block, int position, uint8_t value) {
    if (!tables_ || block < 0 || block >= static_cast<int>(tables_->ruleBlocks.size()))
        return false;
    return channel_.Write(false, ACCESS_BYTES, TT_RT, RuleOffset(block, position), 1, &value) && TgtCommit();
}

std::optional<uint8_t> TargetAccess::TgtReadRuleByte(int block, int position) {
    if (!tables_ || block < 0 || block >= static_cast<int>(tables_->ruleBlocks.size()))
        return std::nullopt;
    uint8_t value = 0;
    if (!channel_.Read(ACCESS_BYTES, TT_RT, RuleOffset(block, position), 1, &value))
        return std::nullopt;
    return value;
}

}  // namespace qv
