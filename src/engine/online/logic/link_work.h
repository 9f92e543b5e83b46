// The online link shows boxes and dialogs and runs percent bars, and each of them takes further messages: a command
// of the user's, of a remote-control or DDE client, or the tree's answer to a change can come in while the link is at
// work on something else. Such a call must not take the link, its list of targets or its connection away from under
// the work that it interrupts. Calls that only ask are answered; a close or a disconnect, which always succeed, are
// done as soon as the work is over (a close stops the channel at once, so that the work ends at its next transfer);
// anything else is refused, as a busy program refuses.
#pragma once

#include <deque>

namespace qv {

enum class NestedCall { Answer, Defer, Refuse };

// What becomes of a TSOnline action that comes while the link is at work.
NestedCall WhenAtWork(int action, int argument);

class LinkWork {
public:
    // Runs an action that was deferred, as the link runs any; what it defers in turn is run after it.
    using Runner = void (*)(int action);

    explicit LinkWork(Runner runner) : runner_(runner) {}

    // Marks the link as at work while it lasts. The outermost one runs what was deferred meanwhile.
    class Scope {
    public:
        explicit Scope(LinkWork& work) : work_(work) { ++work_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            if (--work_.depth_ == 0)
                work_.RunDeferred();
        }

    private:
        LinkWork& work_;
    };

    bool atWork() const { return depth_ > 0; }

    // An action asked for twice while the link is at work is done once.
    void Defer(int action);

private:
    void RunDeferred();

    Runner runner_;
    int depth_ = 0;
    bool running_ = false;
    std::deque<int> deferred_;
};

}  // namespace qv
