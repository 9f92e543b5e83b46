// The commands of the undo history. (UndoEnable and UndoReset are the model's: model/records/undo_history.h.)
#pragma once

#include "model/records/undo_history.h"

namespace qv {

// Edit > Undo: takes the newest action back, unless there is none or a debug mode runs, and says what it was. The
// frame then brings the window that shows it forward.
UndoResult UndoRunCommand();

// Enables or disables the menu item and the tool-bar button. It happens by itself whenever the history changes.
void UndoUpdateUi();

// Lists the history.
void UndoShowDialog();

}  // namespace qv
