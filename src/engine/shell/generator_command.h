// The generator commands on the desktop.
#pragma once

#include "engine/image/runtime_image.h"

namespace qv {

// Runs one of the CMD_GEN_ commands on the loaded project. With a folder, or while Ctrl is held, the files are named
// after the project without asking.
bool GenEvaluateCommand(int command, const char* folder);

// The memory listing of a downloaded image, in a file that the user names. False when it could not be written.
bool GenWriteDownloadListing(const RuntimeImage& image);

}  // namespace qv
