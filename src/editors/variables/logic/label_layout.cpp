/*
 * Lays out a row of labels, each centred on its anchor where possible, and finds the label under
 * an x. LvEdLayoutLabels starts with full-width spans, sorts them by anchor, cuts overlaps,
 * restores the selected label and lets cut ones regrow. The steps after the sort compare
 * neighbours in the vector and so depend on that order; the result is put back into the order of
 * the wishes.
 */
#include "editors/variables/logic/label_layout.h"

#include <algorithm>
#include <utility>

#include "base/shell_sort.h"

namespace qv {
namespace {

struct Label {
    // The wish's place in the caller's list, which sorting would otherwise lose. The selected
    // label is found by it too.
    int index;
    LabelWish wish;
    LabelSpan span;
};

LabelSpan NaturalSpan(LabelWish wish, LabelSpan room) {
    // With room 0 to 100, width 20 and anchor 95, the left edge moves from 85 to 80, giving 80 to
    // 100.
    int left = std::max(wish.anchor - wish.width / 2, room.left);
    left = std::min(left, room.right - wish.width);
    return {left, left + wish.width};
}

void CutOverlaps(std::vector<Label>& labels) {
    for (size_t k = 1; k < labels.size(); ++k) {
        LabelSpan& before = labels[k - 1].span;
        LabelSpan& next = labels[k].span;
        // A wide label may start left of a narrower one before it, and then loses its own left
        // part: 10 to 30 and 5 to 45 become 10 to 30 and 30 to 45. Otherwise the earlier label
        // gives way.
        if (next.left < before.left)
            next.left = before.right;
        else if (next.left <= before.right)
            before.right = next.left;
    }
}

void MakeRoomFor(std::vector<Label>& labels, int selected, LabelSpan room) {
    const auto chosen = std::ranges::find(labels, selected, &Label::index);
    if (chosen == labels.end())
        return;
    const LabelSpan whole = chosen->span = NaturalSpan(chosen->wish, room);
    // Both edges are clamped, so a label wholly under the selected one ends with zero width at its
    // edge.
    for (auto label = labels.begin(); label != chosen; ++label)
        label->span = {std::min(label->span.left, whole.left), std::min(label->span.right, whole.left)};
    for (auto label = chosen + 1; label != labels.end(); ++label)
        label->span = {std::max(label->span.left, whole.right), std::max(label->span.right, whole.right)};
}

// Cut labels take what is free beside them, first on the left.
void GrowBack(std::vector<Label>& labels, LabelSpan room) {
    for (size_t k = 0; k < labels.size(); ++k) {
        LabelSpan& span = labels[k].span;
        const int width = labels[k].wish.width;
        const int leftLimit = k > 0 ? labels[k - 1].span.right : room.left;
        const int rightLimit = k + 1 < labels.size() ? labels[k + 1].span.left : room.right;
        // A span of 40 to 50 that wants 30, with neighbours at 25 and 70, first becomes 25 to 50
        // and then 25 to 55.
        if (span.width() < width && leftLimit < span.left)
            span.left = std::max(span.right - width, leftLimit);
        if (span.width() < width && rightLimit > span.right)
            span.right = std::min(span.left + width, rightLimit);
    }
}

}  // namespace

std::vector<LabelSpan> LvEdLayoutLabels(std::span<const LabelWish> wishes, LabelSpan room, int selected) {
    std::vector<Label> labels;
    for (const LabelWish wish : wishes)
        labels.push_back({static_cast<int>(labels.size()), wish, NaturalSpan(wish, room)});

    ShellSort(labels, [](const Label& label) { return label.wish.anchor; });
    CutOverlaps(labels);
    MakeRoomFor(labels, selected, room);
    GrowBack(labels, room);

    std::vector<LabelSpan> spans(labels.size());
    for (const Label& label : labels)
        spans[label.index] = label.span;
    return spans;
}

int LvEdLabelAtPoint(std::span<const LabelSpan> labels, int x, int selected) {
    const auto holds = [x](LabelSpan label) { return label.left <= x && x <= label.right; };
    // Both edges count, so touching labels share a pixel. Unless the selected label holds it, the
    // first in the list wins.
    if (selected >= 0 && selected < std::ssize(labels) && holds(labels[selected]))
        return selected;
    const auto hit = std::ranges::find_if(labels, holds);
    return hit == labels.end() ? -1 : static_cast<int>(hit - labels.begin());
}

}  // namespace qv
