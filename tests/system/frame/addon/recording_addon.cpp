/*
 * Logs each call that the program makes into its add-on interface as one line of text, from which
 * a test can read what was called, in what order and with which values. Commands of its own make
 * it act on the program in turn: it sends messages to the frame or counts windows and GDI objects.
 * Those messages need the frame's handle, which AddonModifyMenu stores, so that call must come
 * before them. Some answers depend on files that a test puts in place: one makes AddonInit refuse,
 * one stops the samples at a record, and one holds the program at their end.
 */
#include "recording_addon.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/file.h"
#include "base/text.h"
#include "resources/ids/commands.h"
#include "resources/ids/messages.h"
#include "shell/services/addon.h"
#include "shell/services/menus.h"

using namespace qv;
using namespace qv::test;

namespace {

// Null until AddonModifyMenu has run.
HWND frame;

// Opens and closes the log for each line, so a line is on disk as soon as the call is made, even
// if the program ends abruptly afterwards. If the log cannot be opened, the line is dropped.
void Record(const std::string& call) {
    if (const UniqueFile log{std::fopen(kAddonLog, "ab")})
        std::fprintf(log.get(), "%s\n", call.c_str());
}

// Copies the text with its zero into a movable global block and returns the handle, not a pointer.
// The receiver has to lock it to read the text.
LPARAM GlobalText(const char* text) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return reinterpret_cast<LPARAM>(block);
}

