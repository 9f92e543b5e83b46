// A channel straight into a TargetProgram, with the faults of a real line on request.
#pragma once

#include <functional>

#include "engine/online/logic/channel.h"
#include "engine/simulator/target_program.h"

namespace qv {

class InProcessTransport final : public ChannelTransport {
public:
    // Changes what went to the target or came back; none drops it.
    using Fault = std::function<std::optional<Bytes>(Bytes frame)>;

    struct Log {
        int exchanges = 0;
        int writes = 0;
        int reads = 0;
    };

    InProcessTransport(TargetProgram& program, Log* log = nullptr) : program_(program), log_(log) {}

    void SetReplyFault(Fault fault) { replyFault_ = std::move(fault); }

    std::optional<Bytes> Exchange(std::span<const uint8_t> request, unsigned) override {
        if (log_) {
            ++log_->exchanges;
            if (const std::optional<WireFrame> frame = DecodeFrame(request)) {
                log_->writes += frame->command == WireCommand::Write;
                log_->reads += frame->command == WireCommand::Read;
            }
        }
        std::optional<Bytes> reply = program_.Handle(request);
        if (reply && replyFault_)
            reply = replyFault_(std::move(*reply));
        return reply;
    }

    std::string PortText() const override { return "in-process"; }

private:
    TargetProgram& program_;
    Log* log_;
    Fault replyFault_;
};

}  // namespace qv
