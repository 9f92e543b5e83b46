#include "platform/win/module.h"

#include <new>
#include <utility>

#include "base/path.h"
#include "platform/help/help.h"
#include "platform/win/ansi_text.h"
#include "platform/win/window.h"
#include "resources/ids/common.h"

namespace qv {
namespace {

struct ModuleState {
    HINSTANCE program = nullptr;
    HINSTANCE resources = nullptr;
    char decimalSeparator = '.';
    bool remoteControlled = false;
    std::string helpFile;
    void (*fatalExit)(int) = nullptr;
} state;

std::string ProgramFile() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(state.program, path, MAX_PATH);
    return path;
}

[[noreturn]] void FatalExit(int exitCode) {
    // The hook closes windows, which may fail in the same way again.
    if (const auto hook = std::exchange(state.fatalExit, nullptr))
        hook(exitCode);
    ExitProcess(exitCode);
}

}  // namespace

void UtSetInstances(HINSTANCE program, HINSTANCE resources) {
    state.program = program;
    state.resources = resources;
    std::set_new_handler(UtOutOfMemory);
}

HINSTANCE UtGetAppInstance() {
    return state.program;
}

HINSTANCE UtGetResInstance() {
    return state.resources;
}

std::string UtGetAppDir() {
    if (!state.program)
        UtInternalError("GetAppDirectory");
    return GetPathName(ProgramFile());
}

void UtSetFatalExitHook(void (*hook)(int)) {
    state.fatalExit = hook;
}

void UtInternalError(const std::string& failedCall) {
    std::string text = "!! I N T E R N A L   E R R O R !!\n\n";
    if (state.program)
        text += Format("in %s\n\n", AnsiUpper(ProgramFile()).c_str());
    text += Format("Call to function %s failed.\nProgram must be terminated.\nPlease report to Tarrow GmbH.",
                   failedCall.c_str());
    MessageBoxA(nullptr, text.c_str(), "", MB_TASKMODAL | MB_ICONERROR);
    FatalExit(kExitInternalError);
}

void UtOutOfMemory() {
    MessageBoxA(nullptr, "System is out of memory. Cannot proceed !", "", MB_SYSTEMMODAL | MB_ICONERROR);
    FatalExit(kExitOutOfMemory);
}

std::string UtLoadString(UINT id) {
    return UtLoadString(state.resources, id);
}

std::string UtLoadString(HINSTANCE library, UINT id) {
    // Asked for no characters, Windows gives the length and a pointer into the resource.
    const wchar_t* stored = nullptr;
    const int length = LoadStringW(library, id, reinterpret_cast<wchar_t*>(&stored), 0);
    if (length == 0)
        UtInternalError(Format("LoadString(%u)", id));
    std::string text(WideCharToMultiByte(CP_ACP, 0, stored, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, stored, length, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

std::string UtFormatString(UINT id, const FormatArguments& arguments) {
    return FormatText(UtLoadString(id), arguments);
}

HMENU UtLoadMenu(const char* name) {
    const HMENU menu = LoadMenuA(state.resources, name);
    if (!menu)
        UtInternalError(Format("LoadMenu(%s)", name));
    return menu;
}

HCURSOR UtLoadCursor(HINSTANCE instance, const char* name) {
    const HCURSOR cursor = LoadCursorA(instance, name);
    if (!cursor)
        UtInternalError("LoadCursor");
    return cursor;
}

void UtSetDecimalSeparator(char separator) {
    state.decimalSeparator = separator;
}

char UtGetDecimalSeparator() {
    return state.decimalSeparator;
}

std::string UtFormatLocal(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    if (const size_t point = text.rfind('.'); point != text.npos)
        text[point] = state.decimalSeparator;
    return text;
}

void UtSetHelpFile(const std::string& path) {
    state.helpFile = path;
}

const std::string& UtGetHelpFile() {
    return state.helpFile;
}

void UtShowHelp(HWND owner, int context) {
    UtWinHelp(owner, state.helpFile, HELP_CONTEXT, context);
}

bool UtWinHelp(HWND owner, const std::string& helpFile, UINT command, int context) {
    const HelpOpening opening = OpenHelpPage(owner, helpFile, command, context);
    switch (opening.result) {
    case HelpResult::Opened: return true;
    case HelpResult::Missing: ShowInformation(owner, IDS_HELP_MISSING, {opening.page}); return false;
    case HelpResult::NotOpened: ShowInformation(owner, IDS_HELP_NOT_OPENED, {opening.page}); return false;
    }
    return false;
}

bool UtIsRemoteControlled() {
    return state.remoteControlled;
}

void UtSetRemoteControlled(bool controlled) {
    state.remoteControlled = controlled;
}

int UtMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) {
    const ModalOwnerScope modal(owner);
    return MessageBoxA(owner, text.c_str(), caption.c_str(), style | (state.remoteControlled ? MB_SYSTEMMODAL : 0));
}

int UtMessageBoxId(HWND owner, UINT style, UINT captionId, UINT textId, const FormatArguments& arguments) {
    const std::string caption = captionId ? UtLoadString(captionId) : "";
    return UtMessageBox(owner, textId ? UtFormatString(textId, arguments) : "Invalid String Id", caption, style);
}

void UtReportMissingResources(const std::string& path) {
    UtMessageBox(nullptr, "Cannot open Resource Library '" + path + "'. Check your installation procedure.",
                 "Fuzzy Error", MB_SYSTEMMODAL | MB_ICONERROR);
}

void ShowWarning(HWND owner, UINT textId, const FormatArguments& arguments) {
    UtMessageBoxId(owner, MB_ICONWARNING, MBCAP_WARNING, textId, arguments);
}

bool AskYesNo(HWND owner, UINT textId, const FormatArguments& arguments) {
    return UtMessageBoxId(owner, MB_ICONQUESTION | MB_YESNO, MBCAP_QUESTION, textId, arguments) == IDYES;
}

void ShowInformation(HWND owner, UINT textId, const FormatArguments& arguments) {
    UtMessageBoxId(owner, MB_ICONINFORMATION, MBCAP_INFORMATION, textId, arguments);
}

void ShowError(HWND owner, UINT textId, const FormatArguments& arguments) {
    UtMessageBoxId(owner, MB_ICONERROR, MBCAP_ERROR, textId, arguments);
}

}  // namespace qv