// Builds what the shell sends with WM_DROPFILES: the header, then the path. GPTR gives zeroed
// fixed memory, so the pointer is also the handle, and the header's flags say ANSI text. The two
// extra bytes are the zero that ends the path and the one that ends the list.
WPARAM DropOf(const char* path) {
    auto* drop = static_cast<DROPFILES*>(GlobalAlloc(GPTR, sizeof(DROPFILES) + std::strlen(path) + 2));
    drop->pFiles = sizeof(DROPFILES);
    std::strcpy(reinterpret_cast<char*>(drop + 1), path);
    return reinterpret_cast<WPARAM>(drop);
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    // EnumChildWindows already visits children at every depth. Going down from the root windows
    // only keeps nested ones from being counted more than once.
    if (GetAncestor(window, GA_ROOT) == window)
        EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

int CountWindows() {
    int count = 0;
    // Covers the thread that calls the add-on, with its hidden windows too.
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Wine's GetGuiResources always answers 0, but it takes a slot's number in place of a handle.
int CountGdiObjects() {
    int count = 0;
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    return count;
}

}  // namespace

extern "C" {

// Puts a menu of its own before the View menu, which moves that and all later ones.
int WINAPI AddonModifyMenu(HWND window, int menuCount, std::int16_t* positions) {
    Record(Format("ModifyMenu %d", menuCount));
    frame = window;
    const HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, IDM_ADDON, "&Run");
    InsertMenuA(GetMenu(frame), positions[MENUIDX_VIEW], MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                "&Learn");
    // The new menu now stands where View stood. Each position from View on grows by one, so that
    // the program's table matches the menu bar again: with View at 3, the new menu takes 3 and
    // View becomes 4.
    for (int index = MENUIDX_VIEW; index < menuCount; ++index)
        ++positions[index];
    return 1;
}

// The answer 1 tells the program that the command is dealt with, and 0 leaves it to the program.
int WINAPI AddonEvaluateCommand(WPARAM wParam, LPARAM) {
    Record(Format("Command %d", LOWORD(wParam)));
    switch (LOWORD(wParam)) {
    case kAddonSaveCopy:
        SendMessageA(frame, CTLM_SAVEPROJECT, 0, reinterpret_cast<LPARAM>(kAddonTemporaryProject));
        return 1;
    case kAddonLoadCopy:
        // Loading takes both texts as global blocks, the project's name and the path of the file,
        // whereas saving above takes a plain pointer.
        SendMessageA(frame, CTLM_LOADPROJECT, GlobalText(kAddonProjectName), GlobalText(kAddonTemporaryProject));
        return 1;
    case kAddonCountObjects: Record(Format("Objects %d %d", CountWindows(), CountGdiObjects())); return 1;
    case kAddonDropFile: SendMessageA(frame, WM_DROPFILES, DropOf(kAddonDroppedFile), 0); return 1;
    case kAddonSendTelegram: {
        char buffer[256] = {};
        std::strcpy(buffer, kAddonTelegram);
        // The length leaves out the zero. The same buffer is logged after the call, so the line
        // shows whatever the frame left in it.
        const LRESULT answer =
            SendMessageA(frame, CTLM_SENDTELEGRAM, std::strlen(kAddonTelegram), reinterpret_cast<LPARAM>(buffer));
        Record(Format("Telegram %d %s", static_cast<int>(answer), buffer));
        return 1;
    }
    // One of the frame's own commands, to show that the add-on comes first.
    case IDM_UNDOHISTORY:
    case IDM_ADDON: return 1;
    default: return 0;
    }
}

void WINAPI AddonSetEngine(HMODULE executer) {
    // Logs 1 if the handle is that of the loaded engine. The handle itself can differ from run to
    // run and would be of no use in a log.
    Record(Format("SetEngine %d", executer == GetModuleHandleA("executer.dll")));
}

void WINAPI AddonParserText(const char* text) {
    Record(Format("ParserText %s", text));
}

void WINAPI AddonParserEvent(int code, int integer, double value) {
    Record(Format("ParserEvent %d %d %g", code, integer, value));
}

void WINAPI AddonPutTerm(int lvId, double, int termIndex, int, int position, int pointCount, const double*, int open,
                         double low, double high) {
    Record(Format("PutTerm %d %d %d %d %d %g %g", lvId, termIndex, position, pointCount, open, low, high));
}

void WINAPI AddonPutRule(int block, int rule, double dos, double low, double high, int) {
    Record(Format("PutRule %d %d %g %g %g", block, rule, dos, low, high));
}

void WINAPI AddonSetProject(HGLOBAL block, HFONT) {
    const auto& project = *static_cast<const AddonProject*>(GlobalLock(block));
    Record(Format("SetProject %s %d %d", project.name, project.crispInputs, project.defuzzifiedOutputs));
    GlobalUnlock(block);
}

void WINAPI AddonProjectSaved(const char* path) {
    Record(Format("ProjectSaved %s", path));
}

int WINAPI AddonInit(int) {
    Record("Init");
    // The refusal file turns the answer into 0, so a test can see how the program takes an add-on
    // that declines.
    return !FileExists(kAddonRefusal);
}

// "SamplesBegin <path> <inputs> <others> <records> <id>/<term>,... <name>,..."
void WINAPI AddonSamplesBegin(const char* path, int inputColumns, int otherColumns, int records, const int* ids,
                              const int* termIndices, const char* const* names) {
    std::string columns;
    for (int column = 0; column < inputColumns + otherColumns; ++column)
        columns += Format("%s%d/%d", column ? "," : "", ids[column], termIndices[column]);
    std::string header;
    // The names end with a null pointer, not at a count, whereas the ids and term indexes above
    // run over inputs and other columns together.
    for (const char* const* name = names; *name; ++name)
        header += (name == names ? "" : ",") + std::string(*name);
    Record(Format("SamplesBegin %s %d %d %d %s %s", path, inputColumns, otherColumns, records, columns.c_str(),
                  header.c_str()));
}

int WINAPI AddonSamplesAdd(const double* values, int record) {
    Record(Format("SamplesAdd %d %g", record, values[0]));
    // The file is read anew for each record and holds the number of the one to stop at: with "3"
    // in it, record 3 is answered with 0 and the others with 1. Without the file, no record stops
    // the run.
    const std::optional<std::string> stop = ReadWholeFile(kAddonStopSamples);
    return !stop || std::atoi(stop->c_str()) != record;
}

// With the main field of the status line, which tells what the program is doing.
void WINAPI AddonSamplesEnd(int records, int failed) {
    char status[256] = {};
    GetWindowTextA(FindWindowExA(frame, nullptr, "Kestil_status", nullptr), status, sizeof status);
    Record(Format("SamplesEnd %d %d %s", records, failed, status));
    // The box holds up this call until it is answered, so a test can look at the program in this
    // state.
    if (FileExists(kAddonPauseSamples))
        MessageBoxA(frame, "The samples are in.", "Add-on", MB_OK);
}

void WINAPI AddonSetEnableState(int state) {
    Record(Format("SetEnableState %d", state));
}

}  // extern "C"
