// The variable editor as the rest of the program sees it: opening, finding and closing editors.
//
// An open editor observes the project and follows every change of its variable by itself, so callers that go through
// the model's operations never have to refresh it.
#pragma once

#include <windows.h>

#include "platform/win/geometry.h"

namespace qv {

struct LingVar;
struct Term;

// Window procedures, for class registration.
LRESULT CALLBACK LvEdWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);         // Quorvel_editlv
LRESULT CALLBACK LvEdCursorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);   // Quorvel_editlvcur
LRESULT CALLBACK MbfPlotWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);      // Quorvel_editlvmbf
LRESULT CALLBACK MbfDefPointWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);  // Quorvel_defpoint

// The variable's editor (an MDI child), or null while it is closed.
HWND LvGetEditorWindow(const LingVar& variable);

// Creates the variable's editor or brings the open one forward, and returns it. A DISPLAY or FORCE variable has no
// editor: it gets its property sheet instead (not while debugging), and the result is null.
HWND LvListOpen(LingVar& variable, HWND owner);

// Creates the editor at a place in the MDI client, or where the window layout that is being applied wants it.
HWND LvListOpenEditor(LingVar& variable, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT);

void LvListCloseEditors();

// Which variables get an editor, if they have none yet, when the editors are arranged.
enum class EditorsToOpen { None, Inputs, Outputs, Intermediates, All };

// Lines the editors up in rows across the MDI client. The cursor moves on, so that other windows can follow.
void LvListArrangeEditors(EditorsToOpen open, ArrangeCursor& cursor);

// Shows or hides the term list of every variable.
void LvListSetTermListHidden(bool hidden);

// A picture of the variable's plot for the documentation (a packed DIB that the caller frees), or null.
HGLOBAL LvListCaptureEditor(LingVar& variable);

// Opens the editor, selects the term (if one is given) and runs a term command on it: IDM_DELETE, IDM_PROPERTIES,
// IDM_NEWTERM or IDM_NEWINVERSETERM.
void LvEdTermCommand(LingVar& variable, Term* term, HWND owner, int command);

// Shows the variable's editor after an undo, opening it if need be.
void LvEdActivate(LingVar& variable, bool activate);

// The three below do nothing for a variable whose editor is closed.

// Rewrites the value display from the variable's current value.
void LvEdShowValue(const LingVar& variable);
// Decides anew whether the value cursor may be dragged: a DDE link came or went.
void LvEdEnableValueCursor(const LingVar& variable);
// Repaints the term list and the learning button: learning ranges changed.
void LvEdRefreshTermList(const LingVar& variable);

}  // namespace qv
