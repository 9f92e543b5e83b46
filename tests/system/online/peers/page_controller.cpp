// A controller built from the online frames page alone: one target on a shared folder or a serial port, 16-bit
// little-endian tables, and a trace buffer when it is given one. Its inputs are its own sensor values, which it writes
// into the i/o values before every pass: the first input has the code given, each further one 10 more.
//
//     page_controller <folder or COMn> [--input code] [--inputs n] [--outputs n] [--trace bytes]
//                     [--serve 1] [--lifetime seconds] [--log file]

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kMaxPayload = 1024;
constexpr size_t kMaxTransfer = 128;

enum Command : uint8_t { kScan = 1, kSelect, kDescribe, kRead, kWrite, kAccept, kServeRequest };
enum Status : uint8_t { kDone = 0, kRefused = 1, kUnknown = 2 };

enum Table : uint8_t {
    kPrjId = 0,
    kTraceBuffer = 1,
    kMonitor = 2,
    kTabOfs = 5,
    kWholeMemory = 7,
    kProjectText = 8,
    kState = 13,
    kIo = 20,
    kUnusedTable = 22,
    kTableCount = 23
};
constexpr std::array<uint8_t, 20> kDownloadOrder{5, 13, 20, 9,  10, 21, 3,  11, 4, 12,
                                                 2, 14, 15, 17, 18, 0,  19, 16, 6, 8};

enum StateWord { kStateWord, kIoSize, kBaseType, kMemorySize, kMemoryUsed, kTextSize, kTextUsed, kTraceSize };
constexpr uint16_t kRequestBit = 8;
constexpr uint16_t kStateMask = 7, kColdRed = 2, kColdYellow = 3, kColdGreen = 4, kFormatVersion = 0x0200;

constexpr uint16_t kStateOffset = 46;
constexpr uint16_t kPrjIdOffset = kStateOffset + 16;
constexpr uint16_t kPrjIdSize = 21;
constexpr uint16_t kMemoryBytes = 32768;
constexpr uint16_t kTextRoom = 4096;

std::vector<uint8_t> memory(kMemoryBytes);
std::vector<uint8_t> trace;
uint16_t sensor = 250;
unsigned inputs = 1, outputs = 1;
bool tablesTaken = false;
bool servesRequests = false, requested = false;
bool scanned = false;
FILE* logFile = nullptr;

uint16_t Word(size_t at) {
    return static_cast<uint16_t>(memory[at] | memory[at + 1] << 8);
}
void SetWord(size_t at, uint16_t value) {
    memory[at] = static_cast<uint8_t>(value);
    memory[at + 1] = static_cast<uint8_t>(value >> 8);
}
uint16_t TableOffset(int table) {
    return Word(2 * table);
}
uint16_t State(int word) {
    return Word(kStateOffset + 2 * word);
}
void SetState(int word, uint16_t value) {
    SetWord(kStateOffset + 2 * word, value);
}

// One line of the log, when there is one.
#define LOG(...)                                \
    do {                                        \
        if (logFile) {                          \
            std::fprintf(logFile, __VA_ARGS__); \
            std::fputc('\n', logFile);          \
            std::fflush(logFile);               \
        }                                       \
    } while (false)

void MakeEmpty() {
    for (int table = 0; table < kTableCount; ++table)
        SetWord(2 * table, kPrjIdOffset + kPrjIdSize);
    SetWord(2 * kTabOfs, 0);
    SetWord(2 * kState, kStateOffset);
    SetWord(2 * kPrjId, kPrjIdOffset);
    SetState(kStateWord, kFormatVersion | kColdGreen);
    SetState(kIoSize, static_cast<uint16_t>(inputs << 8 | outputs));
    SetState(kBaseType, '1');
    SetState(kMemorySize, kMemoryBytes);
    SetState(kMemoryUsed, kPrjIdOffset + kPrjIdSize);
    SetState(kTextSize, kTextRoom);
    SetState(kTextUsed, 0);
    SetState(kTraceSize, static_cast<uint16_t>(trace.size()));
    std::memcpy(&memory[kPrjIdOffset + 4], "(empty)", 7);
}

// Where a table ends: where the next table of the download order begins, the project text after its room.
size_t TableEnd(int table) {
    if (table == kProjectText)
        return TableOffset(kProjectText) + State(kTextSize);
    for (size_t i = 0; i + 1 < kDownloadOrder.size(); ++i)
        if (kDownloadOrder[i] == table)
            return TableOffset(kDownloadOrder[i + 1]);
    return State(kMemoryUsed);
}

