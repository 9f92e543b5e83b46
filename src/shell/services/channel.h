// The online channel of the options, for the windows below the options' own folder.
#pragma once

#include <string>

namespace qv {

// The short text of a channel into `text`; see ShellOptDescribeChannel. True when the channel has settings of its own.
bool AppDescribeChannel(std::string& text, int channel, bool detailed, const std::string& library = {});

// Chooses the online channel and remembers it; see ShellOptSetChannel.
void AppSetChannel(int channel, const std::string& library = {});

// While a target is connected, a project that is opened must not change the link's timing. The channel's commands
// set it (debug/online_channel.h); the project reader and the options sheet ask.
void ShellOptAllowTiming(bool allowed);
bool ShellOptIsTimingAllowed();

}  // namespace qv
