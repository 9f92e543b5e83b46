// The real files, with one step of a save made to fail, for the tests that a save never costs the old file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/safe_save.h"

namespace qv {

// The step of the given number (counted from 0) fails, or none when it is -1. After every step that succeeds,
// `check` looks at what stands under the file's name.
class FailingFiles : public FileSystem {
public:
    FailingFiles(int failingStep, std::function<void()> check) : stepsLeft_(failingStep), check_(std::move(check)) {}

    bool Write(const std::string& path, std::string_view content) override {
        return Step() && Checked(FileSystem::Write(path, content));
    }
    bool Flush(const std::string& path) override { return Step() && Checked(FileSystem::Flush(path)); }
    bool Remove(const std::string& path) override { return Step() && Checked(FileSystem::Remove(path)); }
    bool Replace(const std::string& path, const std::string& replacement, const std::string& backup) override {
        return Step() && Checked(FileSystem::Replace(path, replacement, backup));
    }

    // The steps that have not yet been taken before the one that fails; below 0 once it has been passed.
    int stepsLeft() const { return stepsLeft_; }

private:
    bool Step() { return stepsLeft_-- != 0; }
    bool Checked(bool succeeded) {
        check_();
        return succeeded;
    }

    int stepsLeft_;
    std::function<void()> check_;
};

}  // namespace qv
