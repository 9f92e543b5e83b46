// The open plots of one kind, numbered from 0 without gaps: when a plot closes, the later ones move down.
#pragma once

#include <memory>
#include <vector>

#include "analyzers/logic/views.h"

namespace qv {

// A plot that is being opened waits in the slot after the last one, where the setters of the layout file prepare it
// and its window, still being created, finds it: number count(), and any window that is not in the list yet.
template <typename Plot, typename Handle>
class PlotList {
public:
    int count() const { return static_cast<int>(plots_.size()); }
    bool full() const { return count() >= kMaxPlotsOfAKind; }
    bool empty() const { return plots_.empty(); }

    // The slot of the plot to be opened next, made when first asked for. Call it only while the list is not full.
    Plot& Pending() {
        if (!pending_)
            pending_ = std::make_unique<Plot>();
        return *pending_;
    }
    bool HasPending() const { return pending_ != nullptr; }
    void DropPending() { pending_.reset(); }

    // The pending plot becomes the last one; its number.
    int Commit(Handle window) {
        plots_.push_back({std::move(pending_), window});
        if (!plots_.back().plot)
            plots_.back().plot = std::make_unique<Plot>();
        return count() - 1;
    }

    // Plot n, the pending one for n == count(), or null.
    Plot* At(int n) {
        if (n >= 0 && n < count())
            return plots_[static_cast<size_t>(n)].plot.get();
        return n == count() ? pending_.get() : nullptr;
    }
    Handle WindowAt(int n) const { return n >= 0 && n < count() ? plots_[static_cast<size_t>(n)].window : Handle{}; }

    // The number of the plot that has this window; count() for any other window, which is the plot being opened.
    int Find(Handle window) const {
        for (int n = 0; n < count(); ++n) {
            if (plots_[static_cast<size_t>(n)].window == window)
                return n;
        }
        return count();
    }
    Plot* Of(Handle window) { return At(Find(window)); }

    // Takes plot n out; the plots after it move down one number.
    std::unique_ptr<Plot> Remove(int n) {
        if (n < 0 || n >= count())
            return nullptr;
        std::unique_ptr<Plot> plot = std::move(plots_[static_cast<size_t>(n)].plot);
        plots_.erase(plots_.begin() + n);
        return plot;
    }

    // Every open plot, in number order.
    template <typename Visit>
    void ForEach(Visit visit) {
        for (int n = 0; n < count(); ++n)
            visit(n, *plots_[static_cast<size_t>(n)].plot);
    }

private:
    struct Slot {
        std::unique_ptr<Plot> plot;
        Handle window{};
    };
    std::vector<Slot> plots_;
    std::unique_ptr<Plot> pending_;
};

}  // namespace qv
