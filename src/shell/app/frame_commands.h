#pragma once

#include <windows.h>

#include <optional>

namespace qv {

// The frame's WM_COMMAND. Without an answer the message is left to the default procedure.
std::optional<LRESULT> OnFrameCommand(WPARAM wParam, LPARAM lParam);

}  // namespace qv
