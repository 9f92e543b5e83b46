#pragma once

namespace qv {

// Registers every window class of the program but the project tree's. Once per process.
void FrameRegisterClasses();

}  // namespace qv
