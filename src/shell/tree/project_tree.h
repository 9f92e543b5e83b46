// The project tree, docked at the left edge of the frame. It mirrors AppProject(): the items of variables, terms, rule
// blocks and remarks, and the title at the root, follow the records by themselves.
#pragma once

#include <windows.h>

#include "platform/win/controls.h"

namespace qv {

// Registers "TREEVIEW_PARENT", creates the tree as a child of the frame and docks it with that width.
HWND TreeCreate(HWND frame, int width);

// Undocks and destroys the tree and unregisters its class.
void TreeDestroy(HWND window);

// The window that TreeCreate made, or null. It takes WM_COMMAND for the selected item and answers nonzero when it
// acted on the command.
HWND TreeGetWindow();

// For as long as a whole project comes or goes: laying the tree out anew for each of its items takes seconds.
RedrawPause TreePauseRedraw();

// Whether the keyboard focus is in the tree (or in the label that is being edited in it).
bool TreeHasFocus();

enum TreeAnalyzerChange {
    TREEANA_CREATE = 10,         // adds the analyzers folder with its four sub-folders
    TREEANA_DELETE = 11,         // removes it with everything in it
    TREEANA_SETCAPTION = 12,     // names it after the current debug mode
    TREEANA_ADDTRPLOT = 13,      // appends the transfer plot `number`
    TREEANA_ADDPLOT3D = 14,      // appends the 3D plot `number`
    TREEANA_ADDTIMEPLOT = 15,    // appends the time plot `number`
    TREEANA_ADDRULEANA = 16,     // appends the rule analyzer `number` under the name of its output variable
    TREEANA_DELTRPLOT = 17,      // removes the last transfer plot
    TREEANA_DELPLOT3D = 18,      // removes the last 3D plot
    TREEANA_DELTIMEPLOT = 19,    // removes the last time plot
    TREEANA_DELRULEANA = 20,     // removes the rule analyzer at position `number`, counted from 0
    TREEANA_RENAMERULEANA = 21,  // gives that item the present name of its output variable
};

// Keeps the analyzers folder, which exists only during a debug mode, in step with the analyzer windows.
void TreeUpdateAnalyzers(TreeAnalyzerChange change, int number = 0);

}  // namespace qv
