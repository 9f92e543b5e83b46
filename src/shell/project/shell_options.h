// The options for code generation and the online link. The current project holds them, and that is where they are
// read; changes go through here, so that the engine's copy follows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/api/shell_options.h"
#include "model/project/option_summary.h"

namespace qv {

// Sets the defaults, with the online channel that the user chose last.
void ShellOptInit();

// Hands the options to the engine and tells the windows on the debug bus. adaptVariables asks for the variables to be
// fitted to the base type and the fast methods.
void ShellOptPublish(bool adaptVariables);

// Sizes the trace buffer for that many steps of the current project's inputs and outputs.
void ShellOptApplyTraceSize(uint16_t steps);

// How many steps of the current project fit the trace buffer of these options.
uint16_t ShellOptCountTraceSteps(const ShellOptions& options);

// Chooses the online channel (CHANNEL_RS232, CHANNEL_SFS, or CHANNEL_DLL with its library) and remembers it.
void ShellOptSetChannel(int channel, const std::string& library = {});

// The folder of the shared-file channel, without a final backslash.
std::string ShellOptGetSharedFolder();

struct ChannelDescription {
    std::string text;      // Empty when the channel library cannot be loaded.
    bool hasSetup = true;  // The channel has settings of its own.
};

// The short text of a channel for menus and lists. detailed is passed on to a channel library; without a path, the
// library is the one in the options.
ChannelDescription ShellOptDescribeChannel(int channel, bool detailed = false, const std::string& library = {});
// The same into `text`, which a channel library that cannot be loaded leaves as it was. True when the channel has
// settings of its own, and for such a library, whose settings cannot be ruled out.
bool ShellOptDescribeChannel(std::string& text, int channel, bool detailed = false, const std::string& library = {});

// One line, in the language of the given documentation resource library; nothing when the option is off.
std::optional<std::string> ShellOptGetSummaryText(HMODULE resources, OptionSummary item);

}  // namespace qv
