#include "debug/logic/replay_cursor.h"

#include <algorithm>

namespace qv {

bool ReplayCursor::First() {
    return Restart(1, ReplayDirection::Forward);
}

bool ReplayCursor::Last() {
    return Restart(recordCount_, ReplayDirection::Backward);
}

bool ReplayCursor::Step(ReplayDirection direction) {
    Stop();
    if (!CanMove(direction))
        return false;
    Turn(direction);
    record_ += static_cast<int>(direction);
    return true;
}

bool ReplayCursor::JumpTo(int record) {
    Stop();
    direction_ = record > record_ ? ReplayDirection::Forward : ReplayDirection::Backward;
    record_ = std::clamp(record, 1, recordCount_);
    return true;
}

void ReplayCursor::Play(ReplayDirection direction) {
    if (!CanMove(direction))
        return;
    Stop();
    Turn(direction);
    playing_ = true;
}

void ReplayCursor::PlayPage(ReplayDirection direction) {
    const bool wasPlaying = playing_;
    Play(direction);
    if (playing_ && !wasPlaying)
        pageEnd_ = record_ + kPageSize * static_cast<int>(direction);
}

void ReplayCursor::Stop() {
    playing_ = false;
    jumped_ = false;
    pageEnd_.reset();
}

bool ReplayCursor::Tick() {
    if (!playing_ || !CanMove(direction_) || pageEnd_ == record_) {
        Stop();
        return false;
    }
    record_ += static_cast<int>(direction_);
    return true;
}

bool ReplayCursor::CanMove(ReplayDirection direction) const {
    return direction == ReplayDirection::Forward ? record_ < recordCount_ : record_ > 1;
}

// Goes to an end of the file, from where the only way is `onward`. Having come that way makes it a jump back.
bool ReplayCursor::Restart(int record, ReplayDirection onward) {
    Stop();
    if (record_ == record)
        return false;
    jumped_ = direction_ == onward;
    direction_ = onward;
    record_ = record;
    return true;
}

void ReplayCursor::Turn(ReplayDirection direction) {
    jumped_ = direction_ != direction;
    direction_ = direction;
}

}  // namespace qv
