#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/kestil/export.h"

namespace qv {

// Both give nullopt when the user cancelled.
KESTIL_API std::optional<std::string> GetPassword(HWND owner, const std::string& title, size_t maxLength);
// Asks for the old password, unless that is empty, and twice for the new one, which is empty or long enough.
KESTIL_API std::optional<std::string> ChangePassword(HWND owner, const std::string& title,
                                                     const std::string& oldPassword, size_t minLength,
                                                     size_t maxLength);

enum class StepResult { Failed = 0, GoOn = 1, Done = 2 };

struct PercentJob {
    std::string text;
    double total = 0;
    // Does a little of the work and advances the position towards the total.
    std::function<StepResult(double& position)> step;
};

// Runs the job under a modal progress bar. False when a step failed or the user cancelled.
KESTIL_API bool PercentBar(HWND owner, const PercentJob& job);

}  // namespace qv
