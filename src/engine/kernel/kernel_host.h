// What the kernel and its loader tell the program around them.
#pragma once

#include <string_view>

#include "engine/kernel/engine_box.h"

namespace qv {

// The largest transfer of the online channel, in bytes. It shapes the monitor table of generated code, so it is the
// same whether or not a channel is open.
constexpr int kChannelBlockSize = 128;

// Only the boxes must be shown; the rest is for the status line, the trace and the online link.
class KernelHost : public BoxReporter {
public:
    virtual void Beep() {}

    virtual void LoadStarted() {}
    virtual void LoadingVariable(std::string_view /*name*/) {}
    virtual void LoadingTerm(std::string_view /*variable*/, std::string_view /*term*/) {}
    virtual void LoadingRuleBlock(int /*number*/) {}
    virtual void LoadFinished() {}

    virtual void PassComputed() {}
    virtual void RunEnded() {}
};

}  // namespace qv
