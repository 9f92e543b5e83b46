#pragma once

#include "model/records/observer.h"

namespace qv {

// Refreshes, closes and, after an undo, reopens the rule editors as their blocks change.
ProjectObserver& RuleEditorFollower();

}  // namespace qv
