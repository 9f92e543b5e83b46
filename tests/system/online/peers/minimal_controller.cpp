// The least controller that docs/online_frames.md asks for, and nothing of the simulator's: one target with one input
// value and one output value, on the shared folder. It does not compute: Quorvel computes the output from the input
// that it monitors. It keeps what is downloaded and gives the project text back.
//
//   minimal_controller <folder> <input code> <lifetime in seconds>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// Tables, by number.
constexpr int kPrjId = 0;
constexpr int kTraceBuffer = 1;
constexpr int kIo = 20;
constexpr int kTableOffsets = 5;
constexpr int kWholeMemory = 7;
constexpr int kState = 13;
constexpr int kTables = 23;

// State words.
constexpr int kStateWord = 0;
constexpr int kIoSize = 1;
constexpr int kDataType = 2;
constexpr int kMemorySize = 3;
constexpr int kMemoryUsed = 4;
constexpr int kTextRoom = 5;
constexpr int kTextUsed = 6;
constexpr int kTraceSize = 7;
constexpr int kStateWords = 8;

// The low three bits of the state word hold the state and the version sits in the high byte, so
// the empty controller starts with 0x0200 | 4 = 0x0204.
constexpr uint16_t kStateMask = 7;
constexpr uint16_t kColdRed = 2;
constexpr uint16_t kColdYellow = 3;
constexpr uint16_t kColdGreen = 4;
constexpr uint16_t kFormatVersion = 0x0200;

constexpr int kMemoryBytes = 8192;
// The empty memory is packed: table offsets in bytes 0 to 45, state words in 46 to 61, the project
// id in 62 to 82, which leaves 83 as the first free byte.
constexpr int kStateAt = 2 * kTables;                 // 46
constexpr int kPrjIdAt = kStateAt + 2 * kStateWords;  // 62
constexpr int kPrjIdBytes = 21;
constexpr int kFreeAt = kPrjIdAt + kPrjIdBytes;
constexpr int kTextRoomBytes = 2048;

// The frame.
constexpr size_t kHeader = 12;
constexpr size_t kMaxPayload = 1024;
constexpr uint8_t kRefused = 1;
constexpr uint8_t kNotKnown = 2;
enum Command : uint8_t { Scan = 1, Select = 2, Describe = 3, Read = 4, Write = 5, Accept = 6, ServeRequest = 7 };

using Bytes = std::vector<uint8_t>;

// All tables live in one byte array and are found through the offsets at its start, so a download
// that rewrites those offsets also changes where the later calls look.
class Controller {
public:
    explicit Controller(uint16_t input) : input_(input), memory_(kMemoryBytes, 0) {
        // Tables without content all point at the first free byte.
        for (int table = 0; table < kTables; ++table)
            PutWord(2 * table, table == kTableOffsets ? 0
                               : table == kState      ? kStateAt
                               : table == kPrjId      ? kPrjIdAt
                                                      : kFreeAt);
        // The order must match the state word indexes above, as the loop below stores each value
        // by its position.
        const uint16_t words[kStateWords] = {
            kFormatVersion | kColdGreen, 0x0101, '1', kMemoryBytes, kFreeAt, kTextRoomBytes, 0, 0};
        for (int word = 0; word < kStateWords; ++word)
            PutWord(kStateAt + 2 * word, words[word]);
        const char id[] = "(empty)";
        std::copy(id, id + sizeof id - 1, memory_.begin() + kPrjIdAt + 4);  // stamp 0, code 0: no password
    }

    // One pass: the sensor's value goes into the i/o values.
    void Pass() {
        // In any other state the i/o offset may belong to tables that were not accepted. Only the
        // first i/o word is written; the second one, the output, is left alone.
        if (StateIndex() == kColdGreen)
            PutWord(Offset(kIo), input_);
    }