// Where a transfer begins, in the table memory or the trace buffer; null when it runs outside its table.
uint8_t* Place(int table, size_t offset, size_t count) {
    if (count > kMaxTransfer || table >= kTableCount || table == kUnusedTable)
        return nullptr;
    if (table == kTraceBuffer)
        return offset + count <= trace.size() ? trace.data() + offset : nullptr;
    const size_t begin = table == kWholeMemory ? offset : TableOffset(table) + offset;
    const size_t end = table == kWholeMemory ? memory.size() : TableEnd(table);
    if (begin + count > end || begin + count > memory.size())
        return nullptr;
    return memory.data() + begin;
}

// New tables can be run when their layout fits the memory and their sizes are this controller's own.
bool CanRun() {
    if (TableOffset(kTabOfs) != 0 || TableOffset(kState) != kStateOffset || State(kMemoryUsed) > kMemoryBytes)
        return false;
    for (uint8_t table : kDownloadOrder)
        if (TableOffset(table) > State(kMemoryUsed) && table != kProjectText)
            return false;
    if (TableOffset(kProjectText) + State(kTextSize) > kMemoryBytes || State(kTextUsed) > State(kTextSize))
        return false;
    return State(kIoSize) == (inputs << 8 | outputs) && State(kBaseType) == '1' && State(kMemorySize) == kMemoryBytes &&
           State(kTraceSize) == trace.size();
}

void TakeNewTables() {
    if ((State(kStateWord) & kStateMask) != kColdYellow)
        return;
    tablesTaken = CanRun();
    SetState(kStateWord,
             static_cast<uint16_t>((State(kStateWord) & ~kStateMask) | (tablesTaken ? kColdGreen : kColdRed)));
    LOG("tables %s: state %04x, used %u, text room %u at %u, i/o at %u, monitor at %u to %u",
        tablesTaken ? "taken" : "refused", unsigned{State(kStateWord)}, unsigned{State(kMemoryUsed)},
        unsigned{State(kTextSize)}, unsigned{TableOffset(kProjectText)}, unsigned{TableOffset(kIo)},
        unsigned{TableOffset(kMonitor)}, static_cast<unsigned>(TableEnd(kMonitor)));
}

enum TraceWord { kTraceStatus, kMaxStep, kStepWidth, kTraceOn, kStepCountdown, kWidthCountdown, kFirstRecord };
enum TraceStatus : uint16_t { kStop = 0, kStart = 1, kRecording = 2, kArm = 4, kArmed = 8, kComplete = 32 };

uint16_t TraceWord(int word) {
    return static_cast<uint16_t>(trace[2 * word] | trace[2 * word + 1] << 8);
}
void SetTraceWord(size_t word, uint16_t value) {
    trace[2 * word] = static_cast<uint8_t>(value);
    trace[2 * word + 1] = static_cast<uint8_t>(value >> 8);
}

// After a pass: a start begins the recording, and every step width-th pass records all i/o values.
void Record() {
    if (trace.size() < 2 * kFirstRecord)
        return;
    uint16_t status = TraceWord(kTraceStatus);
    if (status == kStart || status == kArm)
        SetTraceWord(kTraceStatus, status = status == kStart ? kRecording : kArmed);
    if (status != kRecording)
        return;  // this controller has no external trigger
    if (TraceWord(kWidthCountdown) > 1) {
        SetTraceWord(kWidthCountdown, TraceWord(kWidthCountdown) - 1);
        return;
    }
    SetTraceWord(kWidthCountdown, TraceWord(kStepWidth));
    const size_t values = inputs + outputs, step = TraceWord(kMaxStep) - TraceWord(kStepCountdown);
    const size_t first = kFirstRecord + step * values;
    if (TraceWord(kStepCountdown) == 0 || 2 * (first + values) > trace.size()) {
        SetTraceWord(kTraceStatus, kComplete);
        return;
    }
    for (size_t value = 0; value < values; ++value)
        SetTraceWord(first + value, Word(TableOffset(kIo) + 2 * value));
    SetTraceWord(kStepCountdown, TraceWord(kStepCountdown) - 1);
    if (TraceWord(kStepCountdown) == 0)
        SetTraceWord(kTraceStatus, kComplete);
}

