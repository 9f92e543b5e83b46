#include "base/safe_save.h"

#include <gtest/gtest.h>

#include <map>

#include "base/file.h"

namespace qv {
namespace {

using Folder = std::map<std::string, std::string>;

// A folder in memory. The step with the given number fails; after every step that succeeds, the project's name must
// hold the old text or the new one.
class FakeFiles : public FileSystem {
public:
    explicit FakeFiles(Folder contents, int failingStep = -1) : folder(std::move(contents)), stepsLeft_(failingStep) {}

    bool Exists(const std::string& path) override { return folder.contains(path); }
    bool Write(const std::string& path, std::string_view content) override {
        if (Exists(path) || !Step())
            return false;
        const bool complete = Step();
        folder[path] = complete ? content : content.substr(0, 1);
        return Done(complete);
    }
    bool Flush(const std::string& path) override { return Exists(path) && Done(Step()); }
    bool Remove(const std::string& path) override { return Exists(path) && Step() && Done(folder.erase(path)); }
    bool Replace(const std::string& path, const std::string& replacement, const std::string& backup) override {
        if (!Exists(replacement) || !Step())
            return false;
        if (!backup.empty() && Exists(path))
            folder[backup] = folder[path];
        // As Windows may: the old file has gone to the backup name when moving the new one fails.
        if (halfReplace && !backup.empty()) {
            folder.erase(path);
            halfReplace = false;
            return false;
        }
        folder[path] = folder[replacement];
        return Done(folder.erase(replacement));
    }

    SaveResult Save(PreviousVersion previous = PreviousVersion::KeepAsBak, const std::string& path = "X.QVL") {
        return SaveSafely(*this, path, "new", previous, [this](const std::string& file) {
            folder.at(file) += "+stamp";
            return Done(Step());
        });
    }

    Folder folder;
    bool halfReplace = false;

private:
    bool Step() { return stepsLeft_-- != 0; }
    bool Done(bool succeeded) {
        if (succeeded) {
            const auto project = folder.find("X.QVL");
            EXPECT_TRUE(project != folder.end() && (project->second == "old" || project->second == "new+stamp"));
        }
        return succeeded;
    }

    int stepsLeft_;
};

// X.$01 is what a save of X that was cut short left behind.
const Folder kBefore = {{"X.QVL", "old"}, {"X.BAK", "older"}, {"X.$01", "stale"}};

TEST(SafeSave, ThePreviousVersionBecomesTheBak) {
    const struct {
        const char* path;
        PreviousVersion previous;
        Folder changes;
    } cases[] = {
        {"X.QVL", PreviousVersion::KeepAsBak, {{"X.QVL", "new+stamp"}, {"X.BAK", "old"}}},
        {"X.QVL", PreviousVersion::Drop, {{"X.QVL", "new+stamp"}, {"X.BAK", "older"}}},
        {"X.BAK", PreviousVersion::KeepAsBak, {{"X.QVL", "old"}, {"X.BAK", "new+stamp"}}},
        {"Y.QVL", PreviousVersion::KeepAsBak, {{"Y.QVL", "new+stamp"}, {"X.QVL", "old"}, {"X.BAK", "older"}}},
    };
    for (auto [path, previous, expected] : cases) {
        FakeFiles files(kBefore);
        // Only a save of X takes back what a save of X left.
        if (path[0] == 'Y')
            expected.insert({"X.$01", "stale"});
        EXPECT_EQ(files.Save(previous, path), SaveResult::Saved);
        EXPECT_EQ(files.folder, expected);
    }
}

TEST(SafeSave, AFailureAtAnyStepLeavesTheOldFileAndNothingNew) {
    // Step 0, taking back the stale X.$01, is not the save's own: see below.
    constexpr int kSteps = 7;  // create, write, stamp, flush, drop the old .BAK, replace
    for (int step = 1; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        FakeFiles files(kBefore, step);
        EXPECT_EQ(files.Save(), step == 1 || step == 6 ? SaveResult::CannotCreate : SaveResult::WriteFailed);
        Folder expected = kBefore;
        expected.erase("X.$01");
        if (step == 6)
            expected.erase("X.BAK");
        EXPECT_EQ(files.folder, expected);
    }
    FakeFiles files(kBefore, kSteps);
    EXPECT_EQ(files.Save(), SaveResult::Saved);
    EXPECT_EQ(files.folder.at("X.QVL"), "new+stamp");
}

TEST(SafeSave, AReplaceThatFailsHalfWayPutsTheOldFileBack) {
    FakeFiles files(kBefore);
    files.halfReplace = true;
    EXPECT_EQ(files.Save(), SaveResult::CannotCreate);
    Folder expected = kBefore;
    expected.erase("X.BAK");
    expected.erase("X.$01");
    EXPECT_EQ(files.folder, expected);
}

TEST(SafeSave, TheNewFilesOfSavesThatWereCutShortAreTakenBack) {
    const Folder before = {{"X.QVL", "old"}, {"X.$01", "stale"}, {"X.$02", "stale"}, {"X.$04", "stale"}};
    FakeFiles files(before);
    EXPECT_EQ(files.Save(PreviousVersion::Drop), SaveResult::Saved);
    // The run of names that a save tries; one beyond a gap was not left by this file's saves.
    EXPECT_EQ(files.folder, (Folder{{"X.QVL", "new+stamp"}, {"X.$04", "stale"}}));

    // One that cannot be removed belongs to a save still under way, and the save goes on under the next name.
    FakeFiles held(kBefore, 0);
    EXPECT_EQ(held.Save(), SaveResult::Saved);
    EXPECT_EQ(held.folder, (Folder{{"X.QVL", "new+stamp"}, {"X.BAK", "old"}, {"X.$01", "stale"}}));
}

TEST(SafeSave, TheDefaultFileSystemReplacesInOneStepAndKeepsTheBak) {
    const std::string folder = ::testing::TempDir();
    const std::string path = folder + "safe_save.QVL";
    const std::string bak = folder + "safe_save.BAK";
    FileSystem files;
    files.Remove(path);
    files.Remove(bak);
    ASSERT_EQ(SaveSafely(files, path, "first", PreviousVersion::KeepAsBak), SaveResult::Saved);
    ASSERT_EQ(SaveSafely(files, path, "second", PreviousVersion::KeepAsBak), SaveResult::Saved);
    ASSERT_EQ(SaveSafely(files, path, "third", PreviousVersion::KeepAsBak), SaveResult::Saved);
    EXPECT_EQ(ReadWholeFile(path), "third");
    EXPECT_EQ(ReadWholeFile(bak), "second");
    EXPECT_FALSE(files.Exists(folder + "safe_save.$01"));
    files.Remove(path);
    files.Remove(bak);
}

}  // namespace
}  // namespace qv
