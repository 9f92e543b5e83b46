/*
 * Holds what the dialogs and windows of both grid plots share: choosing variables, attaching
 * controls, deciding when a grid is out of date, and handling the popup menu and the palette. The
 * selectors carry pointers to the project's variables as item data, so a selection leads straight
 * back to its variable. The message functions report whether they dealt with a message, and the
 * caller goes on with it if they did not.
 */
#include "analyzers/grid_plots.h"

#include "analyzers/grid_plot_list.h"

#include "analyzers/logic/plot_variables.h"
#include "engine/api/bus_messages.h"
#include "model/records/ling_var.h"
#include "model/records/project.h"
#include "platform/kestil/buttons.h"
#include "platform/win/controls.h"
#include "platform/win/gdi.h"
#include "platform/win/module.h"
#include "resources/ids/plots.h"
#include "shell/services/app.h"
#include "resources/ids/commands.h"
#include "shell/services/engine.h"
#include "shell/services/menus.h"

namespace qv {

std::optional<PlotAxes> PlotChooseDefaults() {
    const std::optional<PlotAxes> axes = PlotPickDefaults(AppProject());
    if (!axes)
        ShowInformation(AppFrame(), IDS_PLOT_NO_VARIABLES);
    return axes;
}

void FillVariableSelector(HWND combo, std::span<LingVar* const> choices, const LingVar* current) {
    const ItemList list(combo);
    list.Clear();
    // The list keeps the bare pointer, so it has to be filled again before a variable in it goes
    // away.
    for (LingVar* variable : choices)
        list.Add(variable->name, reinterpret_cast<LPARAM>(variable));
    list.Select(list.FindData(reinterpret_cast<LPARAM>(current)));
}

LingVar* SelectedVariable(HWND combo) {
    const ItemList list(combo);
    const int selection = list.Selection();
    // A negative selection means that nothing is selected, and there is no item data to read.
    return selection < 0 ? nullptr : reinterpret_cast<LingVar*>(list.Data(selection));
}

void FillAxisSelectors(HWND x, HWND y, HWND output, const PlotAxes& axes) {
    const Project& project = AppProject();
    const std::vector<LingVar*> inputs = PlotSweepableInputs(project);
    FillVariableSelector(x, inputs, axes.x);
    FillVariableSelector(y, inputs, axes.y);
    FillVariableSelector(output, PlotShowableOutputs(project), axes.output);
}

void PlotDialogAttach(HWND dialog, BitmapToolBar& bar, std::span<const ToolButton> buttons,
                      std::span<const int> selectors) {
    Engine().DBGControlLogonWindow(dialog, LOGON_AUTO_LOGOFF);
    bar.Attach(dialog, buttons);
    // Status text and tip are found by position, so the selectors must come in the order of the
    // string resources.
    for (int i = 0; i < std::ssize(selectors); ++i)
        SubclassButton(GetDlgItem(dialog, selectors[i]), UtGetResInstance(), IDS_SELECTOR_FIRST_STATUS + i,
                       IDS_SELECTOR_FIRST_TIP + i, false);
}

bool PlotGridOutdatedBy(UINT message, WPARAM wParam) {
    switch (message) {
    case DBGM_SETRULEDOS:
    // These two messages outdate the grid only with a nonzero wParam; the group below does so
    // whatever it carries.
    case DBGM_SETTERMS: return wParam != 0;
    case DBGM_REFRESH:
    case DBGM_SETTERMPOINTS:
    case DBGM_SETINFERENCE:
    case DBGM_EDITRULE:
    case DBGM_SETFUZZY:
    case DBGM_RELOADRB: return true;
    default: return false;
    }
}

// Overwrites both inputs in the engine with the values that the variables hold.
void PlotSetBackInputs(const LingVar& first, const LingVar& second) {
    Engine().SetCrispValue(first.id, first.value);
    Engine().SetCrispValue(second.id, second.value);
}

bool PlotWindowShowsMenu(HWND window, HMENU popup, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr POINT kKeyboardMenuPoint = {30, 30};
    const std::optional<POINT> click = MenuClickPoint(message, wParam, lParam);
    const bool key = message == WM_COMMAND && LOWORD(wParam) == IDM_CONTEXTMENU;
    // The keyboard command brings no position, so the menu then opens at a fixed point.
    if (click || key)
        MenuTrackPopup(window, popup, click.value_or(kKeyboardMenuPoint));
    // True also for the menu command itself, which therefore does not reach the plot's
    // OnCommand().
    return click || key;
}

std::optional<LRESULT> PlotDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // A palette change that this dialog caused is left out, or realising the palette would answer
    // itself without end.
    if (message == WM_QUERYNEWPALETTE || (message == WM_PALETTECHANGED && reinterpret_cast<HWND>(wParam) != dialog)) {
        const ClientDc dc(dialog);
        const RealisedPalette palette(dc, AppPalette());
        if (palette.changed())
            InvalidateRect(GetParent(dialog), nullptr, TRUE);
        // Even a result of 0 is an answer here, so the message does not go on to the mouse
        // handling.
        return palette.changed() != 0;
    }
    return AnalyzerDialogMouse(dialog, message, wParam, lParam);
}

}  // namespace qv
