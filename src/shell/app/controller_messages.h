// What the engine library and the document writer ask of the frame while they work.
#pragma once

#include <windows.h>

#include <optional>

namespace qv {

// Nothing for a message that is none of the CTLM_ messages.
std::optional<LRESULT> OnControllerMessage(UINT message, WPARAM wParam, LPARAM lParam);

// From now on, drops the controller messages that carry addresses when they are posted rather than sent: only another
// program posts them, and its addresses mean nothing here.
void GuardControllerMessages();

}  // namespace qv
