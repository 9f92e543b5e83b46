// Makes the variables, interfaces and rule blocks of a plan. Both project wizards end here.
#pragma once

#include <string>

#include "model/records/project.h"
#include "shell/projecteditor/logic/generation_plan.h"
#include "shell/projecteditor/logic/sheet_geometry.h"

namespace qv {

// What the generator needs from the windows.
class GeneratorHost {
public:
    // The text of a set of term names, in the user's language.
    virtual std::string SchemeText(int scheme) = 0;
    // The part of the worksheet that the objects are to fill, and the size of one of them, both unzoomed.
    virtual SheetRect VisibleArea() = 0;
    virtual SheetSize SizeOf(ProjectObject object) = 0;
    // Progress; the numbers count from 1.
    virtual void OnVariable(int number) = 0;
    virtual void OnRuleBlock(int number) = 0;

protected:
    ~GeneratorHost() = default;
};

// Inputs go into the left third of the visible area, rule blocks into the middle and outputs to the right. A single
// rule block is wired to as many of the first inputs and outputs as it can take. A variable that cannot be made is
// reported and left out. None of this can be undone, and the history before it is dropped.
void PrjGenerate(Project& project, const GenPlan& plan, GeneratorHost& host);

}  // namespace qv
