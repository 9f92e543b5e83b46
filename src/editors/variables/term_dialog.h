#pragma once

#include <windows.h>

#include <optional>

#include "editors/variables/logic/term_edits.h"

namespace qv {

// Asks for the properties of a term, which need not be in its variable's list yet. The answer has passed
// TermPropValidate; there is none after Cancel. The Cancel button still gives the term a colour that was chosen.
std::optional<TermProperties> TermPropShowDialog(HWND owner, Term& term);

}  // namespace qv
