#pragma once

#include "engine/online/online_link.h"

namespace qv {

// The box for an error of the online channel; a ChannelErrorCallback.
int ReportChannelError(HWND owner, ChannelErrorKind kind, unsigned code);

}  // namespace qv
