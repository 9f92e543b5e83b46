/*
 * Runs the password dialogs and turns their result into yes, no or an access code. When a code is
 * already set, SuppAskNewPassword goes through SuppVerifyPassword first, and the same time stamp
 * serves for checking a code and for making one.
 */
#include "engine/support/passwords.h"

#include "platform/kestil/dialogs.h"
#include "platform/win/module.h"
#include "resources/ids/engine.h"

namespace qv {
namespace {

constexpr size_t kMinPasswordLength = 1;
constexpr size_t kMaxPasswordLength = 64;

}  // namespace

bool SuppVerifyPassword(HWND owner, const AccessCode& code, TimeStamp stamp) {
    // An empty optional from GetPassword is the only way out besides a match; a wrong entry shows
    // the box and asks again.
    while (const auto password = GetPassword(owner, UtLoadString(IDS_PASSWORD_ENTER), kMaxPasswordLength)) {
        if (SuppMatchesPassword(code, *password, stamp))
            return true;
        UtMessageBoxId(owner, MB_ICONHAND, IDS_PASSWORD_ENTER, IDS_PASSWORD_WRONG);
    }
    return false;
}

std::optional<AccessCode> SuppAskNewPassword(HWND owner, const std::optional<AccessCode>& current, TimeStamp stamp) {
    if (current && !SuppVerifyPassword(owner, *current, stamp))
        return std::nullopt;
    const std::optional<std::string> password =
        ChangePassword(owner, UtLoadString(current ? IDS_PASSWORD_CHANGE : IDS_PASSWORD_NEW), "", kMinPasswordLength,
                       kMaxPasswordLength);
    if (!password)
        return std::nullopt;
    return password->empty() ? AccessCode{} : SuppPasswordCode(*password, stamp);
}

}  // namespace qv