// One pass: the sensor values in; the outputs are the business of the code that runs the tables. A monitor buffer of
// its own gets the i/o values behind its flag while the flag is 1, as many as it holds.
void Pass() {
    if (requested) {
        // What a request asks is this controller's own: it has nothing to keep, and is done at once.
        SetState(kStateWord, static_cast<uint16_t>(State(kStateWord) & ~kRequestBit));
        requested = false;
        LOG("request served");
    }
    if (!tablesTaken)
        return;
    const size_t io = TableOffset(kIo), monitor = TableOffset(kMonitor);
    for (unsigned input = 0; input < inputs; ++input)
        SetWord(io + 2 * input, static_cast<uint16_t>(sensor + 10 * input));
    Record();
    if (monitor == io || Word(monitor) != 1)
        return;
    const size_t end = std::min(TableEnd(kMonitor), memory.size());
    if (end > monitor + 2)
        std::memmove(&memory[monitor + 2], &memory[io], std::min<size_t>(2 * (inputs + outputs), end - monitor - 2));
}

// Answers one request frame; false when it cannot be read, which gets no answer.
bool Answer(const std::vector<uint8_t>& request, std::vector<uint8_t>& reply) {
    if (request.size() < kHeaderSize || request[0] != 'Q' || request[1] != 'V' || request[2] != 'R' || request[3] != 1)
        return false;
    const size_t length = request[10] | request[11] << 8;
    if (length > kMaxPayload || request.size() != kHeaderSize + length)
        return false;
    const uint8_t* in = &request[kHeaderSize];
    const auto inWord = [&](size_t at) { return static_cast<unsigned>(in[at] | in[at + 1] << 8); };
    std::vector<uint8_t> out;
    uint8_t status = kDone;
    switch (request[6]) {
    case kScan:
        out = {1, static_cast<uint8_t>(scanned ? 0 : 1)};
        scanned = true;
        break;
    case kSelect: status = length == 1 && in[0] == 0 ? kDone : kRefused; break;
    case kDescribe: out = {1, 0, 0, 0, 1, 0, static_cast<uint8_t>(servesRequests), 0}; break;
    case kRead: {
        const uint8_t* at = length == 5 ? Place(in[0], inWord(1), inWord(3)) : nullptr;
        if (!at)
            status = kRefused;
        else
            out.assign(at, at + inWord(3));
        LOG("read %u+%u %u: %s", unsigned{in[0]}, inWord(1), inWord(3), at ? "done" : "refused");
        break;
    }
    case kWrite: {
        uint8_t* at = length >= 6 && length == 6 + inWord(4) ? Place(in[1], inWord(2), inWord(4)) : nullptr;
        if (!at)
            status = kRefused;
        else
            std::memcpy(at, in + 6, inWord(4));
        LOG("write %u+%u %u%s: %s", unsigned{in[1]}, inWord(2), inWord(4), in[0] ? " (more)" : "",
            at ? "done" : "refused");
        TakeNewTables();
        break;
    }
    case kAccept:
        out = {static_cast<uint8_t>((State(kStateWord) & kStateMask) == kColdYellow ? 1 : 0)};
        TakeNewTables();
        break;
    case kServeRequest:
        requested = servesRequests && (State(kStateWord) & kRequestBit);
        out = {static_cast<uint8_t>(requested)};
        break;
    default: status = kUnknown;
    }
    reply = {'Q',
             'V',
             'A',
             1,
             request[4],
             request[5],
             request[6],
             status,
             0,
             0,
             static_cast<uint8_t>(out.size()),
             static_cast<uint8_t>(out.size() >> 8)};
    reply.insert(reply.end(), out.begin(), out.end());
    return true;
}

}  // namespace

#ifdef PAGE_CHANNEL_LIBRARY

// The same controller as a channel library: it runs in the program's process, and passes once before and once after
// each exchange.
extern "C" __declspec(dllexport) int WINAPI
    qvoccExchange(const unsigned char* request, int requestLength, unsigned char* reply, int replyCapacity, unsigned) {
    static const bool made = (MakeEmpty(), true);
    (void)made;
    Pass();
    std::vector<uint8_t> answer;
    if (requestLength < 0 || !Answer(std::vector<uint8_t>(request, request + requestLength), answer) ||
        answer.size() > static_cast<size_t>(replyCapacity))
        return -1;
    std::memcpy(reply, answer.data(), answer.size());
    Pass();
    return static_cast<int>(answer.size());
}

extern "C" __declspec(dllexport) const char* WINAPI qvoccGetInfo(HWND, int detailed) {
    return detailed ? "Page controller in its channel library" : "Page controller";
}

#else

namespace {

std::vector<uint8_t> TakeRequest(const std::string& path) {
    std::vector<uint8_t> bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(kHeaderSize + kMaxPayload + 1);
    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
        read = 0;
    CloseHandle(file);
    bytes.resize(read);
    DeleteFileA(path.c_str());
    return bytes;
}

void PutReply(const std::string& folder, const std::vector<uint8_t>& reply) {
    const std::string partial = folder + "\\QVREP.TMP";
    HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, reply.data(), static_cast<DWORD>(reply.size()), &written, nullptr);
    CloseHandle(file);
    MoveFileExA(partial.c_str(), (folder + "\\QVREP.BIN").c_str(), MOVEFILE_REPLACE_EXISTING);
}

