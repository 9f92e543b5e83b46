#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

// Not stable, but the same everywhere. Where the order that it gives to equal keys decides what the user sees, no other
// sort can stand in for it.
template <typename Item, typename Key>
void ShellSort(std::vector<Item>& items, Key key) {
    for (size_t gap = items.size() / 2; gap > 0; gap /= 2) {
        for (size_t next = gap; next < items.size(); ++next) {
            for (size_t i = next; i >= gap && key(items[i - gap]) > key(items[i]); i -= gap)
                std::swap(items[i - gap], items[i]);
        }
    }
}

}  // namespace qv
