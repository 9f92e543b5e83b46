// Transfer plots: one output over two inputs as a colour map. Plots are numbered from 0.
#pragma once

#include <windows.h>

#include "analyzers/logic/views.h"
#include "analyzers/logic/plot_axes.h"

namespace qv {

LRESULT CALLBACK TrplotWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TrplotWin1WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TrplotWin2WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TrplotWin3WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TrplotBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Opens the plot number TrplotGetCount(): on variables of its own choice, or as the setters have prepared it.
void TrplotOpen(bool pickDefaults);
void TrplotSetVariables(int plot, const PlotAxes& axes, double step);
void TrplotSetHidePanes(int plot, bool hide);
void TrplotCloseAll();

int TrplotGetCount();
HWND TrplotGetWindow(int plot);
PlotAxes TrplotGetVariables(int plot);
double TrplotGetStep(int plot);
bool TrplotGetHidePanes(int plot);

// Starts the traces afresh, after a jump in the data file.
void TrplotRestartTraces();

void TrplotForwardPalette(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
