// What the parts of a time plot share: its record in the list of open plots, and the drawing objects of all plots.
#pragma once

#include <windows.h>

#include "analyzers/logic/plot_list.h"
#include "analyzers/logic/time_plot_samples.h"
#include "platform/win/handles.h"

namespace qv {

struct TimePlot : TimePlotSamples {
    explicit TimePlot(const TimePlotView& view = {}) : TimePlotSamples(view) {}

    HWND dialog = nullptr;
    int axisWidth = 1;  // of the widest label of the selected curve's axis
    int listWidth = 0;
};

using TimePlotList = PlotList<TimePlot, HWND>;
TimePlotList& TimePlots();

// Made with the first plot and destroyed with the last.
struct TimePlotPens {
    UniquePen edit;  // marks a step in which the running system was edited
    UniquePen grid;
    UniquePen jump;       // marks a jump in the data file
    UniqueFont vertical;  // the record labels, which run upwards
};
const TimePlotPens& TplotPens();

// The plot whose MDI window, dialog or plot area this is; the one being opened for a window not in the list yet.
TimePlot* TplotOfWindow(HWND window);
int TplotNumberOfWindow(HWND window);

// The area's client rectangle, less the band of record labels in file mode.
RECT TplotGetPlotRect(HWND area, const TimePlot& plot);
HWND TplotArea(const TimePlot& plot);

// Where the plot shows what it is doing. All of them do nothing for a plot without a dialog.
void TplotClearSamples(TimePlot& plot);
void TplotRelayout(const TimePlot& plot, bool full);
void TplotRecomputeAxis(TimePlot& plot);
void TplotFitList(TimePlot& plot);
// False, after a message, when the plot holds its 20 curves.
bool TplotAddItem(TimePlot& plot, const TimePlotItem& item);
void TplotRemoveItem(TimePlot& plot, int item);
int TplotSelectedItem(const TimePlot& plot);
// The colour of an item's curve and list entry.
COLORREF TplotItemColour(const TimePlotItem& item);

// The items' current values, as a reset shows them.
double TplotCurrentValue(const TimePlotItem& item);

// Called by each plot once a step: when all running plots have asked, the rules' values are fetched and sampled.
void TplotFetchRuleValues();
// Ends the step once everything has arrived.
void TplotCheckScroll(TimePlot& plot);
void TplotScroll(TimePlot& plot);

// Raises the band of record labels by d pixels (lowers it for a negative d), within its limits.
void TplotSetBand(TimePlot& plot, int d);

// The configuration sheet of the plot with that MDI window and number.
void TplotConfigure(HWND window, int plot);
// For the MDI window's WM_DESTROY: the plot leaves the list, and the later ones are renumbered.
void TplotForget(HWND window);

// The axis labels of the selected curve, for the dialog's WM_PAINT.
void TplotPaintAxis(const TimePlot& plot, HDC dc);

}  // namespace qv
