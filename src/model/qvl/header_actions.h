// The parser's actions for the project header and the shell options.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/qvl/read_state.h"

namespace qv {

class HeaderActions {
public:
    explicit HeaderActions(ReadState& state) : state_(state), dateFormat_(state.context.dateFormat) {}

    void SetTitle(std::string_view text);
    void SetAuthor(std::string_view text);
    void SetComment(const std::string& text);
    void SetDateFormat(std::string_view word);
    void SetLastChange(std::string_view text);
    void SetCreated(std::string_view text);
    void FrameCheckShellName(std::string_view name);
    void SetTimeStamp(std::string_view text);

private:
    void SetDate(Date& date, std::string_view text);

    ReadState& state_;
    std::string dateFormat_;
};

// Collects the options, which start as those of a file that gives none, and applies them together.
class OptionActions {
public:
    explicit OptionActions(ReadState& state);

    void SetSwitch(int keyword, bool on);
    void Apply();

    long long refreshTime;
    long long timeout = 0;
    std::optional<long long> traceSize;
    BaseType baseType = BTYPE_16_BIT;
    CType cType = CTYPE_ANSI;

private:
    ReadState& state_;
    ShellOptions switches_;
};

}  // namespace qv
