// Keeps the menus and the tool bar in step with the debug run.
#pragma once

#include "debug/logic/modes.h"

namespace qv {

// Checks or unchecks the mode's command and presses or releases its button.
void DbgMarkMode(DbgMode mode, bool active);

// While a run exists the project's structure is locked and the analyzers are available; without one, the reverse.
void DbgEnableRunCommands(bool running);

// Enables the Edit menu as far as the current mode allows editing.
void DbgUpdateEditCommands();

}  // namespace qv
