/*
 * Changes the options inside the current project's record and then passes them to the engine, by a
 * debug bus message or a direct call. The online channel and its library are also kept in the
 * registry, from which ShellOptInit lays them over the defaults. Describing a channel library
 * loads it only for the length of the call.
 */
#include "shell/project/shell_options.h"

#include <algorithm>

#include "base/path.h"
#include "model/project/option_rules.h"
#include "model/records/project.h"
#include "model/records/variable_list.h"
#include "platform/kestil/profile.h"
#include "platform/win/handles.h"
#include "platform/win/registry.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"

namespace qv {
namespace {

constexpr char kPreferencesKey[] = "Preferences";
constexpr char kChannelValue[] = "Online Channel";

// The buffer is cleared first and at most its size less one is copied, because string::copy adds
// no terminator. A longer path is cut, and a missing entry gives an empty one.
void TakeChannelLibraryFromProfile(ShellOptions& options) {
    const std::string path = GetRegCurrentUser(UserSlot::ChannelLibrary).value_or("");
    std::ranges::fill(options.channelLibrary, '\0');
    path.copy(options.channelLibrary, sizeof options.channelLibrary - 1);
}

bool DescribeLibrary(std::string& text, const std::string& path, bool detailed) {
    using GetInfo = const char*(WINAPI*)(HWND owner, int detailed);
    const UniqueModule library(LoadLibraryA(path.c_str()));
    if (!library)
        return true;
    const auto getInfo = FindExport<GetInfo>(library.get(), "qvoccGetInfo");
    const char* info = getInfo ? getInfo(AppFrame(), detailed) : nullptr;
    // The text must be copied before the library is released on return, as info may point into it.
    // A missing export, a null or an empty text gives the file name instead.
    text = info && *info ? info : GetFileName(path);
    return GetProcAddress(library.get(), "qvoccSetup") != nullptr;
}

}  // namespace

void ShellOptInit() {
    ShellOptions& options = AppProject().options;
    options = ShellOptDefaults(AppProject().limits());
    const auto channel = ReadRegistryNumber(HKEY_CURRENT_USER, GetRegKeyBeforeEdition(kPreferencesKey), kChannelValue);
    // A missing entry or any other number leaves the channel of the defaults.
    if (channel == CHANNEL_SFS || channel == CHANNEL_DLL)
        options.channel = static_cast<OnlineChannel>(*channel);
    if (options.channel == CHANNEL_DLL)
        TakeChannelLibraryFromProfile(options);
    ShellOptPublish(true);
}

void ShellOptPublish(bool adaptVariables) {
    Engine().DBGControlSendMessage(DBGM_SETOPTIONS, nullptr, adaptVariables,
                                   reinterpret_cast<intptr_t>(&AppProject().options));
    Engine().EndChange();
}

void ShellOptApplyTraceSize(uint16_t steps) {
    ShellOptions& options = AppProject().options;
    // With a leading 1 the result is taken as the buffer size for the steps;
    // ShellOptCountTraceSteps passes 0, ignores the result and reads the steps back. The size must
    // be stored before TSSetGlobalOptions gets the options.
    options.traceBufferSize = Engine().TSCheckTraceBufferSize(1, options.traceBufferSize, &steps, options.baseType,
                                                              LvListCountIoValues(AppProject()));
    // Generated code must get the size that is shown and saved.
    Engine().TSSetGlobalOptions(&options);
}

uint16_t ShellOptCountTraceSteps(const ShellOptions& options) {
    uint16_t steps = 0;
    Engine().TSCheckTraceBufferSize(0, options.traceBufferSize, &steps, options.baseType,
                                    LvListCountIoValues(AppProject()));
    return steps;
}

void ShellOptSetChannel(int channel, const std::string& library) {
    ShellOptions& options = AppProject().options;
    options.channel = static_cast<OnlineChannel>(channel);
    if (options.channel == CHANNEL_DLL) {
        // The path goes into the profile and comes back from there into the option, by the same
        // way as in ShellOptInit. Other channels ignore library and leave the stored path as it
        // is.
        SetRegCurrentUser(UserSlot::ChannelLibrary, library);
        TakeChannelLibraryFromProfile(options);
    }
    WriteRegistryNumber(HKEY_CURRENT_USER, GetRegKeyBeforeEdition(kPreferencesKey), kChannelValue, options.channel);
    ShellOptPublish(false);
}

std::string ShellOptGetSharedFolder() {
    std::string folder = DefaultGetDir(DirSlot::SharedChannel);
    if (folder.ends_with('\\'))
        folder.pop_back();
    return folder;
}

bool ShellOptDescribeChannel(std::string& text, int channel, bool detailed, const std::string& library) {
    if (channel == CHANNEL_DLL)
        return DescribeLibrary(text, library.empty() ? AppProject().options.channelLibrary : library, detailed);
    if (channel == CHANNEL_SFS) {
        text = "SFS: " + ShellOptGetSharedFolder();
        return true;
    }
    char port[kPortTextSize] = {};
    Engine().TSProjectMessage(PRJMSG_PORTTEXT, reinterpret_cast<intptr_t>(port));
    text = std::string("RS232: ") + port;
    return true;
}

ChannelDescription ShellOptDescribeChannel(int channel, bool detailed, const std::string& library) {
    ChannelDescription description;
    description.hasSetup = ShellOptDescribeChannel(description.text, channel, detailed, library);
    return description;
}

}  // namespace qv
