// A remark's font as Windows wants it, and back.
#pragma once

#include <windows.h>

#include "model/records/remark.h"

namespace qv {

LOGFONTA ToLogFont(const RemarkFont& font, double zoom = 1.0);
RemarkFont FromLogFont(const LOGFONTA& font);

}  // namespace qv
