// Asking the user for a target's password.
#pragma once

#include <windows.h>

#include <optional>

#include "engine/image/access_code.h"

namespace qv {

// Asks until the password fits the code, or the user gives up.
bool SuppVerifyPassword(HWND owner, const AccessCode& code, TimeStamp stamp);

// The code of a new password, all zeros when the user wants none. With `current`, its password is asked for first.
// None when the user cancels.
std::optional<AccessCode> SuppAskNewPassword(HWND owner, const std::optional<AccessCode>& current, TimeStamp stamp);

}  // namespace qv
