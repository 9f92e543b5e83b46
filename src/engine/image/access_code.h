// The eight bytes in TT_PRJID that protect a target.
//
// Any peer can read them, so they hold a hash of the password. The hash is masked with the project's time stamp in a
// way that can be undone: a code follows a changed project without the password being asked again.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/kernel/engine_settings.h"

namespace qv {

// Never begins with 0, which stands for no code at all.
using AccessCode = std::array<uint8_t, 8>;

// The code of a target without a password.
AccessCode SuppDefaultCode(std::string_view projectId, TimeStamp stamp);
bool SuppIsDefaultCode(const AccessCode& code, std::string_view projectId, TimeStamp stamp);

AccessCode SuppPasswordCode(std::string_view password, TimeStamp stamp);
bool SuppMatchesPassword(const AccessCode& code, std::string_view password, TimeStamp stamp);

AccessCode SuppMoveCode(const AccessCode& code, TimeStamp from, TimeStamp to);

}  // namespace qv
