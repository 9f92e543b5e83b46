// The View menu.
#pragma once

namespace qv {

// Changes the preference behind a command, stores it and tells the windows that show it.
void PrefViewCommand(int command);

// Makes the marks of the View menu, and the one for the language, follow the preferences.
void PrefUpdateMenu();

void FocusProjectTree();
void ToggleProjectTree();
void ZoomProjectEditor(int command);

}  // namespace qv
