/*
 * Turns the raw numbers the engine reports about a trace into what the dialogs show and accept.
 * TraceTakeInfo brings the numbers into range first, and TraceEnterStatus then derives the
 * controls from them, correcting the progress where the status demands it. The remaining functions
 * explain a failed start, read typed numbers, build the columns of a saved trace and divide its
 * saving into slices.
 */
#include "debug/logic/trace_state.h"

#include <algorithm>
#include <charconv>
#include <cctype>

#include "engine/api/online_codes.h"
#include "model/records/project.h"

namespace qv {
namespace {

// The edits of the dialog hold no more.
constexpr size_t kMaxEntryLength = 29;

}  // namespace

int TracePercent(long done, long length) {
    if (length <= 0)
        return 0;
    return static_cast<int>(std::clamp(done * 100 / length, 0L, 100L));
}

void TraceTakeInfo(TraceInfo& info, int status, int recorded, int length, int stepWidth, int capacity, int bufferSize) {
    info.status = status;
    info.recorded = std::max(recorded, 0);
    info.capacity = std::max(capacity, 0);
    // With a capacity of 500, lengths of 0 and 800 both become 500, while 200 stays. The
    // percentage below is measured against this corrected length, so it has to be computed last.
    info.length = length > 0 && length <= info.capacity ? length : info.capacity;
    info.stepWidth = std::max(stepWidth, 1);
    info.bufferSize = std::max(bufferSize, 0);
    info.percent = TracePercent(info.recorded, info.length);
}

TraceControls TraceEnterStatus(TraceInfo& info, bool targetAllowed) {
    TraceControls controls;
    switch (info.status) {
    case TRACESTATE_WAITING:
    case TRACESTATE_RECORDING:
        // While a trace waits or records, the early return leaves start, save and the settings
        // off; only Stop answers.
        if (info.status == TRACESTATE_WAITING)
            info.startOption = true;
        controls.stop = true;
        controls.polling = true;
        controls.text = info.status == TRACESTATE_WAITING ? TraceText::Waiting : TraceText::Recording;
        return controls;
    case TRACESTATE_COMPLETE:
        info.percent = 100;
        controls.text = TraceText::Complete;
        break;
    case TRACESTATE_STOPPED: controls.text = TraceText::Stopped; break;
    default:
        info.recorded = 0;
        info.percent = 0;
        controls.text = TraceText::Empty;
        break;
    }
    // A trace of no steps cannot be started: the buffer holds none.
    controls.start = info.length > 0;
    controls.save = info.status != TRACESTATE_EMPTY && info.recorded > 0;
    controls.settings = true;
    controls.startOption = info.target;
    controls.targetSource = targetAllowed;
    return controls;
}

TraceRefusal TraceStartRefusal(const TraceInfo& info, int length, bool linkFine) {
    // The order matters: the capacity says nothing reliable about the cause once the link has
    // failed, and a capacity of 0 would otherwise count as a length too long.
    if (!linkFine)
        return TraceRefusal::LinkFailed;
    if (info.capacity <= 0)
        return TraceRefusal::NoRoom;
    if (length > info.capacity)
        return TraceRefusal::TooLong;
    return TraceRefusal::NotTaken;
}

std::optional<int> TraceParseEntry(std::string_view text, long highest) {
    text = text.substr(0, kMaxEntryLength);
    // std::from_chars takes neither leading blanks nor a plus sign, so both are removed first. It
    // stops at the first character that is no digit: " +12 steps" gives 12.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < 1 || value > highest)
        return std::nullopt;
    return static_cast<int>(value);
}

std::vector<IoValue> TraceColumns(const Project& project, std::span<const double> ids) {
    std::vector<IoValue> columns;
    for (const double id : ids) {
        LingVar* variable = LvListFindById(project, static_cast<int>(id));
        if (!variable)
            continue;
        LingVar* const one[] = {variable};
        const std::vector<IoValue> values = LvListIoValues(one);
        columns.insert(columns.end(), values.begin(), values.end());
    }
    return columns;
}

bool TraceSaveProgress::Written() {
    ++written_;
    // The last record is tested apart from the percentage, which stays 0 for a total of 0. With
    // 1000 records, the 10th ends the first slice.
    if (done()) {
        shownPercent_ = 100;
        return true;
    }
    const int now = percent();
    if (now <= shownPercent_)
        return false;
    shownPercent_ = now;
    return true;
}

}  // namespace qv
