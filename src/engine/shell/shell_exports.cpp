// The exports through which the program shell hands over its windows, its commands and the events of a project.
#include "engine/image/time_stamp.h"
#include "engine/online/online_link.h"
#include "engine/shell/compile_menu.h"
#include "engine/shell/engine.h"
#include "engine/shell/exports.h"
#include "engine/shell/generator_command.h"
#include "engine/shell/program_information.h"
#include "engine/support/about_box.h"
#include "engine/support/extended_options.h"
#include "engine/support/support.h"
#include "platform/win/input.h"
#include "platform/win/module.h"
#include "resources/ids/commands.h"

namespace qv::exports {
namespace {

constexpr unsigned kStartPictureMs = 1500;

EngineSettings& Settings() {
    return TheEngine().kernel().settings();
}

StampKeeper& Stamp() {
    static StampKeeper keeper(Settings().projectStamp);
    return keeper;
}

void CopyText(const std::string& text, char* buffer, int size) {
    if (buffer && size > 0)
        lstrcpynA(buffer, text.c_str(), size);
}

std::string TextOf(intptr_t argument) {
    return argument ? reinterpret_cast<const char*>(argument) : "";
}

bool ShiftAndControlHeld() {
    return IsKeyHeld(VK_SHIFT) && IsKeyHeld(VK_CONTROL);
}

bool EditExtendedOptions() {
    if (TheEngine().kernel().loaded() || !ShiftAndControlHeld())
        return false;
    SuppEditOptions(Settings());
    return true;
}

void ShowAbout() {
    if (ShiftAndControlHeld())
        SuppShowCredits();
    else
        SuppShowAboutBox(AboutTitle(), WriteProgramInformation);
}

// Outside a debug run the project is loaded just for the generator.
bool Generate(unsigned command, const char* text) {
    Kernel& kernel = TheEngine().kernel();
    if (kernel.loaded())
        return GenEvaluateCommand(command, text);
    if (!kernel.LoadKB())
        return false;  // the load has said what is wrong
    const unsigned load = kernel.loadCount();
    const bool generated = GenEvaluateCommand(command, text);
    // Another program may have started a run while the generator's dialogs were open.
    if (kernel.loadCount() == load)
        kernel.ExitFuzzyTask();
    return generated;
}

// A file that cannot be opened again does not count as a failed save: the project in it is whole without the block.
bool AppendOnlineBlock(const char* path) {
    const HFILE file = path ? SuppOpenFile(path, SUPPFILE_WRITE) : HFILE_ERROR;
    if (file == HFILE_ERROR)
        return true;
    const std::string block = Stamp().OnlineBlock();
    const UINT size = static_cast<UINT>(block.size());
    const bool written = _llseek(file, 0, FILE_END) != HFILE_ERROR && _lwrite(file, block.data(), size) == size;
    return _lclose(file) == 0 && written;
}

// The caller reads the text before it asks again.
intptr_t NodeText() {
    if (TheEngine().kernel().connected())
        return qv::TSOnline(SuppGetOwnerWindow(), ONL_GETNAME, -1);
    static std::string text;
    text = OnlineNodeText(Settings().projectId, Settings().projectStamp);
    return reinterpret_cast<intptr_t>(text.c_str());
}

}  // namespace

int TSInit(WindowHandle mdiClient) {
    SuppSetMdiClient(mdiClient);
    OnlineSetHost(DesktopOnlineHost());
    return 1;
}

void TSGetShellName(char* title, int titleSize, char* code, int codeSize) {
    CopyText(ProgramTitle(), title, titleSize);
    CopyText(kShellCode, code, codeSize);
}

int TSModifyMainMenu(WindowHandle frame, int, int16_t* menuPositions) {
    SuppSetMainWindow(frame);
    InstallCompileMenu(frame, menuPositions[kOptionsMenuEntry]);
    return 1;
}

int TSSetGlobalOptions(const ShellOptions* options) {
    if (options)
        TheEngine().SetOptions(*options);
    return options != nullptr;
}

int TSEvaluateCommand(unsigned command, const char* text) {
    switch (command) {
    case CMD_OPTIONS: return EditExtendedOptions();
    case CMD_ABOUT: ShowAbout(); return 1;
    case CMD_QUERYTIMESTAMP: return Stamp().renewed();
    default: return command >= CMD_GEN_FIRST && command <= CMD_GEN_LAST && Generate(command, text);
    }
}

intptr_t TSProjectMessage(uint32_t code, intptr_t argument) {
    switch (code) {
    case PRJMSG_MODIFIED: Stamp().ProjectModified(ImgTimeNow()); break;
    case PRJMSG_LOADED: Stamp().ProjectLoaded(ImgTimeNow()); break;
    case PRJMSG_NOADDON: Settings().addonMissing = true; break;
    case PRJMSG_PRJNAME: Settings().projectId = MakeProjectId(TextOf(argument)); break;
    case PRJMSG_ONLINETICK: return OnlineCycle();
    case PRJMSG_SYSMODAL: UtSetRemoteControlled(argument != 0); break;
    case PRJMSG_GUIBUILD: SetGuiBuildText(TextOf(argument)); break;
    case PRJMSG_STARTUP:
        if (argument > 0)
            SuppShowStartPicture(AboutTitle());
        else
            SuppEndStartPicture(kStartPictureMs);
        break;
    case PRJMSG_ONLINENODETEXT: return NodeText();
    case PRJMSG_PORTTEXT: CopyText(SuppGetPortText(), reinterpret_cast<char*>(argument), kPortTextSize); break;
    }
    return 1;
}

int TSnose(uint32_t flags, const char* projectPath) {
    const bool written = !(flags & (NOSE_SAVED | NOSE_COPY_SAVED)) || AppendOnlineBlock(projectPath);
    if (written && flags & (NOSE_SAVED | NOSE_OPENED | NOSE_CLOSED))
        Stamp().FileIsCurrent();
    return written;
}

int TSParserEvent1(int event, const void* record) {
    if (event == PARSEREVENT_TIMESTAMP && record)
        Stamp().ReadFromFile(static_cast<const char*>(record), ImgTimeNow());
    return 1;
}

// Project files of other editions hold data for these two, of which this one needs none.
int TSParserEvent2(int, const void*) {
    return 1;
}
int TSTransfer(const char*, int) {
    return 0;
}

}  // namespace qv::exports
