// The exports of QVRUN32.DLL: handles and argument checks around OpenSystem.
#include "runtime/dll/qvrun.h"

#include <cstring>
#include <map>
#include <mutex>
#include <new>

#include "base/file.h"
#include "runtime/dll/open_system.h"

namespace {

using qv::OpenSystem;

// No image is longer, so there is no need to read all of a file that is something else.
constexpr size_t kLongestImage = 65535;

// The state that all exports share. The mutex guards the map and lastHandle, and also the systems
// themselves, since even reading a value may run one.
struct Library {
    std::mutex mutex;
    std::map<HQVRUN, std::unique_ptr<OpenSystem>> systems;
    HQVRUN lastHandle = 0;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// The answer of use(system), or 0 for a bad handle.
template <class Use>
UINT WithSystem(HQVRUN handle, Use use) {
    // Held until use returns, so qvrClose cannot destroy the system meanwhile. The mutex is not
    // recursive: use must not call an export or Register.
    const std::lock_guard lock(TheLibrary().mutex);
    const auto entry = TheLibrary().systems.find(handle);
    return entry == TheLibrary().systems.end() ? 0 : use(*entry->second);
}

std::unique_ptr<OpenSystem> ReadSystem(const char* path) {
    const qv::UniqueFile file(std::fopen(path, "rb"));
    if (!file)
        return nullptr;
    std::string bytes(kLongestImage, '\0');
    // Cuts the buffer to what was read, so that Open sees the real length and not the zero
    // padding. A read error thus looks like a shorter file.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return OpenSystem::Open(bytes);
}

// Takes ownership of the system and returns the handle it is filed under, which is never 0.
HQVRUN Register(std::unique_ptr<OpenSystem> system) {
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    // The counter may wrap: after 4294967295 comes 0, which is skipped, and then 1, unless a
    // system still open has that number.
    do
        ++library.lastHandle;
    while (library.lastHandle == 0 || library.systems.contains(library.lastHandle));
    library.systems[library.lastHandle] = std::move(system);
    return library.lastHandle;
}

}  // namespace

// The function-level try keeps a failed allocation from crossing the C interface, whether it
// happens while reading, unpacking or registering.
BOOL WINAPI qvrOpen(UINT, LPCSTR path, HQVRUN* handle) try {
    if (!handle)
        return FALSE;
    *handle = 0;
    // Reading and checking the file happen without the lock; only Register takes it, so a slow
    // disk does not hold up calls on other systems.
    if (auto system = path ? ReadSystem(path) : nullptr)
        *handle = Register(std::move(system));
    return *handle != 0;
} catch (const std::bad_alloc&) {
    return FALSE;
}

BOOL WINAPI qvrClose(HQVRUN handle) {
    const std::lock_guard lock(TheLibrary().mutex);
    // Erasing destroys the system along with its entry. A handle that is unknown or already closed
    // erases nothing and gives FALSE.
    return TheLibrary().systems.erase(handle) != 0;
}

UINT WINAPI qvrGetInfo(HQVRUN handle, UINT question) {
    return WithSystem(handle, [&](const OpenSystem& system) -> UINT {
        switch (question) {
        case QVR_GETINCOUNT: return system.inputCount();
        case QVR_GETOUTCOUNT: return system.outputCount();
        case QVR_GETDATATYPE: return system.hasShellValues() ? QVR_INFO_DOUBLE : QVR_INFO_FUZZY;
        default: return 0;
        }
    });
}

BOOL WINAPI qvrGetIONameByIndex(HQVRUN handle, QVRIOI index, UINT size, LPSTR name) {
    if (!name || size == 0)
        return FALSE;
    // Leaves an empty string when the handle, index or size is refused.
    name[0] = '\0';
    return WithSystem(handle, [&](const OpenSystem& system) {
        // Equality fails too, because the terminator needs a place: a name of 5 characters needs a
        // size of 6.
        if (index >= system.valueCount() || std::strlen(system.Name(index)) >= size)
            return false;
        std::strcpy(name, system.Name(index));
        return true;
    });
}

BOOL WINAPI qvrGetIORange(HQVRUN handle, QVRIOI index, double* minimum, double* maximum) {
    return WithSystem(handle, [&](const OpenSystem& system) {
        if (index >= system.valueCount() || !minimum || !maximum)
            return false;
        const OpenSystem::Value& value = system.value(index);
        *minimum = system.hasShellValues() ? value.shellMin : value.info.minimum;
        *maximum = system.hasShellValues() ? value.shellMax : value.info.maximum;
        return true;
    });
}

BOOL WINAPI qvrSetShellValue(HQVRUN handle, QVRIOI index, double value) {
    return WithSystem(handle, [&](OpenSystem& system) {
        // Without shell values the shell limits stay 0, and the conversion in SetShell would
        // divide by their difference.
        if (index >= system.inputCount() || !system.hasShellValues())
            return false;
        system.SetShell(index, value);
        return true;
    });
}

BOOL WINAPI qvrSetCodeValue(HQVRUN handle, QVRIOI index, FUZZY value) {
    return WithSystem(handle, [&](OpenSystem& system) {
        if (index >= system.inputCount())
            return false;
        system.SetCode(index, value);
        return true;
    });
}

BOOL WINAPI qvrGetShellValue(HQVRUN handle, QVRIOI index, double* value, BOOL* isDefault) {
    return WithSystem(handle, [&](OpenSystem& system) {
        if (index >= system.valueCount() || !value || !system.hasShellValues())
            return false;
        *value = system.Shell(index);
        // Shell has already run the tables if needed, and the lock is still held, so the flag and
        // the value come from the same run.
        if (isDefault)
            *isDefault = system.IsDefault(index);
        return true;
    });
}

BOOL WINAPI qvrGetCodeValue(HQVRUN handle, QVRIOI index, FUZZY* value, BOOL* isDefault) {
    return WithSystem(handle, [&](OpenSystem& system) {
        // No check for shell values here: codes exist in both kinds of file.
        if (index >= system.valueCount() || !value)
            return false;
        *value = system.Code(index);
        if (isDefault)
            *isDefault = system.IsDefault(index);
        return true;
    });
}

// The library has no online channel, so there is never a trace waiting for its trigger.
BOOL WINAPI qvrTrace(HQVRUN handle, BOOL) {
    // Only tells whether the handle is open; the condition is ignored.
    return WithSystem(handle, [](const OpenSystem&) { return true; });
}
