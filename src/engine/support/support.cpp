/*
 * Gives the engine its windows, resources, files and helper programs through thin calls to the
 * platform layer. SuppStart registers the two module instances, which the string and resource
 * lookups here build on. The frame and the MDI client are kept in one shared record that their
 * setters fill; boxes and the file dialog derive their owner from it at each call, so they follow
 * whatever window is current.
 */
#include "engine/support/support.h"

#include "platform/kestil/file_dialog.h"
#include "platform/kestil/profile.h"
#include "platform/win/module.h"
#include "platform/win/process.h"
#include "platform/win/temp_file.h"
#include "platform/win/window.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

// Both handles stay null until their setters are called, and SuppGetMainWindow copes with either
// order.
struct {
    HWND frame = nullptr;
    HWND mdiClient = nullptr;
} mainWindows;

}  // namespace

void SuppStart(HINSTANCE library, HINSTANCE resources) {
    UtSetInstances(library, resources);
    // Without this registry value no help file is set here.
    if (const std::optional<std::string> folder = GetRegCurrentUser(UserSlot::HelpFolder))
        UtSetHelpFile(*folder + "\\QVWIN.HLP");
}

HINSTANCE SuppGetResources() {
    return UtGetResInstance();
}

void SuppSetMainWindow(HWND frame) {
    mainWindows.frame = frame;
}

void SuppSetMdiClient(HWND client) {
    mainWindows.mdiClient = client;
}

HWND SuppGetMainWindow() {
    // While the frame is being created, only its client is known.
    if (!mainWindows.frame && mainWindows.mdiClient)
        return GetParent(mainWindows.mdiClient);
    return mainWindows.frame;
}

HWND SuppGetOwnerWindow() {
    return BoxOwnerOver(SuppGetMainWindow());
}

void SuppShowBox(const EngineBox& box) {
    UtMessageBoxId(SuppGetOwnerWindow(), box.isError ? MB_ICONHAND : MB_ICONINFORMATION, box.captionId, box.textId,
                   FormatArguments(box.arguments.begin(), box.arguments.end()));
}

HFILE SuppOpenFile(const std::string& path, int mode) {
    if (mode == SUPPFILE_DELETE)
        return DeleteFileA(path.c_str()) ? 1 : HFILE_ERROR;
    // _lcreat empties a file that already exists, while _lopen needs one to be there. Any mode
    // other than SUPPFILE_DELETE and SUPPFILE_CREATE ends up in _lopen.
    return mode == SUPPFILE_CREATE ? _lcreat(path.c_str(), 0) : _lopen(path.c_str(), OF_READWRITE);
}

std::optional<std::string> SuppTempFileName(const char* prefix, unsigned number) {
    return TempFileName(prefix, number);
}

std::optional<std::string> SuppFileDialog(int titleId, int filterId, const std::string& defaultName) {
    return SelectFile({.owner = SuppGetOwnerWindow(),
                       .resources = SuppGetResources(),
                       .save = true,
                       .filterId = static_cast<UINT>(filterId),
                       .title = UtLoadString(titleId),
                       .folder = DefaultGetDir(DirSlot::EngineFiles),
                       .name = defaultName});
}

bool SuppRunCommand(const std::string& commandLine) {
    return StartProgram(commandLine);
}

bool SuppOpenInEditor(const std::string& path) {
    // Without an editor in the registry, Notepad is used.
    const std::string editor = GetRegCurrentUser(UserSlot::TextEditor).value_or("notepad.exe");
    if (SuppRunCommand(QuotedCommandLine(editor, path)))
        return true;
    // The box names both the editor and the file, since either may be what the user has to
    // correct.
    SuppShowBox({IDS_SYSTEM_NAME, IDS_NO_TEXT_EDITOR, {editor, path}});
    return false;
}

}  // namespace qv
