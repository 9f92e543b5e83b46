// The explanation and the comment of a variable, on the property sheet's last page and on the wizard's.
#pragma once

#include "model/records/ling_var.h"
#include "platform/win/dialog.h"

namespace qv {

// From then on, Esc in either text reaches the dialog as WM_CHAR.
void LvPropInitTexts(const Dialog& dialog, const LingVar& variable);

// An empty field clears its text, unless `keepWhenEmpty`.
void LvPropApplyTexts(const Dialog& dialog, LingVar& variable, bool keepWhenEmpty);

}  // namespace qv
