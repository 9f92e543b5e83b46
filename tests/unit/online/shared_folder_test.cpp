/*
 * Carries frames through two files in a folder, one for the request and one for the reply.
 * FolderTarget polls for requests in its own thread and lets a target program answer them, while
 * the test drives a Channel with a SharedFolderTransport from its side. The other tests look at
 * the file work itself: how a file takes its name when a step of the writing fails, and what
 * happens without a target or with a file of strange size.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/bytes.h"
#include "base/file.h"
#include "engine/online/logic/shared_folder.h"
#include "engine/online/logic/target_access.h"
#include "support/failing_files.h"
#include "engine/simulator/target_program.h"

namespace qv {
namespace {

class Host final : public TargetAccessHost {
public:
    bool KeepWaitingForRequest() override { return false; }
    void RefusedTable(int) override {}
    std::string ProjectId() const override { return "FIX"; }
    TimeStamp ProjectStamp() const override { return 0; }
};

// The target side of the folder, in a thread of its own.
class FolderTarget {
public:
    explicit FolderTarget(const std::filesystem::path& folder) : folder_(folder) {
        program_.AddTarget();
        // Started last, when the target has been added and all other members exist, because the
        // thread uses them without a lock.
        thread_ = std::thread([this] {
            while (!stop_) {
                if (const std::optional<Bytes> request = TakeFile(folder_ / kSharedRequestFile)) {
                    if (const std::optional<Bytes> reply = program_.Handle(*request))
                        WriteWholeFileAtomically(files_, folder_ / kSharedReplyFile, *reply);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~FolderTarget() {
        // The flag is set before the join, or the join would wait for ever. The thread has to end
        // here, while the members it uses still exist and before its std::thread is destroyed.
        stop_ = true;
        thread_.join();
    }

private:
    std::filesystem::path folder_;
    FileSystem files_;
    TargetProgram program_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

std::filesystem::path EmptyFolder(const char* name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    // Files left by an earlier run that ended too soon would be taken for requests or replies. The
    // tests use different names and so do not meet in one folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(SharedFolder, CarriesTheFramesAndLeavesNoFileBehind) {
    const std::filesystem::path folder = EmptyFolder("quorvel_shared_folder_test");
    {
        // Declared before the channel, so the channel goes first at the end of the block, and the
        // folder is looked at when both are gone.
        FolderTarget target(folder);
        Channel channel;
        ASSERT_TRUE(channel.Open(std::make_unique<SharedFolderTransport>(folder)));
        EXPECT_EQ(channel.Scan(), (std::pair<int, bool>{1, true}));
        ASSERT_TRUE(channel.Select(0));
        Host host;
        TargetAccess access(channel, host);
        EXPECT_EQ(access.TgtReadPrjId().value().projectId, kEmptyTargetId);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}

TEST(SharedFolder, ARequestTakesItsNameWholeAndOnlyOnceOnTheDisk) {
    const std::filesystem::path folder = EmptyFolder("quorvel_shared_folder_steps");
    const std::filesystem::path request = folder / kSharedRequestFile;
    const Bytes old = {1, 2, 3}, next = {4, 5, 6, 7};
    // The name holds the old request or the whole new one, never a part of either.
    const auto oldOrNew = [&] {
        // A missing file fails here as well, because an optional without a value equals neither
        // text.
        const std::optional<std::string> seen = ReadWholeFile(request.string());
        EXPECT_TRUE(seen == AsText(old) || seen == AsText(next));
    };
    // Create, flush, replace, remove what is left: a request that is not on the disk never takes the name.
    constexpr bool kWrittenWhenFailing[] = {false, false, false, true};
    for (int step = 0; step < std::ssize(kWrittenWhenFailing); ++step) {
        SCOPED_TRACE(step);
        const bool written = kWrittenWhenFailing[step];
        FileSystem plain;
        // The old request is written anew for each round, since TakeFile removes what it reads.
        ASSERT_TRUE(WriteWholeFileAtomically(plain, request, old));
        FailingFiles files(step, oldOrNew);
        // When the last step fails, the new request already has the name, so the write counts as
        // done.
        EXPECT_EQ(WriteWholeFileAtomically(files, request, next), written);
        EXPECT_EQ(TakeFile(request), written ? next : old);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    std::filesystem::remove_all(folder);
}

TEST(SharedFolder, TimesOutWithoutATargetAndTakesNoStrangeFile) {
    const std::filesystem::path folder = EmptyFolder("quorvel_shared_folder_alone");
    Channel channel;
    channel.SetTimeout(20);
    std::vector<ChannelFault> faults;
    channel.SetFaultReport([&](ChannelFault fault) { faults.push_back(fault); });
    // Opening already asks the target something, so it fails after the timeout when nobody
    // answers.
    EXPECT_FALSE(channel.Open(std::make_unique<SharedFolderTransport>(folder)));
    EXPECT_EQ(faults, std::vector<ChannelFault>{ChannelFault::TimedOut});
    EXPECT_FALSE(std::filesystem::exists(folder / kSharedRequestFile)) << "nobody is left a request";

    // A reply file of someone else's size is read no further than a frame.
    std::ofstream(folder / kSharedReplyFile, std::ios::binary) << std::string(100000, 'x');
    // The result is one byte longer than the largest frame, so a file that is too long cannot pass
    // for a whole one.
    EXPECT_EQ(TakeFile(folder / kSharedReplyFile).value().size(), kWireHeaderSize + kWireMaxPayload + 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qv
