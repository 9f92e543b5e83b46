// The library's entry, and the exports that tie it to the program.
#include "docwriter/api/pendrel.h"

#include "base/file.h"
#include "base/path.h"
#include "docwriter/library_state.h"
#include "docwriter/revision_dialog.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"
#include "resources/ids/pendrel.h"

namespace qv {
namespace {

void ReportMissingTexts(const std::string& path) {
    MessageBeep(MB_OK);
    if (UtGetResInstance())
        UtMessageBoxId(nullptr, MB_ICONINFORMATION, IDS_PENDREL_ERROR, IDS_PENDREL_NO_TEXTS, {path});
    else  // at start-up there are no texts yet to say it with
        UtReportMissingResources(path);
}

void FreeTexts() {
    if (const HINSTANCE texts = UtGetResInstance())
        FreeLibrary(texts);
    // Clears the handle along with the library, so that later calls do not find a freed module.
    UtSetInstances(UtGetAppInstance(), nullptr);
}

}  // namespace

PendrelState& Pendrel() {
    static PendrelState state;
    return state;
}

// Compares full paths as text without opening the files, so a relative and an absolute path can
// match, but two links to one file do not.
bool IsSameFile(const std::string& a, const std::string& b) {
    const auto full = [](const std::string& path) {
        char text[MAX_PATH];
        const DWORD length = GetFullPathNameA(path.c_str(), sizeof text, text, nullptr);
        // For a buffer that is too small the call returns the size it needs, and for a failure 0;
        // in both cases the path is compared as given.
        return length && length < sizeof text ? std::string(text, length) : path;
    };
    return EqualsNoCase(full(a), full(b));
}

void PendrelWarning(HWND owner, UINT textId, const FormatArguments& arguments) {
    UtMessageBoxId(owner, MB_ICONWARNING | MB_OK, IDS_PENDREL_WARNING, textId, arguments);
}

bool PendrelAsk(HWND owner, UINT captionId, UINT textId, const FormatArguments& arguments) {
    return UtMessageBoxId(owner, MB_ICONQUESTION | MB_YESNO, captionId, textId, arguments) == IDYES;
}

void PendrelError(HWND owner, UINT textId, const FormatArguments& arguments) {
    UtMessageBoxId(owner, MB_ICONSTOP | MB_OK, IDS_PENDREL_ERROR, textId, arguments);
}

}  // namespace qv

using namespace qv;

// On detach the last argument is null when the library is unloaded and set when the process ends.
// In the second case the texts are left to the system, as other modules may already be gone.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* processEnds) {
    if (reason == DLL_PROCESS_ATTACH)
        UtSetInstances(instance, nullptr);
    else if (reason == DLL_PROCESS_DETACH && !processEnds)
        FreeTexts();
    return TRUE;
}

BOOL PendrelSetResPath(const char* folder) {
    const std::string path = std::string(folder) + "\\RPENDREL.DLL";
    // A missing file leaves the texts loaded so far in place.
    if (!FileExists(path)) {
        ReportMissingTexts(path);
        return FALSE;
    }
    const HINSTANCE texts = LoadLibraryA(path.c_str());
    // A file that is there but does not load is said as a missing one is, with the texts loaded so far: start-up
    // would otherwise end without a word.
    if (!texts)
        ReportMissingTexts(path);
    // Comes after the report, which may need the old texts. When loading failed, no texts are left
    // from here on.
    FreeTexts();
    UtSetInstances(UtGetAppInstance(), texts);
    return texts != nullptr;
}

HWND PendrelSetMainWindow(HWND window) {
    return Pendrel().mainWindow = window;
}

BOOL PendrelEvaluateCommand(WPARAM wParam, LPARAM) {
    // The low word holds the command's id; FALSE tells the caller that the command was not handled
    // here.
    if (LOWORD(wParam) != IDM_REVISIONS)
        return FALSE;
    RevShowDialog(Pendrel().mainWindow);
    return TRUE;
}

void PendrelSetPrjName(const char* projectPath) {
    Pendrel().projectFileName = GetFileName(projectPath);
}

void PendrelSetRevFileName(const char* path) {
    Pendrel().revisionFilePath = path;
}
