// The online channel of the options, for the windows below the options' own folder.
#pragma once

#include <string>

namespace qv {

// The short text of a channel into `text`; see ShellOptDescribeChannel. True when the channel has settings of its own.
bool AppDescribeChannel(std::string& text, int channel, bool detailed, const std::string& library = {});

// Chooses the online channel and remembers it; see ShellOptSetChannel.
void AppSetChannel(int channel, const std::string& library = {});

}  // namespace qv
