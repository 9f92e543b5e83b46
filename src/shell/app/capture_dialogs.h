// Printing a picture of one of the program's windows, or putting it on the clipboard.
#pragma once

namespace qv {

void RunPrintWindowDialog();
void RunCopyWindowDialog();

}  // namespace qv
