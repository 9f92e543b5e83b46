/*
 * Registers the program's window classes from a single table. FrameRegisterClasses turns each row
 * of kClasses into a WNDCLASSA, with BrushOf and IconOf translating the background and the icon.
 * It must run before the first window of these classes is created, since Windows looks a class up
 * by its name. A new class takes one more row, and the order of the rows does not matter.
 */
#include "shell/app/window_classes.h"

#include "analyzers/plot3d.h"
#include "analyzers/rule_analyzer.h"
#include "analyzers/time_plot.h"
#include "analyzers/transfer_plot.h"
#include "debug/debug_window.h"
#include "debug/pattern_dialog.h"
#include "editors/rules/matrix.h"
#include "editors/rules/rule_block_dialogs.h"
#include "editors/rules/spreadsheet.h"
#include "editors/variables/variable_editor.h"
#include "editors/variables/variable_wizard.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "resources/ids/frame.h"
#include "shell/app/frame_window.h"
#include "shell/project/error_list.h"
#include "shell/projecteditor/worksheet.h"
#include "shell/services/class_names.h"
#include "shell/services/frame.h"

namespace qv {
namespace {

// Stands for a brush in the table; BrushOf turns it into a handle at registration.
enum Background { kWindow, kWorkspace, kWhite, kLightGrey, kBlack };

struct WindowClass {
    const char* name;
    WNDPROC procedure;
    UINT style;
    int slots;  // pointer-sized window longs
    // A resource of the program, by name or number, or IDI_APPLICATION for the system's own icon.
    // Null means no icon.
    const char* icon;
    // One of the system's cursors. With null the class has none, and the window has to set the
    // pointer's shape itself when the mouse enters.
    const char* cursor;
    Background background;
};

// Repaints the whole window when its width or height changes, not just the part that was
// uncovered.
constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;
// Windows sends double-click messages only to classes with this style.
constexpr UINT kClicks = CS_DBLCLKS;

// Const and not constexpr, because the predefined icons and cursors are numbers cast to pointers,
// which a constant expression does not allow. The number of slots must cover every window long
// that the row's procedure uses.
const WindowClass kClasses[] = {
    {kCommentClass, FrameCommentWndProc, kRedraw, 0, nullptr, nullptr, kWindow},
    {kFrameClass, FrameWndProc, 0, 1, MAKEINTRESOURCEA(IDI_QUORVEL), IDC_ARROW, kWorkspace},
    {kWorksheetClass, WsWorksheetWndProc, kRedraw, 0, "IDI_PROJECT", IDC_ARROW, kWindow},
    {kProjectEditorClass, WsProjectWndProc, kRedraw, 0, "IDI_PROJECT", IDC_ARROW, kWorkspace},
    {kMembershipPlotClass, MbfPlotWndProc, kClicks, 0, nullptr, IDC_CROSS, kWhite},
    {kVariableEditorClass, LvEdWndProc, kRedraw, 2, "IDI_EDITLV", IDC_ARROW, kLightGrey},
    {kValueCursorClass, LvEdCursorWndProc, kRedraw, 2, nullptr, IDC_SIZEWE, kLightGrey},
    {kRuleBlockSymbolClass, RbSymbolWndProc, kClicks, 2, IDI_APPLICATION, IDC_ARROW, kWhite},
    {kOperatorBoxClass, RbOpBoxWndProc, kClicks, 2, IDI_APPLICATION, IDC_ARROW, kWhite},
    {kDefPointClass, MbfDefPointWndProc, kClicks, 0, nullptr, IDC_CROSS, kWhite},
    {kInterfaceClass, ItfcWndProc, kClicks, 2, IDI_APPLICATION, IDC_ARROW, kWhite},
    {kRemarkClass, RemarkWndProc, kClicks, 2, IDI_APPLICATION, IDC_ARROW, kWindow},
    {kDebugWindowClass, DbgWndProc, kRedraw, 1, "IDI_DEBUG", IDC_ARROW, kWindow},
    {"Quorvel_tplotwin", TplotAreaWndProc, kClicks, 0, nullptr, IDC_ARROW, kBlack},
    {"Quorvel_timeplot", TplotWndProc, kRedraw, 1, "IDI_TPLOT", IDC_ARROW, kWindow},
    {"Quorvel_tplotcur", TplotCursorWndProc, kRedraw, 2, nullptr, IDC_SIZENS, kLightGrey},
    {"Quorvel_trplotwin1", TrplotWin1WndProc, kClicks, 0, nullptr, IDC_ARROW, kWindow},
    {"Quorvel_trplotwin2", TrplotWin2WndProc, kClicks, 0, nullptr, IDC_ARROW, kWindow},
    {"Quorvel_trplotwin3", TrplotWin3WndProc, kClicks, 0, nullptr, nullptr, kWindow},
    {"Quorvel_trplotbar", TrplotBarWndProc, kClicks, 0, nullptr, IDC_ARROW, kWindow},
    {"Quorvel_transplot", TrplotWndProc, kRedraw, 1, "IDI_TRPLOT", IDC_ARROW, kWindow},
    {"Quorvel_3dplot", Plot3dWndProc, kRedraw, 1, "IDI_TR3DPLOT", IDC_ARROW, kWindow},
    {"Quorvel_3ddraw", Plot3dDrawWndProc, kRedraw, 0, nullptr, IDC_ARROW, kBlack},
    {kErrorListClass, ErrListWndProc, kRedraw, 1, "IDI_ERROR", IDC_ARROW, kWhite},
    {"Quorvel_spsheet", SpsheetWndProc, kRedraw | kClicks, 1, "IDI_SPSHEET", IDC_ARROW, kWindow},
    {"Quorvel_spsheetbutton", SpsheetButtonWndProc, kRedraw, 1, nullptr, IDC_ARROW, kLightGrey},
    {"Quorvel_spsheetstatic", SpsheetStaticWndProc, kRedraw | kClicks, 1, nullptr, IDC_ARROW, kWindow},
    {"Quorvel_SSCompressed", SsCompWndProc, kRedraw, 1, "IDI_SPSHEET", IDC_ARROW, kWhite},
    {"Quorvel_SSCompressedStatic", SsCompStaticWndProc, kRedraw, 1, "IDI_SPSHEET", IDC_ARROW, kWhite},
    {kMatrixClass, MatrixWndProc, kRedraw, 2, "IDI_EDRULE", IDC_ARROW, kWindow},
    {"Quorvel_operator", RbDlgOperatorWndProc, kClicks, 0, nullptr, IDC_ARROW, kBlack},
    {kWizardPreviewClass, LvWizWndProc, kClicks, 0, nullptr, IDC_ARROW, kBlack},
    {kPatternGridClass, PatternListWndProc, kRedraw, 0, nullptr, IDC_ARROW, kWhite},
    {"Quorvel_RuleAnalyzer", RuleAnaWndProc, kRedraw, 2, "IDI_RANALYZER", IDC_ARROW, kWindow},
};

HBRUSH BrushOf(Background background) {
    switch (background) {
    // Windows accepts a system colour plus one in place of a brush handle. The one keeps colour 0
    // apart from a null brush. Such a background also follows the user's colour scheme.
    case kWindow: return reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    case kWorkspace: return reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    // Stock brushes belong to the system, so nobody has to delete them.
    case kWhite: return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    case kLightGrey: return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    // Serves kBlack, and would also serve a new background that has no case of its own.
    default: return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    }
}

HICON IconOf(const char* name) {
    // A predefined icon is found only with a null instance, the others only in the program's
    // module. Comparing pointers is enough here, since IDI_APPLICATION is a number packed into a
    // pointer and not a text.
    return name ? LoadIconA(name == IDI_APPLICATION ? nullptr : UtGetAppInstance(), name) : nullptr;
}

}  // namespace

void FrameRegisterClasses() {
    for (const WindowClass& entry : kClasses) {
        // Zeroed at the start, so the fields not set below mean no extra class bytes and no class
        // menu.
        WNDCLASSA description{};
        description.style = entry.style;
        description.lpfnWndProc = entry.procedure;
        // Windows counts in bytes: two slots are 8 bytes in a 32-bit program and 16 in a 64-bit
        // one. It clears them for each new window, so a procedure finds 0 there until it stores
        // something.
        description.cbWndExtra = entry.slots * static_cast<int>(sizeof(LONG_PTR));
        description.hInstance = UtGetAppInstance();
        description.hIcon = IconOf(entry.icon);
        description.hCursor = entry.cursor ? UtLoadCursor(nullptr, entry.cursor) : nullptr;
        description.hbrBackground = BrushOf(entry.background);
        description.lpszClassName = entry.name;
        UtRegisterClass(description);
    }
}

}  // namespace qv
