// The kernel at the end of the debug bus: all of the engine that runs without Windows.
#pragma once

#include "engine/bus/bus_project_source.h"
#include "engine/bus/debug_bus.h"
#include "engine/kernel/kernel.h"

namespace qv {

class EngineHost : public KernelHost {
public:
    virtual intptr_t Deliver(WindowHandle window, const BusMessage& message) = 0;
    virtual void OptionsChanged(const ShellOptions& /*options*/) {}
};

// The operations here are those of the kernel that answer over the bus.
class EngineCore final : public BusDispatcher {
public:
    explicit EngineCore(EngineHost& host);

    DebugBus& bus() { return bus_; }
    Kernel& kernel() { return kernel_; }

    // The generators load through kernel().LoadKB(), of which the windows hear nothing.
    bool LoadKB();
    bool FuzzyTask(bool notify);
    bool GetCrispValue(LvId id);
    bool GetFuzzyValues(LvId id, int termCount);
    bool GetXCoMValues(LvId id, int termCount);
    bool endCI();

    void Dispatch(const BusMessage& command, const DbgValueBuffer& record) override;
    void EndRun() override;
    void SetOptions(const ShellOptions& options) override;

private:
    template <class Record>
    bool Announce(unsigned type, const std::optional<Record>& record);

    void Run(const SetCrispCommand& command);
    void Run(const SetFuzzyCommand& command);
    void Run(const SetTermPointsCommand& command);
    void Run(const SetInferenceCommand& command);
    void Run(const EditRuleCommand& command);
    void Run(const SetRangeCommand& command);
    void Run(const SetDefuzzCommand& command);
    void Run(const GetCrispRequest& request);
    void Run(const GetXComRequest& request);
    void Run(const GetFuzzyRequest& request);
    void RunPlain(const BusMessage& command);

    EngineHost& host_;
    DebugBus bus_;
    BusProjectSource source_;
    Kernel kernel_;
    bool dirty_ = true;  // the next value request needs a pass first
};

}  // namespace qv
