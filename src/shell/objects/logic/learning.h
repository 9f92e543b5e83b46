// Which terms go to the learning add-on, and in what shape.
#pragma once

#include <vector>

#include "model/records/ling_var.h"

namespace qv {

// Whether the variable has a term that is open for learning. One without an interface cannot learn, and the user is
// told so.
bool LvTakesPartInLearning(const LingVar& variable);

// Tells the user what LvLayOutForLearning will do; false after Cancel.
bool ConfirmLayoutForLearning(const Project& project);

struct LearningTerms {
    struct Entry {
        int index;
        StandardShape shape;
    };
    std::vector<Entry> terms;  // from left to right
    bool complete = true;      // false: the list ends, after a warning, at a learning range outside the variable's
};

// Loosens the grid, lays the terms out as a standard partition and picks the open ones with their neighbours.
LearningTerms LvLayOutForLearning(LingVar& variable);

}  // namespace qv
