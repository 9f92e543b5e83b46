// The target simulator, as a process of its own: QVTARGET <folder> [settings]. It answers the requests that come as
// files in the folder, or with --serial n those that come over COMn, and takes orders from QVCTL.TXT in the folder,
// one a line:
//   input <value> <code>   die   silent   answer   lose-link   change-set   add <name>|-   remove <n>   trigger
//   damage-text <n>   project-id <n> <id>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/online/logic/frame_stream.h"
#include "engine/online/logic/shared_folder.h"
#include "engine/simulator/target_program.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kControlFile = "QVCTL.TXT";
// The pause at the end of each round of the main loop, so that waiting for requests does not take
// up a whole processor.
constexpr auto kPoll = std::chrono::milliseconds(1);

void Usage() {
    std::cerr << "QVTARGET <folder> [--targets A,A,-] [--io 0x0101] [--dtio 1|8|d] [--kbm n] [--qvl n] [--trc n]\n"
                 "         [--big] [--doubles] [--no-request] [--version n] [--stay-cold] [--request-delay ms]\n"
                 "         [--period ms] [--offset value] [--lifetime s] [--serial port]\n"
                 "--io 0xIIOO gives the number of input values II and output values OO, --kbm the bytes of table\n"
                 "memory, --trc those of the trace buffer; --targets lists the targets, those of one name sharing\n"
                 "their tables, - for one of its own.\n"
                 "Answers Quorvel's online link as one or more controllers would: through the shared folder, or with\n"
                 "--serial n over COMn. Orders, one a line, go into QVCTL.TXT in the folder: input <value> <code>,\n"
                 "trigger, die. It ends with Ctrl+C, the order die, or after --lifetime seconds.\n";
}

// Where the requests come from and the replies go.
class Line {
public:
    // Run holds the line through a pointer to this base, so the destructor must be virtual for a
    // serial line to close its port.
    virtual ~Line() = default;
    // Gives nothing when no request is there. It must not wait, because the same loop also follows
    // the orders and moves the simulated time on.
    virtual std::optional<Bytes> Request() = 0;
    virtual void Reply(const Bytes& reply) = 0;
};

class FolderLine final : public Line {
public:
    explicit FolderLine(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<Bytes> Request() override { return TakeFile(folder_ / kSharedRequestFile); }
    void Reply(const Bytes& reply) override { WriteWholeFileAtomically(files_, folder_ / kSharedReplyFile, reply); }

private:
    std::filesystem::path folder_;
    FileSystem files_;
};

#ifdef _WIN32
// A COM port as a controller's serial line: raw bytes, and reads that never wait.
class SerialLine final : public Line {
public:
    // Gives null when the port cannot be opened or set up, and closes the handle on each failed
    // path after the opening. The constructor is private, so a SerialLine holds a port that is
    // already configured.
    static std::unique_ptr<SerialLine> Open(int port) {
        // Ports from COM10 on can be opened just by their device path, such as \\.\COM12; the same
        // form works for the lower ones.
        const std::string name = "\\\\.\\COM" + std::to_string(port);
        HANDLE handle = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return nullptr;
        DCB control{.DCBlength = sizeof(DCB)};
        // The largest interval, with the other two read timeouts left at zero, makes ReadFile
        // return at once with whatever has arrived. A write gives up after 1000 ms.
        COMMTIMEOUTS timeouts{.ReadIntervalTimeout = MAXDWORD, .WriteTotalTimeoutConstant = 1000};
        // The present state is read first, so that the fields not set below keep the driver's
        // values.
        if (!GetCommState(handle, &control)) {
            CloseHandle(handle);
            return nullptr;
        }
        control.BaudRate = CBR_9600;
        control.ByteSize = 8;
        control.Parity = NOPARITY;
        control.StopBits = ONESTOPBIT;
        control.fBinary = TRUE;
        // With software flow control the driver would take the bytes 0x11 and 0x13 as signals, but
        // in a binary request or reply they are data.
        control.fOutX = control.fInX = FALSE;
        if (!SetCommState(handle, &control) || !SetCommTimeouts(handle, &timeouts)) {
            CloseHandle(handle);
            return nullptr;
        }
        // std::make_unique cannot reach the private constructor, hence the plain new.
        return std::unique_ptr<SerialLine>(new SerialLine(handle));
    }
    ~SerialLine() override { CloseHandle(handle_); }

