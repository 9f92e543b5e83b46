// Where the program's windows are at this moment, and what they show.
#pragma once

#include "shell/app/logic/layout_file.h"

namespace qv {

EditorLayout SurveyEditors();

// The debug window and the analyzers, but not the file-mode window. Only while the debug window is open.
DebugLayout SurveyDebugWindows();

}  // namespace qv
