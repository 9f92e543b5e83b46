// What a running debug session allows the rule editors, and what the time plots show.
#pragma once

#include <span>

#include "debug/logic/modes.h"

namespace qv {

struct RuleBlock;

// Without a session everything is allowed.
class RuleEditSession {
public:
    virtual bool Debugging() const = 0;
    virtual bool OnlineEdit() const = 0;       // edits go to a connected target as they are made
    virtual bool TargetConnected() const = 0;  // the target's rules cannot change
    // With `show`, a refusal is explained to the user.
    virtual bool Allows(DbgOperation operation, bool show) const = 0;
    virtual bool RuleStatistics() const = 0;
    virtual int RuleLimit() const = 0;
    // With `ask`, the user hears of a plotted rule or row first.
    virtual bool RowPlotted(const RuleBlock& block, int row, bool ask) const = 0;  // row 1-based
    virtual bool RulesPlotted(const RuleBlock& block, std::span<const int> rules, bool ask) const = 0;

protected:
    ~RuleEditSession() = default;
};

}  // namespace qv