    std::optional<Bytes> Request() override {
        DWORD errors = 0;
        COMSTAT status{};
        uint8_t bytes[1024];
        DWORD read = 0;
        // ClearCommError reports how much is queued and also clears an error state that would
        // block further reads. The loop empties the queue in pieces of up to 1024 bytes: 1500
        // waiting bytes come as 1024 and 476. The stream is a member, so bytes taken in one call
        // are still at hand in the next, when the rest of a request may arrive.
        while (ClearCommError(handle_, &errors, &status) && status.cbInQue > 0 &&
               ReadFile(handle_, bytes, std::min<DWORD>(status.cbInQue, sizeof bytes), &read, nullptr) && read > 0)
            stream_.Take(std::span(bytes, read));
        return stream_.Next();
    }
    void Reply(const Bytes& reply) override {
        DWORD written = 0;
        WriteFile(handle_, reply.data(), static_cast<DWORD>(reply.size()), &written, nullptr);
    }

private:
    explicit SerialLine(HANDLE handle) : handle_(handle) {}
    HANDLE handle_;
    FrameStream stream_;
};
#endif

// Follows the orders of the control file; false when the program is to end.
bool FollowOrders(const std::filesystem::path& folder, TargetProgram& program) {
    // Without a control file there is nothing to do, and the program goes on.
    const std::optional<Bytes> orders = TakeFile(folder / kControlFile);
    if (!orders)
        return true;
    std::istringstream lines(std::string(orders->begin(), orders->end()));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string order;
        // An empty line leaves the order empty. It matches none of the names below and is skipped
        // without a message, as is an unknown order.
        words >> order;
        if (order == "input") {
            int value = 0;
            unsigned code = 0;
            // Both numbers are read as decimals, unlike those of the command line, so 0x10 would
            // be read as 0. A missing number stays 0, and the code is cut to 16 bits: 65537
            // becomes 1.
            words >> value >> code;
            program.SetInput(value, static_cast<uint16_t>(code));
        } else if (order == "die") {
            // The lines behind this one are not carried out, and Run ends with 0.
            return false;
        } else if (order == "silent") {
            program.StopAnswering(true);
        } else if (order == "answer") {
            program.StopAnswering(false);
        } else if (order == "lose-link") {
            program.ReportLinkLoss();
        } else if (order == "change-set") {
            program.ChangeSet();
        } else if (order == "add") {
            std::string name;
            words >> name;
            // A dash, or no name at all, is passed on as an empty name, just as in the list of
            // --targets.
            program.AddTarget(name == "-" ? "" : name);
        } else if (order == "remove") {
            int target = -1;
            // With no number behind the order the target stays -1; a word that is not a number
            // makes it 0. The two orders below that name a target read it the same way.
            words >> target;
            program.RemoveTarget(target);
        } else if (order == "trigger") {
            program.TriggerTrace();
        } else if (order == "damage-text") {
            int target = -1;
            words >> target;
            program.DamageProjectText(target);
        } else if (order == "project-id") {
            int target = -1;
            std::string id;
            words >> target;
            // Takes the rest of the line after skipping the blanks in front, so an id may itself
            // contain blanks.
            std::getline(words >> std::ws, id);
            program.SetProjectId(target, id);
        }
    }
    return true;
}

