// The ON/OFF items of the SHELLOPTIONS block, in the order in which they are written.
#pragma once

#include "engine/api/shell_options.h"
#include "qvl_grammar.h"

namespace qv {

struct OptionSwitch {
    int keyword;
    const char* word;
    int32_t ShellOptions::*field;
};

inline constexpr OptionSwitch kOptionSwitches[] = {
    {TOKEN_ONLINE_CODE, "ONLINE_CODE", &ShellOptions::onlineCode},
    {TOKEN_ONLINE_TRACE_BUFFER, "ONLINE_TRACE_BUFFER", &ShellOptions::traceBuffer},
    {TOKEN_COMMENTS, "COMMENTS", &ShellOptions::comments},
    {TOKEN_QVL_BUFFER, "QVL_BUFFER", &ShellOptions::qvlBuffer},
    {TOKEN_PASSWORD, "PASSWORD", &ShellOptions::password},
    {TOKEN_PUBLIC_IO, "PUBLIC_IO", &ShellOptions::publicIo},
    {TOKEN_FAST_CMBF, "FAST_CMBF", &ShellOptions::fastCmbf},
    {TOKEN_FAST_COA, "FAST_COA", &ShellOptions::fastCoa},
    {TOKEN_FILE_CODE, "FILE_CODE", &ShellOptions::fileCode},
};

}  // namespace qv
