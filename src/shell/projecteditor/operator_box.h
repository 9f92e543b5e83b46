// The two boxes in the right corners of a rule block's symbol. The upper one shows how the conditions of a rule are
// combined, the lower one how the results of several rules are.
#pragma once

#include <windows.h>

namespace qv {

struct RuleBlock;

enum class OperatorCorner { Upper, Lower };

HWND CreateOperatorBox(HWND symbol, RuleBlock& block, OperatorCorner corner);

// Call it whenever the symbol is laid out. A new box has no size before.
void RefreshOperatorBox(HWND box, const RECT& place);

// Unzoomed; the pictures of all operators have one size.
int OperatorPictureHeight();

}  // namespace qv
