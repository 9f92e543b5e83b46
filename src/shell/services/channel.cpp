#include "shell/services/channel.h"

#include "shell/services/app_state.h"

namespace qv {
namespace {

bool timingAllowed = true;

}  // namespace

bool AppDescribeChannel(std::string& text, int channel, bool detailed, const std::string& library) {
    return App().hooks.describeChannel(text, channel, detailed, library);
}

void AppSetChannel(int channel, const std::string& library) {
    App().hooks.setChannel(channel, library);
}

void ShellOptAllowTiming(bool allowed) {
    timingAllowed = allowed;
}

bool ShellOptIsTimingAllowed() {
    return timingAllowed;
}

}  // namespace qv
