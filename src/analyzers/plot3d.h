// 3D plots: one output over two inputs as a surface. Plots are numbered from 0.
#pragma once

#include <windows.h>

#include "analyzers/logic/views.h"
#include "analyzers/logic/plot_axes.h"

namespace qv {

LRESULT CALLBACK Plot3dWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK Plot3dDrawWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Opens the plot number Plot3dGetCount(): on variables of its own choice, or as the setters have prepared it.
void Plot3dOpen(bool pickDefaults);
void Plot3dSetVariables(int plot, const PlotAxes& axes);
void Plot3dSetStep(int plot, double step);
void Plot3dSetLayout(int plot, const Plot3dView& view);
void Plot3dSetPalette(int plot, int scheme);
void Plot3dCloseAll();

int Plot3dGetCount();
HWND Plot3dGetWindow(int plot);
PlotAxes Plot3dGetVariables(int plot);
double Plot3dGetStep(int plot);
Plot3dView Plot3dGetLayout(int plot);
int Plot3dGetPalette(int plot);

void Plot3dForwardPalette(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace qv
