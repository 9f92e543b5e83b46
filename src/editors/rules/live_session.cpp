/*
 * Answers the rule editors' questions about the debug session by asking the controller, the
 * engine, the project's limits and the time plots anew at each call, so an answer holds for that
 * moment only.
 */
#include "editors/rules/live_session.h"

#include "analyzers/time_plot.h"
#include "debug/controller.h"
#include "debug/policy.h"
#include "engine/api/profile_codes.h"
#include "model/records/project.h"
#include "shell/services/app.h"
#include "shell/services/engine.h"

namespace qv {

bool LiveEditSession::Debugging() const {
    return DbgIsRunning();
}

bool LiveEditSession::OnlineEdit() const {
    return DbgGetMode() == DBGMODE_ONLINEEDIT;
}

bool LiveEditSession::TargetConnected() const {
    // Without a session the engine is not asked at all. With one, the target counts as connected
    // when the engine lacks the offline rules capability.
    return DbgIsRunning() && (Engine().TSGetSysCapability(CAP_OFFLINERULES) & CAPBIT_AVAILABLE) == 0;
}

bool LiveEditSession::Allows(DbgOperation operation, bool show) const {
    return DbgIsOperationAllowed(operation, DBGMODE_NONE, show);
}

bool LiveEditSession::RuleStatistics() const {
    return DbgGetRuleStatistics();
}

int LiveEditSession::RuleLimit() const {
    return AppProject().limits().Restriction(RESTR_RULES);
}

bool LiveEditSession::RowPlotted(const RuleBlock& block, int row, bool ask) const {
    return TplotIsRowPlotted(block, row, ask);
}

bool LiveEditSession::RulesPlotted(const RuleBlock& block, std::span<const int> rules, bool ask) const {
    // An empty list is answered here, before the plots could ask the user anything.
    return !rules.empty() && TplotIsAnyRulePlotted(block, rules, ask);
}

}  // namespace qv
