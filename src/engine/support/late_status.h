// A status text that a command leaves for the user to read. The frame puts its default texts back when a command
// ends, and entering a debug mode names the mode, so such a text is shown at once and again when the program next
// waits for input.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/kestil/frame.h"

namespace qv {

// `stillTrue` tells, when the program is idle again, whether the text still holds.
void SuppShowStatusAfterCommand(StatusField field, const std::string& text, COLORREF colour = 0,
                                std::function<bool()> stillTrue = {});

}  // namespace qv
