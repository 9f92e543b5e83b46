// Where file mode stands in its data file, and how steps, jumps and plays move it.
#pragma once

#include <optional>

namespace qv {

enum class ReplayDirection { Backward = -1, Forward = 1 };

// The moves return whether the current record has to be sent.
class ReplayCursor {
public:
    explicit ReplayCursor(int recordCount) : recordCount_(recordCount) {}

    int record() const { return record_; }  // from 1
    bool playing() const { return playing_; }

    // Whether the record to be sent does not continue those before it; true until Sent().
    bool jumped() const { return jumped_; }
    void Sent() { jumped_ = false; }

    // These stop a running play first.
    bool First();
    bool Last();
    bool Step(ReplayDirection direction);
    bool JumpTo(int record);

    // Starts a play to the end of the file, unless the cursor is there already.
    void Play(ReplayDirection direction);
    // Starts a play of one page. During another play it runs on to the end of the file.
    void PlayPage(ReplayDirection direction);
    void Stop();

    // One beat of the play, which stops by itself when it has nowhere to go.
    bool Tick();

private:
    static constexpr int kPageSize = 20;

    bool CanMove(ReplayDirection direction) const;
    bool Restart(int record, ReplayDirection onward);
    void Turn(ReplayDirection direction);

    int recordCount_;
    int record_ = 1;
    ReplayDirection direction_ = ReplayDirection::Forward;
    bool playing_ = false;
    bool jumped_ = false;
    std::optional<int> pageEnd_;
};

}  // namespace qv
