#include "docwriter/logic/rtf_output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/failing_files.h"

namespace qv {
namespace {

class RtfOutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(WriteWholeFile(path_, "old"));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // At every moment the document's name holds the old document or the whole new one.
    void HoldsOldOrNew() const {
        const std::optional<std::string> content = ReadWholeFile(path_);
        EXPECT_TRUE(content == "old" || content == "{\\rtf1 body}") << content.value_or("none");
    }
    // Written piece by piece, as the documentation is; true when the new one took its place.
    bool WriteDocument(FileSystem& files) const {
        RtfOutputFile output(files, path_);
        if (!output.Open())
            return false;
        for (const char* piece : {"{\\rtf1 ", "body", "}"}) {
            EXPECT_TRUE(output.Write(piece));
            HoldsOldOrNew();
        }
        return output.Finish();
    }
    int FilesInFolder() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder_), {}));
    }

    const std::string folder_ = testing::TempDir() + "rtf_output/";
    const std::string path_ = folder_ + "DOC.RTF";
};

TEST_F(RtfOutputFileTest, EveryFailingStepKeepsTheOldDocumentAndLeavesNothingBeside) {
    constexpr int kSteps = 4;  // create, flush, replace, remove what is left
    for (int step = 0; step <= kSteps; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(WriteWholeFile(path_, "old"));
        FailingFiles files(step, [this] { HoldsOldOrNew(); });
        const bool written = WriteDocument(files);
        // After a replace that succeeded there is nothing to remove, so a failing removal does no harm.
        EXPECT_EQ(written, step >= 3);
        EXPECT_EQ(ReadWholeFile(path_), written ? "{\\rtf1 body}" : "old");
        EXPECT_EQ(FilesInFolder(), 1);
    }
}

TEST_F(RtfOutputFileTest, ADocumentLeftUnfinishedTakesItsFileWithIt) {
    FileSystem files;
    {
        RtfOutputFile output(files, path_);
        ASSERT_TRUE(output.Open());
        EXPECT_TRUE(output.Write("{\\rtf1 half"));
        EXPECT_EQ(FilesInFolder(), 2);
    }
    EXPECT_EQ(ReadWholeFile(path_), "old");
    EXPECT_EQ(FilesInFolder(), 1);

    // A first document needs no old one.
    std::filesystem::remove(path_);
    RtfOutputFile first(files, path_);
    ASSERT_TRUE(first.Open());
    EXPECT_TRUE(first.Write("{\\rtf1 first}"));
    EXPECT_TRUE(first.Finish());
    EXPECT_EQ(ReadWholeFile(path_), "{\\rtf1 first}");
    EXPECT_EQ(FilesInFolder(), 1);
}

}  // namespace
}  // namespace qv
