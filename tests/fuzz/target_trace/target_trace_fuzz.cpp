// Whatever the target answers about its trace, the PC keeps the steps within what it asked for, each with a value for
// every input and output, and reads no table beyond the trace buffer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/api/online_codes.h"
#include "engine/online/logic/target_trace.h"
#include "fuzz/scripted_replies.h"
#include "support/project_maker.h"
#include "support/test_kernel.h"
#include "support/test_project.h"

namespace qv {
namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// The two-rule system, loaded once for 8-bit and once for 16-bit codes.
struct System {
    explicit System(BaseType baseType) {
        test.project.options.baseType = baseType;
        test.project.options.onlineCode = 1;
        MakeTwoRuleSystem(test.project);
        Require(engine.Load());
    }
    TestProject test;
    TestKernel engine{test.project};
};

}  // namespace
}  // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    static System eightBit(BTYPE_8_BIT);
    static System sixteenBit(BTYPE_16_BIT);
    if (size < 3)
        return 0;
    // The first byte chooses the codes, whether the trace waits for a trigger and its maximum of steps; the second
    // the size of the target's buffer.
    System& system = data[0] & 1 ? eightBit : sixteenBit;
    Kernel& kernel = system.engine.kernel;
    Channel channel;
    FuzzAccessHost host;
    TargetAccess access(channel, host);
    if (!channel.Open(std::make_unique<ScriptedReplies>(std::span(data + 2, size - 2))))
        return 0;
    access.SetTables(&system.engine.tables());
    kernel.ConnectTarget(&access);
    TargetTrace trace;
    trace.SetBufferBytes(data[1] * 8);
    const int values = 2;  // X and Y
    const int asked = data[0] >> 2 & 31;
    trace.Start(kernel, access, (data[0] & 2) != 0, asked, 1);
    int steps = 0;
    for (int poll = 0; poll < 3; ++poll) {
        const std::optional<TraceInfo> info = trace.Info(kernel, access);
        if (!info)
            break;
        Require(info->recorded >= 0 && info->recorded <= info->maxSteps);
        Require(info->possibleSteps == TraceCapacity(info->bufferBytes, system.engine.tables().codeWidth, values));
        trace.Rewind();
        steps = 0;
        while (const std::optional<std::vector<double>> step = trace.Next(kernel, access)) {
            Require(step->size() == static_cast<size_t>(values));
            for (const double value : *step)
                Require(std::isfinite(value));
            Require(++steps <= info->recorded);
        }
    }
    trace.Stop(kernel, access);
    kernel.ConnectTarget(nullptr);
    return 0;
}
