#pragma once

#include <windows.h>

#include "editors/variables/logic/wizard_plan.h"

namespace qv {

// A window that sketches the terms of the plan, which must outlive it. Invalidate it when the plan changes.
HWND LvWizCreatePreview(HWND parent, int id, const RECT& rect, const LvWizPlan& plan);

}  // namespace qv
