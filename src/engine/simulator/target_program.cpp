#include "engine/simulator/target_program.h"

#include <algorithm>
#include <cstring>

#include "engine/image/access_code.h"
#include "engine/image/runtime_image.h"

namespace qv {
namespace {

constexpr int kTabOfsBytes = 2 * TT_SIZE;
constexpr int kStateOffset = kTabOfsBytes;
constexpr int kEmptyTablesOffset = kStateOffset + 2 * QVS_SIZE;
constexpr int kPrjIdBytes = 21;
constexpr int kPrjIdIdOffset = 4;
constexpr int kPrjIdCodeOffset = 13;
constexpr uint16_t kRequestBit = 8;

// Commands and reports of TRC_STATUS.
enum TraceStatus : uint16_t {
    TRACE_CMD_STOP = 0,
    TRACE_CMD_START = 1,
    TRACE_RECORDING = 2,
    TRACE_CMD_ARM = 4,
    TRACE_ARMED = 8,
    TRACE_TRIGGERED = 16,
    TRACE_FULL = 32,
};

struct Place {
    int offset = 0;
    int size = 0;
};

}  // namespace

struct TargetProgram::Memory {
    Bytes kbm;
    Bytes trace;
    bool bigEndian = false;
    bool running = false;
    bool stale = true;  // the tables changed since they were opened
    int requestMs = -1;
    std::vector<QvWord> work;
    QvImage image = {};

    unsigned Get(size_t offset, int width, const Bytes& bytes) const {
        if (offset + width > bytes.size())
            return 0;
        unsigned value = 0;
        for (int i = 0; i < width; ++i)
            value |= unsigned{bytes[offset + (bigEndian ? width - 1 - i : i)]} << (8 * i);
        return value;
    }
    void Put(size_t offset, int width, unsigned value, Bytes& bytes) {
        if (offset + width > bytes.size())
            return;
        for (int i = 0; i < width; ++i)
            bytes[offset + (bigEndian ? width - 1 - i : i)] = static_cast<uint8_t>(value >> (8 * i));
    }
    unsigned Word(size_t offset) const { return Get(offset, 2, kbm); }
    unsigned StateWord(int word) const { return Word(kStateOffset + 2 * word); }
    void SetStateWord(int word, unsigned value) { Put(kStateOffset + 2 * word, 2, value, kbm); }
    int codeWidth() const { return StateWord(QVS_DTIO) == '8' ? 1 : 2; }
    int stateIndex() const { return StateWord(QVS_STATE) & QVS_MASK_STATE; }
    void SetStateIndex(int index) { SetStateWord(QVS_STATE, (StateWord(QVS_STATE) & ~QVS_MASK_STATE) | index); }

