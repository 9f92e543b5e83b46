// The rule editors' view of the running debug session.
#pragma once

#include "editors/rules/logic/edit_session.h"

namespace qv {

// What the debug controller, the engine and the time plots allow at the moment.
class LiveEditSession final : public RuleEditSession {
public:
    bool Debugging() const override;
    bool OnlineEdit() const override;
    bool TargetConnected() const override;
    bool Allows(DbgOperation operation, bool show) const override;
    bool RuleStatistics() const override;
    int RuleLimit() const override;
    bool RowPlotted(const RuleBlock& block, int row, bool ask) const override;
    bool RulesPlotted(const RuleBlock& block, std::span<const int> rules, bool ask) const override;
};

}  // namespace qv
