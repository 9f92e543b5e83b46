// The shell options as lines of a project's documentation.
#include <algorithm>

#include "model/records/project.h"
#include "platform/win/module.h"
#include "shell/project/shell_options.h"
#include "shell/services/app.h"

namespace qv {
namespace {

// Strings of the documentation's resource library.
enum DocString : UINT {
    // The values are passed unchanged to UtLoadString as string ids, so they have to match the
    // library that the caller hands in.
    kDocFastCmbf = 318,
    kDocFastCoa = 326,
    kDocPublicIo = 516,
    kDocOnlineCode = 517,
    kDocFileCode = 518,
    kDocComments = 519,
    kDocAnsiC = 524,
    kDocKrC = 525,
    kDocTraceBuffer = 526,
    kDocBytes = 527,
    kDocSamples = 528,
    kDocQvlBuffer = 529,
    kDocPassword = 530,
    kDocSerialChannel = 541,
    kDocSharedChannel = 542,
    kDocLibraryChannel = 543,
};

// An option whose line is a fixed text, present when the field is not zero. The flag isCodeOption
// makes it count for AnyCodeOption.
struct SwitchLine {
    OptionSummary item;
    int32_t ShellOptions::*field;
    DocString text;
    bool isCodeOption;
};

// Looked up by item, so the order is free. An item listed here never reaches Applies or the switch
// in ShellOptGetSummaryText.
constexpr SwitchLine kSwitchLines[] = {
    {OptionSummary::PublicIo, &ShellOptions::publicIo, kDocPublicIo, true},
    {OptionSummary::OnlineCode, &ShellOptions::onlineCode, kDocOnlineCode, true},
    {OptionSummary::FileCode, &ShellOptions::fileCode, kDocFileCode, true},
    {OptionSummary::Comments, &ShellOptions::comments, kDocComments, true},
    {OptionSummary::QvlBuffer, &ShellOptions::qvlBuffer, kDocQvlBuffer, true},
    {OptionSummary::Password, &ShellOptions::password, kDocPassword, true},
    {OptionSummary::FastCmbf, &ShellOptions::fastCmbf, kDocFastCmbf, false},
    {OptionSummary::FastCoa, &ShellOptions::fastCoa, kDocFastCoa, false},
};

// Decides for the items outside the table. The channel and both times fall to the default, so they
// always have a line.
bool Applies(const ShellOptions& options, OptionSummary item) {
    switch (item) {
    case OptionSummary::CType: return options.cType != CTYPE_NONE;
    case OptionSummary::TraceBuffer: return options.traceBuffer;
    case OptionSummary::AnyCodeOption:
        // The fast options do not count: with fastCoa as the only switch set, the answer is false.
        return std::ranges::any_of(kSwitchLines,
                                   [&](const SwitchLine& line) { return line.isCodeOption && options.*line.field; });
    default: return true;
    }
}

std::string ChannelLine(HMODULE resources, const ShellOptions& options) {
    switch (options.channel) {
    case CHANNEL_SFS: return UtLoadString(resources, kDocSharedChannel) + " " + ShellOptGetSharedFolder();
    // Plain text: the documentation escapes every line of the summary for RTF.
    case CHANNEL_DLL: return UtLoadString(resources, kDocLibraryChannel) + ": " + options.channelLibrary;
    // Every channel other than the two above is described as serial.
    default: return UtLoadString(resources, kDocSerialChannel);
    }
}

std::string TraceLine(HMODULE resources, const ShellOptions& options) {
    // The arguments follow the placeholders in order: label, size, its unit, the number of steps,
    // its unit.
    return FormatText("%s %u %s = %u %s", {UtLoadString(resources, kDocTraceBuffer), options.traceBufferSize,
                                           UtLoadString(resources, kDocBytes), ShellOptCountTraceSteps(options),
                                           UtLoadString(resources, kDocSamples)});
}

}  // namespace

// No value means that the item has no line in this project. AnyCodeOption, when it applies, gives
// an empty string: it has no text of its own, and the answer lies in there being a value at all.
std::optional<std::string> ShellOptGetSummaryText(HMODULE resources, OptionSummary item) {
    const ShellOptions& options = AppProject().options;
    if (const auto line = std::ranges::find(kSwitchLines, item, &SwitchLine::item); line != std::end(kSwitchLines))
        return options.*line->field ? std::optional(UtLoadString(resources, line->text)) : std::nullopt;
    if (!Applies(options, item))
        return std::nullopt;

    switch (item) {
    case OptionSummary::CType: return UtLoadString(resources, options.cType == CTYPE_KR ? kDocKrC : kDocAnsiC);
    case OptionSummary::TraceBuffer: return TraceLine(resources, options);
    case OptionSummary::Channel: return ChannelLine(resources, options);
    case OptionSummary::RefreshTime: return Format("%u ms", options.refreshTimeMs);
    // The timeout is stored in ticks, so 12 ticks of 10 ms would read "120 ms".
    case OptionSummary::Timeout: return Format("%u ms", options.timeoutTicks * kTimeoutTickMs);
    default: return std::string();
    }
}

}  // namespace qv
