// The lines of the options summary in a project's documentation, numbered as the shell options number them.
#pragma once

namespace qv {

enum class OptionSummary {
    PublicIo = 1,
    OnlineCode,
    FileCode,
    Comments,
    FastCmbf,
    FastCoa,
    CType,
    TraceBuffer,
    QvlBuffer = 10,
    Password,
    Channel,
    RefreshTime,
    Timeout,
    AnyCodeOption,  // No text: says whether any of the code switches is on.
};

}  // namespace qv
