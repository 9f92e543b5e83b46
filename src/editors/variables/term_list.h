// The editor's owner-drawn list of terms. Its lines are the variable's terms, in their order.
#pragma once

#include <windows.h>

#include "model/records/ling_var.h"

namespace qv {

// Also selects the line of the variable's selected term.
void LvEdFillTermList(HWND list, const LingVar& variable);

// The term in its colour and, while debugging, its degree.
void LvEdDrawTermListItem(const DRAWITEMSTRUCT& item, const LingVar& variable);

}  // namespace qv
