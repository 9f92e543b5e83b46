// Puts the loader's questions to the windows on the bus.
#pragma once

#include "engine/api/loader_records.h"
#include "engine/bus/debug_bus.h"

namespace qv {

// Turns the loader's questions into bus messages and waits for the answer, since a question is
// delivered before Send returns. The asker's record travels by address in wParam, the flags or the
// query's address in lParam, so both must live until the call ends.
class BusProjectSource final : public ProjectSource {
public:
    explicit BusProjectSource(DebugBus& bus) : bus_(bus) {}

    bool CheckProject() override { return Ask(DBGM_CHECKPRJ, nullptr); }
    void GetProjectInfo(ProjectSummary& summary) override { Ask(DBGM_GETPRJINFO, &summary); }
    bool GetLv(LvDescRecord& record, int flags) override { return Ask(DBGM_GETLV, &record, flags); }
    void GetRuleData(RuleGroupData& data) override { Ask(DBGM_GETRULEDATA, &data); }

    bool GetRbInfo(RbDescRecord& record, const RuleBlockQuery& query) override {
        return Ask(DBGM_GETRBINFO, &record, reinterpret_cast<intptr_t>(&query));
    }

    bool GetRuleGroup(RuleGroupSize& size, const RuleBlockQuery& query) override {
        return Ask(DBGM_GETRULEGROUP, &size, reinterpret_cast<intptr_t>(&query));
    }

private:
    // True means that a window ended the walk with its answer. The null sender matches no
    // listener, so none is skipped.
    bool Ask(unsigned question, void* record, intptr_t detail = 0) {
        return bus_.Send({nullptr, question, reinterpret_cast<uintptr_t>(record), detail});
    }

    DebugBus& bus_;
};

}  // namespace qv