// A serial line in raw bytes: what comes in is searched for a request header, and what cannot be read is skipped.
class SerialLine {
public:
    explicit SerialLine(const std::string& port) {
        port_ = CreateFileA(("\\\\.\\" + port).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                            nullptr);
        if (port_ == INVALID_HANDLE_VALUE)
            return;
        DCB settings{.DCBlength = sizeof(DCB)};
        GetCommState(port_, &settings);
        settings.BaudRate = CBR_9600;
        settings.ByteSize = 8;
        settings.Parity = NOPARITY;
        settings.StopBits = ONESTOPBIT;
        settings.fBinary = TRUE;
        settings.fOutxCtsFlow = settings.fOutxDsrFlow = settings.fOutX = settings.fInX = FALSE;
        settings.fDtrControl = DTR_CONTROL_DISABLE;
        settings.fRtsControl = RTS_CONTROL_DISABLE;
        SetCommState(port_, &settings);
        COMMTIMEOUTS timeouts{.ReadIntervalTimeout = MAXDWORD};  // a read takes what has come and returns
        SetCommTimeouts(port_, &timeouts);
    }
    ~SerialLine() {
        if (IsOpen())
            CloseHandle(port_);
    }
    bool IsOpen() const { return port_ != INVALID_HANDLE_VALUE; }

    // The next whole frame that begins with a request header, or nothing yet.
    std::vector<uint8_t> Take() {
        uint8_t bytes[512];
        DWORD read = 0;
        if (ReadFile(port_, bytes, sizeof bytes, &read, nullptr) && read > 0)
            pending_.insert(pending_.end(), bytes, bytes + read);
        for (;;) {
            const uint8_t start[] = {'Q', 'V', 'R', 1};
            const auto found = std::search(pending_.begin(), pending_.end(), start, start + sizeof start);
            pending_.erase(pending_.begin(), found);
            if (pending_.size() < kHeaderSize)
                return {};
            const size_t length = pending_[10] | pending_[11] << 8;
            if (length > kMaxPayload) {
                pending_.erase(pending_.begin());
                continue;
            }
            if (pending_.size() < kHeaderSize + length)
                return {};
            std::vector<uint8_t> frame(pending_.begin(), pending_.begin() + static_cast<long>(kHeaderSize + length));
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(frame.size()));
            return frame;
        }
    }
    void Send(const std::vector<uint8_t>& reply) const {
        DWORD written = 0;
        WriteFile(port_, reply.data(), static_cast<DWORD>(reply.size()), &written, nullptr);
    }

private:
    HANDLE port_;
    std::vector<uint8_t> pending_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: page_controller <folder or COMn> [--input code] [--inputs n] [--outputs n] "
                     "[--trace bytes] [--serve 1] [--lifetime seconds] [--log file]\n");
        return 2;
    }
    const std::string folder = argv[1];
    unsigned lifetime = 600;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--input")
            sensor = static_cast<uint16_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--trace")
            trace.resize(std::strtoul(argv[i + 1], nullptr, 10) & 0xFFFE);
        else if (option == "--serve")
            servesRequests = std::strtoul(argv[i + 1], nullptr, 10) != 0;
        else if (option == "--inputs")
            inputs = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10)) & 0xFF;
        else if (option == "--outputs")
            outputs = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10)) & 0xFF;
        else if (option == "--lifetime")
            lifetime = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (option == "--log")
            logFile = std::fopen(argv[i + 1], "w");
    }
    MakeEmpty();
    // A channel of COM and a number is a serial port, any other a shared folder.
    std::unique_ptr<SerialLine> line;
    if (folder.starts_with("COM")) {
        line = std::make_unique<SerialLine>(folder);
        if (!line->IsOpen()) {
            std::fprintf(stderr, "page_controller: %s cannot be opened\n", folder.c_str());
            return 1;
        }
    }
    const ULONGLONG end = GetTickCount64() + lifetime * 1000ULL;
    while (GetTickCount64() < end) {
        Pass();
        const std::vector<uint8_t> request = line ? line->Take() : TakeRequest(folder + "\\QVREQ.BIN");
        std::vector<uint8_t> reply;
        if (request.empty() || !Answer(request, reply))
            Sleep(1);
        else if (line)
            line->Send(reply);
        else
            PutReply(folder, reply);
    }
    return 0;
}

#endif
