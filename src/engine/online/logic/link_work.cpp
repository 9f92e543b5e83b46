#include "engine/online/logic/link_work.h"

#include <algorithm>

#include "engine/api/online_codes.h"

namespace qv {

NestedCall WhenAtWork(int action, int argument) {
    switch (action) {
    case ONL_COUNT:
    case ONL_MATCHNAME:
    case ONL_GETNAME:
    case ONL_CHANNELFLAG:
    case ONL_STAMPDIFFERS:
    case ONL_LISTCHANGED:
    case ONL_KEEPPASSWORDS: return NestedCall::Answer;
    // Asking whether a target holds project text reads the list only.
    case ONL_UPLOAD: return argument & ONL_UPLOAD_QUERY ? NestedCall::Answer : NestedCall::Refuse;
    case ONL_CLOSE:
    case ONL_DISCONNECT: return NestedCall::Defer;
    default: return NestedCall::Refuse;
    }
}

void LinkWork::Defer(int action) {
    if (std::ranges::find(deferred_, action) == deferred_.end())
        deferred_.push_back(action);
}

void LinkWork::RunDeferred() {
    // A deferred action is work too, and its own end would start this loop again inside it.
    if (running_)
        return;
    running_ = true;
    while (!deferred_.empty()) {
        const int action = deferred_.front();
        deferred_.pop_front();
        runner_(action);
    }
    running_ = false;
}

}  // namespace qv
