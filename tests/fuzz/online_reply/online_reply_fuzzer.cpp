/*
 * Plays the input as replies to the PC side of the online link, then hands the same bytes to the
 * target side as a request. The list refreshes and reads share one reply script, so each call goes
 * on where the one before stopped. The buffers end in a marked element that a successful read must
 * leave unchanged.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/online/logic/target_access.h"
#include "engine/online/logic/target_list.h"
#include "fuzz/scripted_replies.h"
#include "engine/simulator/target_program.h"

namespace qv {
namespace {

// Aborts instead of using assert, so the check stays in builds that define NDEBUG.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

// The list must hold whole rings of targets whose names fit the tree.
void CheckList(const TargetList& list) {
    for (int i = 0; i < list.count(); ++i) {
        Require(list.records[i].name.size() <= 43 && list.records[i].projectId.size() <= kProjectIdLength);
        for (const int member : list.Ring(i))
            Require(list.records[member].name == list.records[i].name);
    }
}

}  // namespace
}  // namespace qv

// A reply that the channel takes must fill what was asked exactly; nothing else may be touched.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qv;
    const std::span<const uint8_t> bytes(data, size);
    Channel channel;
    FuzzAccessHost host;
    TargetAccess access(channel, host);
    if (channel.Open(std::make_unique<ScriptedReplies>(bytes))) {
        TargetList list;
        bool ok = false;
        list.RefreshTargets(channel, access, true, "FUZZ - ?", ok);
        // The limit on the count is required only of a refresh that reports success, while
        // CheckList must hold after a failed one too.
        Require(!ok || list.records.size() <= UINT8_MAX);
        CheckList(list);
        list.RefreshTargets(channel, access, false, "FUZZ - ?", ok);
        CheckList(list);
        uint16_t words[QVS_SIZE + 1] = {};
        // The read asks for 2 * QVS_SIZE bytes, which fill the 16-bit words up to index QVS_SIZE -
        // 1; the mark stands right behind them.
        words[QVS_SIZE] = 0xA5A5;
        if (channel.Read(ACCESS_WORDS, TT_STATE, 0, 2 * QVS_SIZE, words))
            Require(words[QVS_SIZE] == 0xA5A5);
        uint16_t monitor[200] = {};
        monitor[199] = 0x5A5A;
        if (access.TgtReadMonitor(false, 199, 1, monitor))
            Require(monitor[199] == 0x5A5A);
        access.TgtSignal();
        if (const std::optional<Bytes> text = access.TgtLoadProjectText())
            Require(text->size() <= UINT16_MAX);
        // The size asked for is in bytes, so kChannelBlock / 8 doubles fill the block and the
        // extra one holds the mark.
        double values[kChannelBlock / 8 + 1] = {};
        values[kChannelBlock / 8] = 42;
        if (channel.Read(ACCESS_DOUBLES, TT_MONITOR, 0, kChannelBlock, values))
            Require(values[kChannelBlock / 8] == 42);
        channel.ServeRequest();
    }

    // And the target takes whatever comes without harm.
    TargetProgram program;
    program.AddTarget();
    // Runs even if the channel did not open.
    program.Handle(bytes);
    program.Pass();
    return 0;
}
