/*
 * Builds a plain text report about the program, its registered user, the system and the installed
 * binaries, writes it into the program's folder and opens it in the editor. Each section is a
 * function that returns finished text, put together from lines and from entries of label and
 * value. The title made here serves both the report and the about box. The one piece of shared
 * state is the build text of QVWIN, which has to be handed over before the report is written, or
 * its entry stays blank.
 */
#include "engine/shell/program_information.h"

#include "base/file.h"
#include "base/text.h"
#include "engine/image/time_stamp.h"
#include "engine/support/support.h"
#include "platform/kestil/profile.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

constexpr size_t kMaxUserTextLength = 64;

std::string guiBuildText;

std::string Line(std::string_view text = {}) {
    return std::string(text) + "\r\n";
}

// The label is padded to 30 columns so that the values line up: "User:" is followed by 25 blanks.
// A label of 30 characters or more, such as a long file name, runs straight into its value.
std::string Entry(const char* label, const std::string& value) {
    return Line(Format("%-30s%s", label, value.c_str()));
}

std::string ProgramSection() {
    return Line("----------------- Quorvel Program Infos -----------------") + Entry("Edition Name:", ProgramTitle()) +
           Entry("Compile Timestamp QVWIN:", guiBuildText) +
           Entry("Compile Timestamp EXECUTER:", __DATE__ " " __TIME__) + Line();
}

std::string UserSection() {
    const auto value = [](const char* name) {
        // A missing registry value becomes an empty text, so the entry keeps its label; longer
        // texts are cut to 64 characters.
        return GetRegistryInfo(HKEY_LOCAL_MACHINE, "User Info", name).value_or("").substr(0, kMaxUserTextLength);
    };
    return Line("----------------------- User Infos -----------------------") + Entry("User:", value("User")) +
           Entry("Organization:", value("Company")) + Line();
}

const char* PlatformName(DWORD platform) {
    switch (platform) {
    case VER_PLATFORM_WIN32s: return "Win32s on Windows 3.1";
    case VER_PLATFORM_WIN32_WINDOWS: return "Win32 on Windows 95";
    case VER_PLATFORM_WIN32_NT: return "Windows NT";
    default: return "unknown";
    }
}

std::string WindowsEntries() {
    OSVERSIONINFOA version = {};
    // Windows reads the size to tell which form of the structure it gets, so it must be set before
    // the call.
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    std::string text = Entry("Platform:", PlatformName(version.dwPlatformId));
    text += Entry("Windows Version:",
                  Format("%lu.%lu (%lu)", version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber));
    if (version.szCSDVersion[0])
        text += Entry("CSDVersion:", version.szCSDVersion);
    return text;
}

std::string ProcessorEntries() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    std::string text;
    // Other architectures, such as that of a 64-bit process, get just the number of processors.
    if (system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_INTEL) {
        text = Entry("Processor Architecture:", "INTEL");
        const int level = system.wProcessorLevel;
        // The revision holds the model in its high byte and the stepping in its low byte: 0x0204
        // at level 5 gives "Pentium, Model 2, Stepping 4". A level outside 3 to 6 adds no
        // processor entry.
        const int model = HIBYTE(system.wProcessorRevision);
        const int stepping = LOBYTE(system.wProcessorRevision);
        if (level == 3 || level == 4)
            text += Entry("Processor:", Format("80%d86, Stepping Level 0, Stepping %d", level, stepping));
        else if (level == 5)
            text += Entry("Processor:", Format("Pentium, Model %d, Stepping %d", model, stepping));
        else if (level == 6)
            text += Entry("Processor:", "P6");
    }
    return text + Entry("Number of Processors:", std::to_string(system.dwNumberOfProcessors));
}

std::string MemoryEntries() {
    MEMORYSTATUSEX memory = {};
    memory.dwLength = sizeof memory;
    GlobalMemoryStatusEx(&memory);
    // The shift by 20 turns bytes into whole megabytes, rounded down: 8589934592 bytes show as
    // 8192 MB. The free memory stays in bytes.
    return Entry("Total Memory Space:", std::to_string(memory.ullTotalPhys >> 20) + " MB") +
           Entry("Free Memory Space:", std::to_string(memory.ullAvailPhys) + " Bytes") +
           Entry("Used Memory:", std::to_string(memory.dwMemoryLoad) + " %");
}

std::string SystemSection() {
    return Line("----------------------- System Infos ----------------------") + WindowsEntries() + ProcessorEntries() +
           MemoryEntries() + Line();
}

std::string FileEntry(const WIN32_FIND_DATAA& file) {
    FILETIME local = {};
    SYSTEMTIME t = {};
    // The file system's time is in UTC, so it is turned into local time before it is split into
    // day and hour.
    FileTimeToLocalFileTime(&file.ftLastWriteTime, &local);
    FileTimeToSystemTime(&local, &t);
    return Entry(file.cFileName, Format("%7lu %02u.%02u.%02u %02u:%02u:%02u", file.nFileSizeLow, t.wDay, t.wMonth,
                                        t.wYear, t.wHour, t.wMinute, t.wSecond));
}

std::string BinariesSection(const std::string& folder) {
    std::string text = Line("-------------------- Quorvel Binaries -------------------");
    for (const char* pattern : {"*.EXE", "*.DLL"}) {
        WIN32_FIND_DATAA file;
        // The pattern is put directly behind the folder, which therefore has to end with a
        // backslash.
        const HANDLE first = FindFirstFileA((folder + pattern).c_str(), &file);
        if (first == INVALID_HANDLE_VALUE)
            continue;
        // The handle is wrapped after the check, so FindClose gets just handles of searches that
        // were opened. The first call has already delivered a file, hence the loop that tests at
        // its end.
        const Unique<HANDLE, FindClose> search(first);
        do {
            text += FileEntry(file);
        } while (FindNextFileA(search.get(), &file));
    }
    return text;
}

}  // namespace

std::string ProgramTitle() {
    // Just the first character is kept, and a missing value adds nothing to the version.
    const std::string servicePack = GetRegistryInfo(HKEY_LOCAL_MACHINE, "", "Service Pack").value_or("").substr(0, 1);
    return UtLoadString(IDS_SYSTEM_NAME) + " " + UtLoadString(IDS_SYSTEM_VERSION) + servicePack + " Workbench";
}

std::string AboutTitle() {
    return "Tarrow " + ProgramTitle();
}

void SetGuiBuildText(std::string text) {
    guiBuildText = std::move(text);
}

bool WriteProgramInformation() {
    const std::string folder = DefaultGetDir(DirSlot::Program);
    const std::string path = folder + "QVINFO.TXT";
    const std::string text = Entry("File:", path) + Entry("Date:", LocalDateText()) + Line() + ProgramSection() +
                             UserSection() + SystemSection() + BinariesSection(folder);
    // The editor is opened after a successful write, so it does not show an older report as the
    // new one.
    if (!WriteWholeFile(path, text))
        return false;
    SuppOpenInEditor(path);
    return true;
}

}  // namespace qv
