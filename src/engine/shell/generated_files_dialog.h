#pragma once

#include <windows.h>

#include "engine/codegen/generator_frame.h"

namespace qv {

// Lists what a generator has written, and opens any of it in the user's editor.
void ShowGeneratedFiles(HWND owner, const GenFileList& list);

}  // namespace qv
