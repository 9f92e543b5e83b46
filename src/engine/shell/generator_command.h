// The generator commands on the desktop.
#pragma once

namespace qv {

// Runs one of the CMD_GEN_ commands on the loaded project. With a folder, or while Ctrl is held, the files are named
// after the project without asking.
bool GenEvaluateCommand(int command, const char* folder);

}  // namespace qv
