// Reading and writing a target's runtime tables through the channel: the fixed transfers that the online link, the
// online cycle, the trace and the kernel's setters need, the download of a whole image, and the project text.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/image/access_code.h"
#include "engine/image/runtime_image.h"
#include "engine/kernel/target_link.h"
#include "engine/online/logic/channel.h"

namespace qv {

using StateWords = std::array<uint16_t, QVS_SIZE>;

// The 21 bytes of TT_PRJID.
constexpr int kPrjIdSize = 21;
constexpr int kPrjIdIdOffset = 4;
constexpr int kPrjIdCodeOffset = 13;

// The request bit of QVS_STATE: the PC asks the target for a step of its own.
constexpr uint16_t kStateRequestBit = 8;

inline int StateIndex(const StateWords& state) {
    return state[QVS_STATE] & QVS_MASK_STATE;
}

// What the target says of its trace: its TRC_STATUS, and the steps of the trace words.
struct TraceHeader {
    uint16_t status = 0;
    int recorded = 0;  // the maximum less the steps that the target still counts down, within 0..maximum
    int maxSteps = 0;
    int stepWidth = 0;
};

struct TargetIdentity {
    std::string projectId;  // at most eight characters
    AccessCode code = {};
    uint32_t stamp = 0;
};

// Given by the program around the link: the answers of the user and what the project is.
class TargetAccessHost {
public:
    virtual ~TargetAccessHost() = default;

    // While the request bit stays set: whether to go on waiting.
    virtual bool KeepWaitingForRequest() = 0;

    // A download shows the table that it is writing.
    virtual void WritingTable(int /*table*/) {}
    // A table that a download cannot write; the download stops.
    virtual void RefusedTable(int table) = 0;

    // Runs a transfer of the project text step by step until a step says that it is done or failed; the desktop
    // shows it under a percent bar.
    enum class Step { Failed = 0, GoOn = 1, Done = 2 };
    enum class Transfer { Store, Load };
    using StepFunction = std::function<Step(size_t& position)>;
    virtual bool RunTransfer(Transfer /*kind*/, size_t /*total*/, const StepFunction& step) {
        size_t position = 0;
        Step result = Step::GoOn;
        while ((result = step(position)) == Step::GoOn) {
        }
        return result == Step::Done;
    }

    virtual std::string ProjectId() const = 0;
    virtual TimeStamp ProjectStamp() const = 0;
};

class TargetAccess final : public TargetLink {
public:
    TargetAccess(Channel& channel, TargetAccessHost& host) : channel_(channel), host_(host) {}

    // The kernel tables whose values the kernel's writes send; null while nothing is loaded.
    void SetTables(const KernelTables* tables) { tables_ = tables; }

    std::optional<StateWords> TgtReadState();
    std::optional<uint16_t> ReadStateWord(int word);
    bool WriteStateWord(int word, uint16_t value);
    std::optional<TargetIdentity> TgtReadPrjId();

    // Without a stamp or id the project's; without a code the target's own, moved to the new stamp, or the default
    // code of the new id when the target has no password.
    bool TgtWritePrjId(std::optional<uint32_t> stamp, const std::optional<std::string>& id,
                       std::optional<AccessCode> code);

    // Transfers of any length, cut into blocks. Offsets and counts are target bytes.
    bool TgtWriteChunked(uint16_t access, int table, int offset, int count, const void* buffer, bool more);
    bool ReadChunked(uint16_t access, int table, int offset, int count, void* buffer);

    // The monitored values, into 16-bit words.
    bool TgtReadMonitor(bool extraBuffer, int valueCount, int codeWidth, uint16_t* buffer);

    // The trace words, in code values. The control sets the status, maximum and step width, and the countdowns
    // behind them to the same values; the records follow the six words.
    bool TgtWriteTraceControl(uint16_t status, int maxSteps, int stepWidth);
    bool TgtWriteTraceStatus(uint16_t status);
    std::optional<TraceHeader> TgtReadTraceHeader();
    bool TgtReadTraceRecords(int first, int count, Code* buffer);

    // Sets the request bit and waits, as long as the user agrees, until the target has served it.
    bool TgtSignal();

    // The download: every table of `list` but TT_IO at its place in the table memory, then TT_STATE in state 3.
    bool TgtWriteImage(TableList list, RuntimeImage& image);

    // The compressed project text into TT_QVLZIP, with QVS_QVLUSED zero while it is written. `missing` tells how
    // many bytes did not fit, when that was why it failed.
    bool TgtStoreProjectText(std::span<const uint8_t> text, int* missing = nullptr);
    std::optional<Bytes> TgtLoadProjectText();

    // The first change after a connection marks the target's project as changed.
    void TgtSetCommitHook(std::function<void()> hook);
    bool TgtCommit();

    // TargetLink
    bool TgtWriteCrisp(const KtVariable& variable) override;
    bool TgtWriteFourPoints(const KtVariable& input, int term) override;
    bool TgtWriteTermPoints(const KtVariable& input, int term) override;
    bool TgtWriteShape(const KtVariable& input, int term) override;
    bool TgtWriteDefuz(bool more, const KtVariable& output) override;
    bool TgtWriteXcom(bool more, const KtVariable& output, int term) override;
    bool TgtWriteWeights(bool more, const KtVariable& output, int term) override;
    bool TgtWriteRuleByte(int block, int position, uint8_t value) override;
    std::optional<uint8_t> TgtReadRuleByte(int block, int position) override;

private:
    uint16_t CodeAccess() const;
    int RuleOffset(int block, int position) const;
    bool WriteOutputTable(QvTable table, const std::vector<Code>& source, bool more, const KtVariable& output,
                          int term);

    Channel& channel_;
    TargetAccessHost& host_;
    const KernelTables* tables_ = nullptr;
    bool commitPending_ = false;
    std::function<void()> commitHook_;
};

}  // namespace qv
