// The property sheet of a variable: name and interface, range and grid, comment.
#pragma once

#include <windows.h>

namespace qv {

struct LingVar;

enum class LvSheetMode {
    All = 0,    // all three pages
    Range = 1,  // range and comment only
    Grid = 10,  // likewise, starting in the grid field
};

// Runs the sheet and writes what the user confirmed into the variable; false after Cancel, which changes nothing.
// The undo step is the caller's business.
bool LvPropShowSheet(HWND owner, LingVar& variable, LvSheetMode mode);

// The property sheet as one undo step; false after Cancel.
bool LvListEditProperties(LingVar& variable, HWND owner, LvSheetMode mode = LvSheetMode::All);

}  // namespace qv
