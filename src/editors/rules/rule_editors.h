// Opening, closing and arranging the rule editors. A block has one editor at a time, the spreadsheet or the matrix.
// Open editors follow changes of their block and its variables without a call from anyone.
#pragma once

#include <windows.h>

#include "platform/win/geometry.h"

namespace qv {

class Project;
struct RuleBlock;

// Both bring an open editor forward, and return false when the editor refuses the block.
bool RbOpenMatrixEditor(RuleBlock& block);
bool RbOpenSpreadsheetEditor(RuleBlock& block, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT);

// The block's open editor of either kind, or null.
HWND RbGetEditorWindow(const RuleBlock& block);

// The compressed view too.
void RbCloseEditors(RuleBlock& block);
void RbCloseAllEditors();

// Lines the editors up in rows across the MDI client, carrying on from the given position. With `spreadsheets`, every
// block gets a spreadsheet editor first.
void RbArrangeEditors(ArrangeCursor& cursor, bool spreadsheets);

// "<kind of editor> - <block>" as the title of the block's open editor.
void RbSetEditorTitle(const RuleBlock& block);

}  // namespace qv
