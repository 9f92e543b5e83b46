// The pattern generator's grid: one row per range, whose selected cells all take the value that is entered.
#pragma once

#include <windows.h>

#include <functional>

#include "debug/logic/pattern_set.h"

namespace qv {

// Creates the grid within `place`, as high as fits whole rows. `onEntry` hears what became of each value entered.
HWND PatternCreateGrid(HWND dialog, int id, const RECT& place, PatternSet& patterns,
                       std::function<void(PatternEntry)> onEntry);

// Where the text of a column of values ends, in the grid's client coordinates.
int PatternColumnRight(HWND grid, PatternColumn column);

}  // namespace qv
