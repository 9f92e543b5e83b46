// The commands of the undo history. (UndoEnable and UndoReset are the model's: model/records/undo_history.h.)
#pragma once

namespace qv {

// Edit > Undo: takes the newest action back and brings the window that shows it forward.
void UndoRunCommand();

// Enables or disables the menu item and the tool-bar button. It happens by itself whenever the history changes.
void UndoUpdateUi();

// Lists the history.
void UndoShowDialog();

}  // namespace qv