    // The request must have passed IsRequest: the header is copied and the payload length is taken
    // from the frame's size without another check. Copying the header also returns bytes 4 to 6 to
    // the sender unchanged.
    Bytes Answer(const Bytes& request) {
        Bytes reply(request.begin(), request.begin() + kHeader);
        reply[2] = 'A';
        reply[7] = 0;
        reply[8] = 0;
        Bytes payload;
        const uint8_t* in = request.data() + kHeader;
        const size_t length = request.size() - kHeader;
        switch (request[6]) {
        case Scan:
            payload = {1, static_cast<uint8_t>(first_)};
            first_ = false;
            break;
        case Select:
            if (length != 1 || in[0] != 0)
                reply[7] = kRefused;
            break;
        case Describe: payload = {1, 0, 0, 0, 1, 0, 0, 0}; break;
        case Read: {
            int at = 0;
            // The payload is a table byte, a 16-bit offset and a 16-bit count. The length is
            // tested first, so that a short payload is not read past its end. On the empty
            // controller, table 13 with offset 0 and count 2 gives bytes 46 and 47: 04 02.
            if (length != 5 || !Place(in[0], Word(in + 1), Word(in + 3), at))
                reply[7] = kRefused;
            else
                payload.assign(memory_.begin() + at, memory_.begin() + at + Word(in + 3));
            break;
        }
        case Write: {
            int at = 0;
            // The count follows four bytes of other fields; -1 marks a payload too short to hold
            // it.
            const int count = length >= 6 ? Word(in + 4) : -1;
            if (count < 0 || length != 6 + static_cast<size_t>(count) || !Place(in[1], Word(in + 2), count, at)) {
                reply[7] = kRefused;
                break;
            }
            const int io = Offset(kIo);
            for (int i = 0; i < count; ++i) {
                // A download leaves the i/o values alone; so does this controller.
                if (in[1] == kWholeMemory && at + i >= io && at + i < io + 4)
                    continue;
                memory_[at + i] = in[6 + i];
            }
            // The write that leaves the state yellow has its tables judged before the reply goes
            // out.
            if (StateIndex() == kColdYellow)
                Take();
            break;
        }
        case Accept:
            payload = {0};
            if (StateIndex() == kColdYellow) {
                Take();
                payload[0] = 1;
            }
            break;
        case ServeRequest: payload = {0}; break;
        default: reply[7] = kNotKnown; break;
        }
        // Low byte first: a payload of 300 bytes is sent as 44, 1.
        reply[10] = static_cast<uint8_t>(payload.size());
        reply[11] = static_cast<uint8_t>(payload.size() >> 8);
        reply.insert(reply.end(), payload.begin(), payload.end());
        return reply;
    }

private:
    static int Word(const uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }
    int WordAt(int at) const { return Word(memory_.data() + at); }
    void PutWord(int at, int value) {
        memory_[at] = static_cast<uint8_t>(value);
        memory_[at + 1] = static_cast<uint8_t>(value >> 8);
    }
    int Offset(int table) const { return WordAt(2 * table); }
    // Found through the offset table, not at kStateAt, because a download may place the state
    // words elsewhere.
    int StateAt() const { return Offset(kState); }
    int StateIndex() const { return WordAt(StateAt() + 2 * kStateWord) & kStateMask; }

    // Where a transfer of a table lies in the memory; there is no trace buffer.
    bool Place(int table, int offset, int count, int& at) const {
        // The limit is the end of the memory, not of the table. Callers may use the position only
        // after a true result.
        if (table == kTraceBuffer || table >= kTables || count < 0)
            return false;
        at = (table == kWholeMemory ? 0 : Offset(table)) + offset;
        return at + count <= kMemoryBytes;
    }

    // There is nothing to check the tables with but their place: they must lie in the memory.
    void Take() {
        const int state = StateAt() + 2 * kStateWord;
        // The 4 bytes are the two i/o words.
        const bool fits = WordAt(StateAt() + 2 * kMemoryUsed) <= kMemoryBytes && Offset(kIo) + 4 <= kMemoryBytes;
        // Only the state bits change: 0x0203 becomes 0x0204 when the tables fit, else 0x0202.
        PutWord(state, (WordAt(state) & ~kStateMask) | (fits ? kColdGreen : kColdRed));
        // The memory size and the trace size are the controller's own, so they replace whatever
        // the download wrote there.
        PutWord(StateAt() + 2 * kMemorySize, kMemoryBytes);
        PutWord(StateAt() + 2 * kTraceSize, 0);
    }

    uint16_t input_;
    Bytes memory_;
    bool first_ = true;
};

// Reads and removes a file; empty when there is none.
bool Take(const std::string& path, Bytes& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    // One byte more than the largest frame, 1037 in all: an oversized file then fails the length
    // test in IsRequest instead of being cut to a frame that looks whole.
    bytes.assign(kHeader + kMaxPayload + 1, 0);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    // Windows does not delete a file that is still open this way, so the close comes first.
    std::fclose(file);
    DeleteFileA(path.c_str());
    return true;
}

void Put(const std::string& folder, const Bytes& bytes) {
    // The reply is written under another name and then renamed, so that a reader of QVREP.BIN does
    // not find half a frame.
    const std::string part = folder + "\\REPLY.TMP";
    FILE* file = std::fopen(part.c_str(), "wb");
    if (!file)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    MoveFileExA(part.c_str(), (folder + "\\QVREP.BIN").c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool IsRequest(const Bytes& frame) {
    if (frame.size() < kHeader || frame[0] != 'Q' || frame[1] != 'V' || frame[2] != 'R' || frame[3] != 1)
        return false;
    const size_t length = frame[10] | frame[11] << 8;
    // The stated length must match the size exactly, since Answer relies on the size alone.
    return length <= kMaxPayload && frame.size() == kHeader + length;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "minimal_controller <folder> <input code> <lifetime in seconds>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Base 0 accepts 250 and 0xFA alike; text that is no number gives 0.
    Controller controller(static_cast<uint16_t>(std::strtoul(argv[2], nullptr, 0)));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
    while (std::chrono::steady_clock::now() < end) {
        Bytes request;
        // The file is removed before its content is judged, so an unreadable request is dropped
        // without a reply and not met again on the next turn.
        if (Take(folder + "\\QVREQ.BIN", request) && IsRequest(request))
            Put(folder, controller.Answer(request));
        // Running after the answer, the pass puts the input into newly taken tables in the same
        // turn.
        controller.Pass();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}
