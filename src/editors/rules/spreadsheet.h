// The spreadsheet rule editor and its compressed view. Open them through rule_editors.h.
#pragma once

#include <windows.h>

#include "editors/rules/logic/sheet_rows.h"

namespace qv {

struct LingVar;
struct RuleBlock;

// Window procedures of "Quorvel_spsheet", "Quorvel_spsheetbutton", "Quorvel_spsheetstatic", "Quorvel_SSCompressed" and
// "Quorvel_SSCompressedStatic".
LRESULT CALLBACK SpsheetWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SpsheetButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SpsheetStaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SsCompWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SsCompStaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The block's editor (an MDI child), or null. The editor also keeps RuleBlock::openEditor.
HWND RbGetSpreadsheetWindow(const RuleBlock& block);

// False, after a message, for a block without inputs or outputs.
bool SpsheetOpen(RuleBlock& block, int x, int y);
void SpsheetClose(RuleBlock& block);

// After the rules changed. `grown`: there are more columns than before; `keepView`: there are as many.
void SpsheetRebuild(RuleBlock& block, bool grown, bool keepView);
// After the block's inputs or outputs changed: one rebuild that measures the columns when there are more of them than
// the editor shows, and keeps its view when there are as many.
void SpsheetFollowVariables(RuleBlock& block);
// After the variable of a column got another name or other terms.
void SpsheetUpdateForLv(const LingVar& variable, RuleBlock& block, bool termsChanged, bool isInput, int index);

// Opens the rules of the block for learning within low..high: those of the selected rows of its open editor, or all.
void SpsheetSetOpenRange(RuleBlock& block, double low, double high);

// Shows the kernel's latest rule values in every open spreadsheet.
void SpsheetRefreshAllValues();

// Forgets that the add-on's item is in the popup menu. Call it before the menus are destroyed.
void SpsheetResetMenuState();

// Opens the read-only compressed view of the block's rules as an MDI child at (x, y); an open one is only returned.
// Null, after a message, for a block without inputs or outputs.
HWND SsCompOpen(RuleBlock& block, int x, int y);
// Both do nothing while the block's compressed view is closed.
void SsCompRefresh(const RuleBlock& block);
void SsCompClose(const RuleBlock& block);

}  // namespace qv
