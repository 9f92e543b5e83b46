// What the trace dialogs know of a trace, and how each of its states shows: which controls answer, which text stands
// in the status line and whether the progress is polled.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/records/variable_list.h"

namespace qv {

struct TraceInfo {
    int length = 0;      // steps to record; 0 from the engine means the capacity
    int bufferSize = 0;  // bytes
    int recorded = 0;
    int capacity = 0;  // steps the buffer holds
    int status = 0;    // a TRACESTATE_ value
    int percent = 0;   // of the length recorded
    int lastPercent = -1;
    bool target = false;  // recorded on the target, not in the PC's kernel
    bool startOption = false;
    int stepWidth = 1;  // every n-th pass is recorded
};

// Of `length` steps; 0 when there is no length to measure against.
int TracePercent(long done, long length);

// What the engine reported, with a length of 0 meaning the capacity, a length above the capacity brought down to it,
// and a step width of at least 1.
void TraceTakeInfo(TraceInfo& info, int status, int recorded, int length, int stepWidth, int capacity, int bufferSize);

enum class TraceText { Stopped, Empty, Waiting, Recording, Complete };

struct TraceControls {
    bool start = false;
    bool stop = false;
    bool save = false;
    bool settings = false;     // length, step width and the source
    bool startOption = false;  // the check box
    bool targetSource = false;
    TraceText text = TraceText::Empty;
    bool polling = false;
};

// Brings the trace into its status (an empty trace has no progress, a complete one all of it, a waiting one was
// started with the start option) and says how the dialog shows it. `targetAllowed`: tracing on the target is possible.
TraceControls TraceEnterStatus(TraceInfo& info, bool targetAllowed);

// Why a trace did not start, for the box that says so: the engine answers only that it did not. `info` is as read
// again after the refusal, `length` what the trace was started with.
enum class TraceRefusal { LinkFailed, NoRoom, TooLong, NotTaken };
TraceRefusal TraceStartRefusal(const TraceInfo& info, int length, bool linkFine);

// A length or step width typed in: the number it begins with when that lies in 1..highest. An empty text is none.
std::optional<int> TraceParseEntry(std::string_view text, long highest);

// The columns of a saved trace, from the variable ids that the engine gives in its own order: one for each crisp
// value, one for each term of a fuzzy interface. An id that names no variable of the project adds nothing.
std::vector<IoValue> TraceColumns(const Project& project, std::span<const double> ids);

// Saving a trace goes on in slices, each ending when the shown percentage grows, so that the bar moves as often as
// it can and no oftener.
class TraceSaveProgress {
public:
    explicit TraceSaveProgress(long total) : total_(total) {}

    // Counts one more record written. True when the slice ends here: at a new percentage, or at the last record.
    bool Written();

    long written() const { return written_; }
    long total() const { return total_; }
    int percent() const { return TracePercent(written_, total_); }
    bool done() const { return written_ >= total_; }

private:
    long total_;
    long written_ = 0;
    int shownPercent_ = 0;
};

}  // namespace qv
