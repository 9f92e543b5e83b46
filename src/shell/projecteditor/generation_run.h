// What both project wizards do with windows: reading a sample file, and generating with the progress on show.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "shell/projecteditor/logic/generation_plan.h"

namespace qv {

struct SampleImport {
    GenPlan plan;
    std::string path;
    bool twoValued = false;
};

// Asks for a data file and surveys it. Nothing when the user cancelled or was told why the file will not do.
std::optional<SampleImport> PrjGenImportSamples(HWND dialog);

// Generates into the open project, spread over the visible part of the worksheet.
void PrjGenRun(const GenPlan& plan);

}  // namespace qv
