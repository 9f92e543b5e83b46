#pragma once

#include <windows.h>

#include "model/records/remark.h"

namespace qv {

// The dialog for a remark's text, font and colour. It changes the remark as the user goes, so after Cancel (false) the
// caller puts it back.
bool RemarkRunDialog(HWND owner, Remark& remark);

}  // namespace qv
