// What the engine library and the document writer ask of the frame while they work.
#pragma once

#include <windows.h>

#include <optional>

namespace qv {

// Nothing for a message that is none of the CTLM_ messages.
std::optional<LRESULT> OnControllerMessage(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