// Returns 2 for a wrong command line, 1 when the folder or the port is not available, and 0 when
// the lifetime is over or the order die came.
int Run(int argc, char** argv) {
    if (argc < 2) {
        Usage();
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    TargetSettings settings;
    // Without --targets there is one target with tables of its own.
    std::string targets = "-";
    int lifetime = 0;  // until it is ended
    int serialPort = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // Takes the next argument and moves the loop past it. Base 0 accepts hexadecimal, so --io
        // 0x0203 stands for 2 inputs and 3 outputs; a leading 0 means octal. A missing value gives
        // 0.
        const auto number = [&] { return i + 1 < argc ? std::strtol(argv[++i], nullptr, 0) : 0L; };
        // As the last argument, without a list behind it, --targets fails this test, matches no
        // other option and ends in the usage text. The same holds for --dtio.
        if (option == "--targets" && i + 1 < argc)
            targets = argv[++i];
        else if (option == "--io")
            settings.ioSize = static_cast<uint16_t>(number());
        else if (option == "--dtio" && i + 1 < argc)
            settings.dataType = static_cast<unsigned char>(argv[++i][0]);
        else if (option == "--kbm")
            settings.kbmSize = static_cast<uint16_t>(number());
        else if (option == "--qvl")
            settings.qvlSize = static_cast<uint16_t>(number());
        else if (option == "--trc")
            settings.trcSize = static_cast<uint16_t>(number());
        else if (option == "--big")
            settings.bigEndian = true;
        else if (option == "--doubles")
            settings.doubles = true;
        else if (option == "--no-request")
            settings.requestStep = false;
        else if (option == "--version")
            settings.version = static_cast<uint16_t>(number());
        else if (option == "--stay-cold")
            settings.staysCold = true;
        else if (option == "--request-delay")
            settings.requestDelayMs = static_cast<int>(number());
        else if (option == "--period")
            settings.passPeriodMs = static_cast<int>(number());
        else if (option == "--offset")
            settings.offsetValue = static_cast<int>(number());
        else if (option == "--lifetime")
            lifetime = static_cast<int>(number());
        else if (option == "--serial")
            serialPort = static_cast<int>(number());
        else {
            Usage();
            return 2;
        }
    }
    std::error_code error;
    // The form with an error code gives false for a path that cannot be examined, instead of
    // throwing. The folder is needed with --serial too, as the orders come through it.
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "QVTARGET: there is no folder " << folder.string() << "\n";
        return 1;
    }
    TargetProgram program(settings);
    std::istringstream names(targets);
    // The list "A,A,-" adds three targets, two of them named A and one without a name. A comma at
    // the end adds none.
    for (std::string name; std::getline(names, name, ',');)
        program.AddTarget(name == "-" ? "" : name);

    std::unique_ptr<Line> line;
    if (serialPort == 0) {
        line = std::make_unique<FolderLine>(folder);
    } else {
#ifdef _WIN32
        line = SerialLine::Open(serialPort);
#endif
        // The line is still null when the port could not be opened, and also on a system other
        // than Windows, where no serial line is built.
        if (!line) {
            std::cerr << "QVTARGET: COM" << serialPort << " cannot be opened\n";
            return 1;
        }
    }

    std::cout << "Quorvel target simulator: " << program.targetCount()
              << (program.targetCount() == 1 ? " target" : " targets") << " on "
              << (serialPort == 0 ? folder.string() : "COM" + std::to_string(serialPort))
              << (lifetime > 0 ? ", for " + std::to_string(lifetime) + " seconds" : "") << ". Ctrl+C ends it."
              << std::endl;
    // A test gives it a lifetime, so that a test that fails leaves nothing running.
    const auto end = Clock::now() + std::chrono::seconds(lifetime);
    auto last = Clock::now();
    // A lifetime of 0 or less means no end. The steady clock is not moved when the system's time
    // is set, so the length of a run does not depend on it.
    while (lifetime <= 0 || Clock::now() < end) {
        // Orders come before the request, so a change already applies to a request answered in the
        // same round.
        if (!FollowOrders(folder, program))
            return 0;
        if (const std::optional<Bytes> request = line->Request()) {
            // The program may leave a request without a reply, and then nothing is sent.
            if (const std::optional<Bytes> reply = program.Handle(*request))
                line->Reply(*reply);
        }
        const auto now = Clock::now();
        const int elapsed = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
        // The mark moves on just when at least one whole millisecond has passed. If it moved in
        // each round, short rounds would count as 0 and the simulated time would stand still: with
        // rounds of 0.6 ms the first gives 0 and the second, measured from the same mark, gives 1.
        if (elapsed > 0) {
            program.Advance(elapsed);
            last = now;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return 0;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    return qv::Run(argc, argv);
}
