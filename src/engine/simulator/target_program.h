// The target simulator, a controller of our own on the PC, which the tests of the online link use as well: it keeps
// table memory as a controller does, runs the downloaded tables with the runtime's interpreter, and answers the
// channel's frames.
//
// It serves any number of targets. Targets added under one name share their memory, as controllers that run the same
// tables do; each target added without a name has its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/online/logic/wire_format.h"
#include "runtime/qvimage.h"

namespace qv {

struct TargetSettings {
    uint16_t ioSize = 0x0101;  // QVS_IOSZE while empty: inputs in the high byte, outputs in the low one
    uint16_t dataType = '1';   // QVS_DTIO
    uint16_t kbmSize = 8192;
    uint16_t qvlSize = 2048;  // while empty
    uint16_t trcSize = 512;
    bool bigEndian = false;
    bool doubles = false;
    bool requestStep = true;
    uint16_t version = 1;
    bool staysCold = false;   // takes new tables only when the PC lets it
    int requestDelayMs = 20;  // until it clears the request bit
    int passPeriodMs = 10;
    int offsetValue = -1;  // this i/o value comes out one code high
};

// The texts of an empty target.
constexpr const char* kEmptyTargetId = "(empty)";

class TargetProgram {
public:
    explicit TargetProgram(TargetSettings settings = {});
    ~TargetProgram();

    const TargetSettings& settings() const { return settings_; }

    // Returns the new target's number.
    int AddTarget(const std::string& memoryName = "");
    void RemoveTarget(int target);
    int targetCount() const { return static_cast<int>(targets_.size()); }

    // Answers one frame; none while it does not answer.
    std::optional<Bytes> Handle(std::span<const uint8_t> request);

    // Lets time pass: passes at the fixed rate, the request bit cleared after its delay.
    void Advance(int ms);
    // One pass of every target that runs.
    void Pass();

    // Sets an input value of every target from outside, as a sensor would.
    void SetInput(int value, uint16_t code);
    // A value of TT_IO of a target, in the PC's width.
    uint16_t IoValue(int target, int value) const;
    // The state words as a target holds them.
    std::array<uint16_t, QVS_SIZE> State(int target) const;
    bool Running(int target) const;
    std::string ProjectId(int target) const;
    // What another tool may have left in the id bytes of TT_PRJID: up to 8 characters, as they are.
    void SetProjectId(int target, const std::string& id);
    // Spoils the check sum of the project text that the target keeps, as a failing memory would.
    void DamageProjectText(int target);

    // Faults on command.
    void Die() { dead_ = true; }  // answers nothing any more
    void StopAnswering(bool silent) { silent_ = silent; }
    void ReportLinkLoss() { linkLost_ = true; }
    void ChangeSet() { changed_ = true; }  // the next scan says that the set changed
    void TriggerTrace();                   // the external trigger

    int passes() const { return passes_; }

private:
    struct Memory;

    std::optional<WireFrame> Answer(const WireFrame& request);
    std::optional<WireFrame> Read(Memory& memory, ByteReader& reader, WireFrame reply);
    bool Write(Memory& memory, ByteReader& reader);
    void Take(Memory& memory);
    void PassOf(Memory& memory);
    void Trace(Memory& memory);
    Memory* Selected();

    TargetSettings settings_;
    std::vector<std::shared_ptr<Memory>> targets_;
    std::vector<std::string> names_;
    int selected_ = -1;
    bool dead_ = false;
    bool silent_ = false;
    bool linkLost_ = false;
    bool changed_ = false;
    int sinceLastPass_ = 0;
    int passes_ = 0;
};

}  // namespace qv
