#pragma once

namespace qv {

// IDM_ENGLISH or IDM_GERMAN: asks, stores the new language and has the frame close for the restart.
void PrefLanguageCommand(int command);

}  // namespace qv
