/*
 * Checks saving a project over an older one, with a map from path to content in place of the disk.
 * SaveSafely works through FakeFiles, which counts each operation that could fail and lets one
 * chosen step go wrong. The tests then compare the whole folder, so leftover temporary files and
 * touched strangers show up as well as a wrong result.
 */
#include "model/project/safe_save.h"

#include <gtest/gtest.h>

#include <map>

namespace qv {
namespace {

using Folder = std::map<std::string, std::string>;

// Renames as Windows does, never over another file. The step with the given number fails.
class FakeFiles : public FileSystem {
public:
    explicit FakeFiles(Folder contents, int failingStep = -1) : folder(std::move(contents)), stepsLeft_(failingStep) {}

    bool Exists(const std::string& path) override { return folder.contains(path); }
    bool Write(const std::string& path, std::string_view content) override {
        // Writing takes two steps, creating and filling. If the second fails, one character stays
        // behind, as on a full disk.
        if (!Step())
            return false;
        const bool complete = Step();
        folder[path] = complete ? content : content.substr(0, 1);
        return complete;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        if (!Exists(from) || Exists(to) || !Step())
            return false;
        folder[to] = folder[from];
        return folder.erase(from);
    }
    bool Remove(const std::string& path) override { return Exists(path) && Step() && folder.erase(path); }

    SaveResult Save(const std::string& path, PreviousVersion previous = PreviousVersion::KeepAsBak) {
        return SaveSafely(*this, path, "new", previous, [this](const std::string& file) {
            // The stamp changes the file before its step can fail, so a failure leaves a changed
            // file to clean up.
            folder.at(file) += "+stamp";
            return Step();
        });
    }

    Folder folder;

private:
    // Step 0 fails at once and -1 never does. After the failure the counter goes on below zero, so
    // undoing the work succeeds.
    bool Step() { return stepsLeft_-- != 0; }

    int stepsLeft_;
};

const Folder kBefore = {{"X.QVL", "old"}, {"X.BAK", "older"}, {"X.$01", "somebody's"}};

TEST(SafeSave, ThePreviousVersionBecomesTheBak) {
    const struct {
        const char* path;
        PreviousVersion previous;
        Folder changes;
    } cases[] = {
        {"X.QVL", PreviousVersion::KeepAsBak, {{"X.QVL", "new+stamp"}, {"X.BAK", "old"}}},
        {"X.QVL", PreviousVersion::Drop, {{"X.QVL", "new+stamp"}}},
        {"X.BAK", PreviousVersion::KeepAsBak, {{"X.BAK", "new+stamp"}}},
        {"Y.QVL", PreviousVersion::KeepAsBak, {{"Y.QVL", "new+stamp"}}},
    };
    for (auto [path, previous, expected] : cases) {
        FakeFiles files(kBefore);
        // insert keeps entries that exist, so the changes win: X.BAK stays "old" and does not
        // return to "older".
        expected.insert(kBefore.begin(), kBefore.end());
        EXPECT_EQ(files.Save(path, previous), SaveResult::Saved);
        EXPECT_EQ(files.folder, expected);
    }
}

TEST(SafeSave, AFailureAtAnyStepLeavesTheOldFileAndNothingNew) {
    constexpr int kSteps = 7;  // create, write, stamp, move the old file, move the new one, drop the old .BAK, make one
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        FakeFiles files(kBefore, step);
        EXPECT_EQ(files.Save("X.QVL"), step == 0 || step == 3 ? SaveResult::CannotCreate : SaveResult::WriteFailed);
        Folder expected = kBefore;
        // By the last step the old .BAK is gone and cannot be brought back, but X.QVL must be.
        if (step == kSteps - 1)
            expected.erase("X.BAK");
        EXPECT_EQ(files.folder, expected);
    }
    // A failure set for step 7 is never reached, which proves that kSteps covers the whole save.
    EXPECT_EQ(FakeFiles(kBefore, kSteps).Save("X.QVL"), SaveResult::Saved);
}

}  // namespace
}  // namespace qv
