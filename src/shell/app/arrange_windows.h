// Lining windows up in rows across the MDI client.
#pragma once

#include "editors/variables/variable_editor.h"

namespace qv {

void OpenVariableEditors(EditorsToOpen which);
void OpenRuleEditors();

// Fits the project editor to its objects and lines up all other windows that are open.
void FrameArrangeAll();

}  // namespace qv
