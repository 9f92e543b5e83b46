// The worksheet's part on the debug bus: it tells the engine about the project's structure and rules, and takes what a
// learning client reports.
#pragma once

#include <windows.h>

#include <optional>

#include "model/records/project_source.h"

namespace qv {

class WorksheetBus {
public:
    explicit WorksheetBus(Project& project) : project_(project), source_(project) {}

    // Nothing for a message that is not the worksheet's to answer.
    std::optional<LRESULT> Answer(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool CheckProject();
    void SetRuleDos(WPARAM form, LPARAM record);

    Project& project_;
    ModelSource source_;
};

}  // namespace qv
