// What the variable wizard collects, the order in which it asks, and what it makes of the answers.
#pragma once

#include <string>
#include <vector>

#include "editors/variables/logic/interface_choice.h"
#include "editors/variables/logic/range_values.h"
#include "editors/variables/logic/term_spread.h"

namespace qv {

enum class LvWizMode {
    Terms = 0,  // the terms of a variable of the project; records its own undo step
    New = 1,    // a fresh record that is not in the project yet
    Copy = 2,   // a copy that is not in the project yet
};

enum class LvWizPage { Name, Range, Terms, Comment };

struct LvWizPlan {
    LvWizMode mode = LvWizMode::New;
    NameValues identity;
    RangeValues range;
    std::string baseVar;
    TermSpread spread;
    std::vector<std::string> termNames;  // for a new variable: one for each term of `spread`
};

// What the wizard proposes at its start.
LvWizPlan LvWizInit(const LingVar& variable, LvWizMode mode);

LvWizPage LvWizFirstPage(const LvWizPlan& plan);
// Not for the comment page, which is the last, nor for the first page respectively.
LvWizPage LvWizNextPage(const LvWizPlan& plan, LvWizPage page);
LvWizPage LvWizPreviousPage(const LvWizPlan& plan, LvWizPage page);

void LvWizFinish(LingVar& variable, const LvWizPlan& plan);

}  // namespace qv
