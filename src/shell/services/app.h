// What every window needs from the running application. Start-up (shell/app) fills it in; see app_state.h.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

class Project;

// The open project. It is the same object from the frame's creation to its destruction; closing only empties it.
Project& AppProject();

HWND AppFrame();
HWND AppMdiClient();

// The project editor, the MDI child around the worksheet; null while the frame has not made it. It passes the
// worksheet's commands on, such as IDM_NEWINTERFACE with a variable as lParam.
HWND AppProjectEditor();

// The project tree, docked at the frame's left edge; null while the frame has not made it.
HWND AppProjectTree();

// The active MDI child, or null.
HWND AppActiveChild();

// The small font of the editors, plots and worksheet tips. Shared: do not delete it.
HFONT AppFont();

// Seven ramps of 16 colours for the plots, then a pale green and a pale red. Shared: do not delete it.
HPALETTE AppPalette();

// The program's title as the engine library gives it, which begins the frame's caption.
const std::string& AppTitle();

// QVTABLE.DLL, which holds the tables of the project file's lexer.
HMODULE AppLexerTables();

const std::string& AppHelpFile();

// Shows one topic of the program's help.
void AppHelp(HWND window, int context);

// Why the project differs from its file.
enum class Modified {
    No = 0,
    ByEdit = 1,
    // It came from a target or a revision. Its time stamp must stay, so the engine is not told.
    ByLoading = 2,
};

bool AppIsModified();
void AppSetModified(Modified reason = Modified::ByEdit);
void AppClearModified();

// What the engine library allows in one project, read once at start-up.
struct AppLimitTable {
    int inputs = 0;
    int outputs = 0;
    int interfaces = 0;  // inputs + outputs
    int ruleBlocks = 0;
    int blockInputs = 0;
    int blockOutputs = 0;
    int blockColumns = 0;  // the larger of blockInputs and blockOutputs
    int termPoints = 0;
    int terms = 0;
};

const AppLimitTable& AppLimits();

// True while a modal dialog or box may be working with the project, so that other programs must leave it alone. The
// quick help of the start does not count: it must not hold up a client that has just launched this program.
bool AppIsInDialog();

// True from a confirmed language switch until the program is up again. The save question then offers no Cancel.
bool AppIsRestarting();

}  // namespace qv
