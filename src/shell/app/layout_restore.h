// Opens, or places, the window that one entry of a layout describes. An entry that no longer fits the project is
// passed over. A window that is opened fetches its place from LayoutGetRect.
#pragma once

#include "shell/app/logic/layout_file.h"

namespace qv {

void RestoreWindow(const VariableEditorPlace& place);
void RestoreWindow(const RuleEditorPlace& place);
void RestoreWindow(const TimePlotPlace& place);
void RestoreWindow(const TransferPlotPlace& place);
void RestoreWindow(const Plot3dPlace& place);
void RestoreWindow(const RuleAnalyzerPlace& place);

}  // namespace qv
