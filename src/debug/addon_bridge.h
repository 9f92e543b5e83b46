// This program's side of the cooperation with the optional learning add-on.
#pragma once

#include <windows.h>

namespace qv {

struct LingVar;
struct Term;

// Asks for a data file and hands its samples to the add-on. Returns whether the add-on has them.
bool AddonImportSamples();

// Lets the user open one term for learning (dialog NEURO_TERM) or, without a term, all of them (NEURO_ALL_TERM).
void AddonEditLearnRange(HWND owner, LingVar& variable, Term* term);

}  // namespace qv
