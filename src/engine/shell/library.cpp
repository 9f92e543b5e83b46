// Loading and unloading executer.dll.
#include <windows.h>

#include "base/file.h"
#include "engine/online/online_link.h"
#include "engine/shell/channel_errors.h"
#include "engine/support/support.h"
#include "platform/kestil/profile.h"
#include "platform/win/handles.h"
#include "platform/win/module.h"
#include "resources/ids/engine.h"
#include "resources/ids/messages.h"

namespace qv {
namespace {

// Stays loaded as long as the library, because SuppStart is given only the bare handle.
UniqueModule resources;

void EndProgram(int exitCode) {
    // The frame is told first and has handled the message when the process ends. It gets the low
    // 16 bits of the code, ExitProcess the whole of it.
    SendMessageA(SuppGetMainWindow(), CTLM_FATALEXIT, LOWORD(exitCode), 0);
    ExitProcess(exitCode);
}

bool Attach(HINSTANCE library) {
    // As a data file, since this runs under the loader lock.
    if (const std::optional<std::string> folder = GetRegCurrentUser(UserSlot::LanguageFolder))
        resources.reset(LoadLibraryExA((*folder + "\\REXECUTE.DLL").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    // No box here: its texts would come from the very file that failed to load.
    if (!resources)
        return false;
    SuppStart(library, resources.get());
    UtSetFatalExitHook(EndProgram);
    SuppSetChannelErrorCallback(ReportChannelError);

    // The program folder must end in a backslash, as none is added. The file is only looked for,
    // not loaded.
    const std::string kernelFile = DefaultGetDir(DirSlot::Program) + "QVKERNEL.DLL";
    if (FileExists(kernelFile))
        return true;
    SuppShowBox({IDS_SYSTEM_NAME, IDS_KERNEL_FILE_MISSING, {kernelFile}});
    return false;
}

}  // namespace
}  // namespace qv

// When Attach returns false, Windows calls again with DLL_PROCESS_DETACH, so SuppCloseChannel must
// also cope with a start that never finished.
extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH)
        return qv::Attach(library);
    if (reason == DLL_PROCESS_DETACH)
        qv::SuppCloseChannel();
    return TRUE;
}