    // Where the tables are, by TT_TABOFS; none while the offsets are not sound.
    std::optional<Place> PlaceOf(int table) const {
        if (table == TT_KBM)
            return Place{0, static_cast<int>(kbm.size())};
        if (table < 0 || table >= TT_SIZE || table == TT_TRCBUF || table == TT_PTRCBUF)
            return std::nullopt;
        QvByte order[kFullTableList.size() + 1];
        std::copy(kFullTableList.begin(), kFullTableList.end(), order);
        order[kFullTableList.size()] = TT_SIZE;
        unsigned offset[TT_SIZE] = {}, extent[TT_SIZE] = {};
        for (int t = 0; t < TT_SIZE; ++t)
            offset[t] = Word(2 * t);
        const bool monitorOnIo = offset[TT_MONITOR] == offset[TT_IO];
        if (monitorOnIo)
            offset[TT_MONITOR] = offset[TT_ICL];
        const unsigned end = StateWord(QVS_KBMUSED);
        if (end > kbm.size() || !qvMeasureTables(order, offset, end, extent))
            return std::nullopt;
        if (table == TT_MONITOR && monitorOnIo)
            table = TT_IO;
        Place place{static_cast<int>(offset[table]), static_cast<int>(extent[table])};
        if (table == TT_QVLZIP)
            place.size = std::max<int>(place.size, StateWord(QVS_QVLSIZE));
        if (place.offset + place.size > static_cast<int>(kbm.size()))
            return std::nullopt;
        return place;
    }
};

TargetProgram::TargetProgram(TargetSettings settings) : settings_(settings) {}
TargetProgram::~TargetProgram() = default;

int TargetProgram::AddTarget(const std::string& memoryName) {
    changed_ = true;
    for (size_t i = 0; i < targets_.size() && !memoryName.empty(); ++i) {
        if (names_[i] == memoryName) {
            targets_.push_back(targets_[i]);
            names_.push_back(memoryName);
            return targetCount() - 1;
        }
    }
    auto memory = std::make_shared<Memory>();
    memory->bigEndian = settings_.bigEndian;
    memory->kbm.assign(std::max<size_t>(settings_.kbmSize, kEmptyTablesOffset + kPrjIdBytes), 0);
    memory->trace.assign(settings_.trcSize, 0);
    for (int t = 0; t < TT_SIZE; ++t) {
        const int offset = t == TT_TABOFS  ? 0
                           : t == TT_STATE ? kStateOffset
                           : t == TT_RT || t == TT_DEFUZ || t == TT_IONAMES || t == TT_QVLZIP
                               ? kEmptyTablesOffset + kPrjIdBytes
                               : kEmptyTablesOffset;
        memory->Put(2 * t, 2, offset, memory->kbm);
    }
    const unsigned words[QVS_SIZE] = {QVS_VERSION | QVS_CG,
                                      settings_.ioSize,
                                      settings_.dataType,
                                      settings_.kbmSize,
                                      kEmptyTablesOffset + kPrjIdBytes,
                                      settings_.qvlSize,
                                      0,
                                      settings_.trcSize};
    for (int w = 0; w < QVS_SIZE; ++w)
        memory->SetStateWord(w, words[w]);
    uint8_t* id = memory->kbm.data() + kEmptyTablesOffset;
    const std::string_view emptyId = kEmptyTargetId;  // the zeros behind it are the memory's
    std::copy(emptyId.begin(), emptyId.end(), id + kPrjIdIdOffset);
    const AccessCode code = SuppDefaultCode(kEmptyTargetId, 0);
    std::copy(code.begin(), code.end(), id + kPrjIdCodeOffset);
    targets_.push_back(std::move(memory));
    names_.push_back(memoryName);
    return targetCount() - 1;
}

void TargetProgram::RemoveTarget(int target) {
    if (target < 0 || target >= targetCount())
        return;
    targets_.erase(targets_.begin() + target);
    names_.erase(names_.begin() + target);
    if (selected_ >= targetCount())
        selected_ = -1;
    changed_ = true;
}

TargetProgram::Memory* TargetProgram::Selected() {
    return selected_ >= 0 && selected_ < targetCount() ? targets_[selected_].get() : nullptr;
}

std::optional<Bytes> TargetProgram::Handle(std::span<const uint8_t> request) {
    if (dead_ || silent_)
        return std::nullopt;
    const std::optional<WireFrame> frame = DecodeFrame(request);
    // A controller ignores what it cannot read; the PC's time-out tells it.
    if (!frame || frame->reply)
        return std::nullopt;
    std::optional<WireFrame> reply = Answer(*frame);
    if (!reply)
        return std::nullopt;
    reply->reply = true;
    reply->sequence = frame->sequence;
    reply->command = frame->command;
    reply->flags = linkLost_ ? kWireLinkLost : 0;
    return EncodeFrame(*reply);
}

std::optional<WireFrame> TargetProgram::Answer(const WireFrame& request) {
    WireFrame reply;
    ByteReader reader(request.payload);
    Memory* const memory = Selected();
    switch (request.command) {
    case WireCommand::Describe:
        reply.payload = EncodeDescription({settings_.version, settings_.bigEndian, settings_.doubles, 1,
                                           static_cast<uint16_t>(settings_.requestStep)});
        return reply;
    case WireCommand::Scan:
        reply.payload = {static_cast<uint8_t>(std::min(targetCount(), 255)), static_cast<uint8_t>(changed_)};
        changed_ = false;
        return reply;
    case WireCommand::Select: {
        const int target = reader.U8();
        if (!reader.ok() || target >= targetCount())
            reply.status = WireStatus::Refused;
        else
            selected_ = target;
        return reply;
    }
    case WireCommand::Accept:
        reply.payload = {0};
        if (memory && memory->stateIndex() == QVS_CY) {
            Take(*memory);
            memory->SetStateIndex(memory->running ? QVS_CG : QVS_CR);
            reply.payload[0] = 1;
        }
        return reply;
    case WireCommand::ServeRequest: reply.payload = {static_cast<uint8_t>(settings_.requestStep)}; return reply;
    case WireCommand::Read:
        if (!memory)
            break;
        return Read(*memory, reader, reply);
    case WireCommand::Write:
        if (!memory || !Write(*memory, reader))
            break;
        return reply;
    }
    reply.status = WireStatus::Refused;
    return reply;
}

std::optional<WireFrame> TargetProgram::Read(Memory& memory, ByteReader& reader, WireFrame reply) {
    const WireRange range = DecodeRange(reader);
    const Bytes* bytes = &memory.kbm;
    std::optional<Place> place;
    if (range.table == TT_TRCBUF) {
        bytes = &memory.trace;
        place = Place{0, static_cast<int>(memory.trace.size())};
    } else {
        place = memory.PlaceOf(range.table);
    }
    if (!reader.ok() || reader.remaining() != 0 || !place || range.offset + range.count > place->size) {
        reply.status = WireStatus::Refused;
        return reply;
    }
    const auto start = bytes->begin() + place->offset + range.offset;
    reply.payload.assign(start, start + range.count);
    return reply;
}

bool TargetProgram::Write(Memory& memory, ByteReader& reader) {
    reader.U8();  // the continuation changes nothing here: every write is applied at the next pass
    const WireRange range = DecodeRange(reader);
    if (!reader.ok() || reader.remaining() != range.count)
        return false;
    const std::span<const uint8_t> bytes = reader.Take(range.count);
    if (range.table == TT_TRCBUF) {
        if (range.offset + range.count > memory.trace.size())
            return false;
        const uint16_t before = static_cast<uint16_t>(memory.Get(0, memory.codeWidth(), memory.trace));
        std::copy(bytes.begin(), bytes.end(), memory.trace.begin() + range.offset);
        const int width = memory.codeWidth();
        const unsigned status = memory.Get(TRC_STATUS * width, width, memory.trace);
        if (status == TRACE_CMD_START) {
            memory.Put(TRC_STATUS * width, width, TRACE_RECORDING, memory.trace);
            memory.Put(TRC_STP_CNTDWN * width, width, memory.Get(TRC_MAXSTEP * width, width, memory.trace),
                       memory.trace);
            memory.Put(TRC_SW_CNTDWN * width, width, memory.Get(TRC_STEPWIDTH * width, width, memory.trace),
                       memory.trace);
        } else if (status == TRACE_CMD_ARM) {
            memory.Put(TRC_STATUS * width, width, TRACE_ARMED, memory.trace);
        } else if (status != TRACE_CMD_STOP && status != before) {
            memory.Put(TRC_STATUS * width, width, before, memory.trace);  // reports are the target's to give
        }
        return true;
    }
    const std::optional<Place> place = memory.PlaceOf(range.table);
    if (!place || range.offset + range.count > place->size)
        return false;
    const int start = place->offset + range.offset;
    // The i/o values are the target's own: a download never overwrites them.
    const std::optional<Place> io = range.table == TT_KBM ? memory.PlaceOf(TT_IO) : std::nullopt;
    const unsigned stateBefore = memory.StateWord(QVS_STATE);
    for (int i = 0; i < range.count; ++i) {
        const int at = start + i;
        if (io && at >= io->offset && at < io->offset + io->size)
            continue;
        memory.kbm[at] = bytes[i];
    }
    const bool touchesState =
        range.table == TT_STATE ||
        (range.table == TT_KBM && start < kStateOffset + 2 * QVS_SIZE && start + range.count > kStateOffset);
    if (range.table != TT_IO)
        memory.stale = true;
    if (touchesState) {
        const unsigned state = memory.StateWord(QVS_STATE);
        if ((state & kRequestBit) && !(stateBefore & kRequestBit))
            memory.requestMs = 0;
        if ((state & QVS_MASK_STATE) != (stateBefore & QVS_MASK_STATE) || range.table == TT_KBM) {
            if (memory.stateIndex() == QVS_CR) {
                memory.running = false;
            } else if (memory.stateIndex() == QVS_CY && !settings_.staysCold) {
                Take(memory);
                memory.SetStateIndex(memory.running ? QVS_CG : QVS_CR);
            }
        }
    }
    return true;
}

// Opens the tables for the interpreter, which reads them little-endian and decodes them into a work copy.
void TargetProgram::Take(Memory& memory) {
    memory.running = false;
    memory.stale = false;
    const unsigned used = memory.StateWord(QVS_KBMUSED);
    if (used > memory.kbm.size())
        return;
    Bytes image(memory.kbm.begin(), memory.kbm.begin() + used);
    if (memory.bigEndian) {
        for (const QvTable table : kFullTableList) {
            const std::optional<Place> place = memory.PlaceOf(table);
            if (!place)
                return;
            const int width = ImgElementWidth(table, memory.codeWidth());
            for (int at = place->offset; width > 1 && at + width <= place->offset + place->size; at += width)
                std::reverse(image.begin() + at, image.begin() + at + width);
        }
    }
    memory.work.assign(image.size(), 0);
    memory.running = qvImageOpen(&memory.image, image.data(), image.size(), memory.work.data(), memory.work.size());
}

void TargetProgram::PassOf(Memory& memory) {
    if (memory.stateIndex() == QVS_CR || memory.stateIndex() == QVS_CY)
        return;
    if (memory.stale) {
        // The target computes on; a live write is taken into the work copy here.
        const bool wasRunning = memory.running;
        Take(memory);
        if (!memory.running && wasRunning)
            memory.SetStateIndex(QVS_CR);
    }
    if (!memory.running)
        return;
    QvSystem& system = memory.image.system;
    const std::optional<Place> io = memory.PlaceOf(TT_IO);
    if (!io)
        return;
    const int width = memory.codeWidth();
    auto* values = static_cast<QvCode*>(system.table[TT_IO]);
    for (unsigned i = 0; i < system.inputValues; ++i)
        values[i] = static_cast<QvCode>(memory.Get(io->offset + i * width, width, memory.kbm));
    qvRun(&system);
    for (unsigned i = system.inputValues; i < system.inputValues + system.outputValues; ++i) {
        unsigned value = values[i];
        if (static_cast<int>(i) == settings_.offsetValue && value < system.top)
            ++value;
        memory.Put(io->offset + i * width, width, value, memory.kbm);
    }
    // The monitor buffer takes new values only after the PC has read the last ones.
    const std::optional<Place> monitor = memory.PlaceOf(TT_MONITOR);
    if (monitor && monitor->offset != io->offset && monitor->size >= width &&
        memory.Get(monitor->offset, width, memory.kbm) == 1) {
        const int count = std::min(monitor->size / width - 1, io->size / width);
        for (int i = 0; i < count; ++i)
            memory.Put(monitor->offset + (i + 1) * width, width, memory.Get(io->offset + i * width, width, memory.kbm),
                       memory.kbm);
    }
    Trace(memory);
}

void TargetProgram::Trace(Memory& memory) {
    const int width = memory.codeWidth();
    Bytes& trace = memory.trace;
    const auto word = [&](int index) { return memory.Get(index * width, width, trace); };
    const auto set = [&](int index, unsigned value) { memory.Put(index * width, width, value, trace); };
    const unsigned status = word(TRC_STATUS);
    if (status != TRACE_RECORDING && status != TRACE_TRIGGERED)
        return;
    const unsigned widthLeft = word(TRC_SW_CNTDWN);
    if (widthLeft > 1) {
        set(TRC_SW_CNTDWN, widthLeft - 1);
        return;
    }
    set(TRC_SW_CNTDWN, word(TRC_STEPWIDTH));
    const unsigned stepsLeft = word(TRC_STP_CNTDWN);
    const std::optional<Place> io = memory.PlaceOf(TT_IO);
    if (stepsLeft == 0 || !io) {
        set(TRC_STATUS, TRACE_FULL);
        return;
    }
    const unsigned step = word(TRC_MAXSTEP) - stepsLeft;
    const size_t start = (TRC_SIZE + step * (io->size / width)) * width;
    if (start + io->size > trace.size()) {
        set(TRC_STATUS, TRACE_FULL);
        return;
    }
    std::copy_n(memory.kbm.begin() + io->offset, io->size, trace.begin() + start);
    set(TRC_STP_CNTDWN, stepsLeft - 1);
    if (stepsLeft == 1)
        set(TRC_STATUS, TRACE_FULL);
}

void TargetProgram::TriggerTrace() {
    for (const auto& memory : targets_) {
        const int width = memory->codeWidth();
        if (memory->Get(TRC_STATUS * width, width, memory->trace) != TRACE_ARMED)
            continue;
        memory->Put(TRC_STATUS * width, width, TRACE_TRIGGERED, memory->trace);
        memory->Put(TRC_STP_CNTDWN * width, width, memory->Get(TRC_MAXSTEP * width, width, memory->trace),
                    memory->trace);
        memory->Put(TRC_SW_CNTDWN * width, width, memory->Get(TRC_STEPWIDTH * width, width, memory->trace),
                    memory->trace);
    }
}

void TargetProgram::Pass() {
    ++passes_;
    std::vector<Memory*> done;
    for (const auto& memory : targets_) {
        if (std::ranges::find(done, memory.get()) != done.end())
            continue;
        done.push_back(memory.get());
        PassOf(*memory);
    }
}

void TargetProgram::Advance(int ms) {
    for (const auto& memory : targets_) {
        if (memory->requestMs < 0)
            continue;
        memory->requestMs += ms;
        if (memory->requestMs >= settings_.requestDelayMs) {
            memory->requestMs = -1;
            memory->SetStateWord(QVS_STATE, memory->StateWord(QVS_STATE) & ~kRequestBit);
        }
    }
    sinceLastPass_ += ms;
    while (settings_.passPeriodMs > 0 && sinceLastPass_ >= settings_.passPeriodMs) {
        sinceLastPass_ -= settings_.passPeriodMs;
        Pass();
    }
}

void TargetProgram::SetInput(int value, uint16_t code) {
    for (const auto& memory : targets_) {
        const std::optional<Place> io = memory->PlaceOf(TT_IO);
        const int width = memory->codeWidth();
        if (io && (value + 1) * width <= io->size)
            memory->Put(io->offset + value * width, width, code, memory->kbm);
    }
}

uint16_t TargetProgram::IoValue(int target, int value) const {
    const Memory& memory = *targets_.at(target);
    const std::optional<Place> io = memory.PlaceOf(TT_IO);
    const int width = memory.codeWidth();
    if (!io || (value + 1) * width > io->size)
        return 0;
    return static_cast<uint16_t>(memory.Get(io->offset + value * width, width, memory.kbm));
}

std::array<uint16_t, QVS_SIZE> TargetProgram::State(int target) const {
    std::array<uint16_t, QVS_SIZE> words{};
    for (int w = 0; w < QVS_SIZE; ++w)
        words[w] = static_cast<uint16_t>(targets_.at(target)->StateWord(w));
    return words;
}

bool TargetProgram::Running(int target) const {
    return targets_.at(target)->running;
}

std::string TargetProgram::ProjectId(int target) const {
    const Memory& memory = *targets_.at(target);
    const std::optional<Place> place = memory.PlaceOf(TT_PRJID);
    if (!place || place->size < kPrjIdBytes)
        return {};
    const char* id = reinterpret_cast<const char*>(memory.kbm.data() + place->offset + kPrjIdIdOffset);
    return {id, strnlen(id, kPrjIdCodeOffset - kPrjIdIdOffset)};
}

void TargetProgram::SetProjectId(int target, const std::string& id) {
    Memory& memory = *targets_.at(target);
    const std::optional<Place> place = memory.PlaceOf(TT_PRJID);
    if (!place || place->size < kPrjIdBytes)
        return;
    uint8_t* bytes = memory.kbm.data() + place->offset + kPrjIdIdOffset;
    std::fill(bytes, bytes + (kPrjIdCodeOffset - kPrjIdIdOffset), uint8_t{0});
    std::copy_n(id.begin(), std::min<size_t>(id.size(), kPrjIdCodeOffset - kPrjIdIdOffset - 1), bytes);
}

void TargetProgram::DamageProjectText(int target) {
    Memory& memory = *targets_.at(target);
    const std::optional<Place> place = memory.PlaceOf(TT_QVLZIP);
    constexpr int kChecksumByte = 4;  // behind the length of the original text
    if (place && place->size > kChecksumByte)
        memory.kbm[place->offset + kChecksumByte] ^= 0xFF;
}

}  // namespace qv
