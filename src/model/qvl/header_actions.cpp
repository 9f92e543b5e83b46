/*
 * Stores the header items of a project file and gathers its shell options. HeaderActions writes
 * values into the project, the read result or the shared ReadState as they come; dates are read
 * with the format known at that moment, so a date format counts only for the dates after it.
 * OptionActions instead fills its own copies and touches the project's options only in Apply.
 */
#include "model/qvl/header_actions.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/api/profile_codes.h"
#include "model/project/option_rules.h"
#include "model/qvl/option_switches.h"
#include "resources/ids/project_file.h"

namespace qv {
namespace {

constexpr size_t kStampHalf = 8;
constexpr uint16_t kDefaultTraceSteps = 100;

// One group each of D, M (one or two letters) and Y (two or four), in any order and case, joined by dots.
bool IsDateFormatWord(std::string_view word) {
    std::vector<std::string> groups = Split(ToUpper(word), ".");
    // Sorting puts D before M before Y, so one test covers any order: "YYYY.MM.DD" becomes DD, MM,
    // YYYY.
    std::ranges::sort(groups);
    return groups.size() == 3 && (groups[0] == "D" || groups[0] == "DD") && (groups[1] == "M" || groups[1] == "MM") &&
           (groups[2] == "YY" || groups[2] == "YYYY");
}

}  // namespace

void HeaderActions::SetTitle(std::string_view text) {
    PrjSetTitle(state_.project, state_.Text(text));
}

void HeaderActions::SetAuthor(std::string_view text) {
    state_.project.info.author = state_.Text(text);
}

void HeaderActions::SetComment(const std::string& text) {
    state_.project.info.comment = text;
}

void HeaderActions::SetDateFormat(std::string_view word) {
    // A word of another form leaves the format from the context, or from an earlier call, in
    // force.
    if (IsDateFormatWord(word))
        dateFormat_ = word;
}

void HeaderActions::SetLastChange(std::string_view text) {
    SetDate(state_.project.info.lastChange, text);
}

void HeaderActions::SetCreated(std::string_view text) {
    SetDate(state_.project.info.created, text);
}

void HeaderActions::SetDate(Date& date, std::string_view text) {
    if (const std::optional<Date> read = DefaultsSplitDate(text, dateFormat_))
        date = *read;
    else if (text != DefaultsConvertDate({}, dateFormat_))  // how a date that was never set is written
        state_.Report(IDS_QVL_BAD_DATE);
}

void HeaderActions::FrameCheckShellName(std::string_view name) {
    // importMode decides whether QvlParser::Position limits coordinates, so it must be settled
    // before objects are read.
    state_.importMode = state_.result.foreignShell = name != state_.context.shellName;
    if (state_.result.foreignShell)
        state_.project.prompter().Warn(IDS_FOREIGN_SHELL);
}

// The engine judges the stamp; here it only has to look like one.
void HeaderActions::SetTimeStamp(std::string_view text) {
    // More than eight characters are needed, so that the second half is not empty.
    if (text.size() > kStampHalf && ParseLeadingInteger(text.substr(0, kStampHalf)) &&
        ParseLeadingInteger(text.substr(kStampHalf, kStampHalf)))
        state_.result.timeStamp = text;
}

OptionActions::OptionActions(ReadState& state) : refreshTime(state.Limit(RESTR_MINREFRESH)), state_(state) {
    // Switches the file does not mention end up off, except comments, which start on, and the
    // password, which keeps the project's value.
    for (const OptionSwitch& option : kOptionSwitches)
        switches_.*option.field = 0;
    switches_.comments = 1;
    switches_.password = state.project.options.password;
}

void OptionActions::SetSwitch(int keyword, bool on) {
    // The keyword must be one of kOptionSwitches, as the entry found is used at once.
    switches_.*std::ranges::find(kOptionSwitches, keyword, &OptionSwitch::keyword)->field = on;
}

void OptionActions::Apply() {
    ShellOptions& options = state_.project.options;
    const EngineLimits& limits = state_.project.limits();
    if (state_.context.timingAllowed)
        ShellOptSetTiming(options, limits, Saturated<uint32_t>(refreshTime), Saturated<uint32_t>(timeout));
    for (const OptionSwitch& option : kOptionSwitches)
        options.*option.field = switches_.*option.field;
    if (traceSize)
        options.traceBufferSize = Saturated<uint16_t>(*traceSize);
    state_.result.requestedTraceSteps = traceSize ? 0 : kDefaultTraceSteps;
    ShellOptSetBtype(options, limits, baseType);
    options.cType = cType;
    // Stays true once options were applied with variables already present.
    state_.optionsAfterVariables = state_.optionsAfterVariables || !state_.project.variables().empty();
    state_.context.onOptionsRead();
}

}  // namespace qv
