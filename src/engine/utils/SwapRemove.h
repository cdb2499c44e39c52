#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

/// Removes an element by moving the last one into its slot. The order that this leaves behind decides who steps first
/// and who is hit first, so it is part of how a match plays.
template <typename List>
void swapRemoveAt(List& list, std::size_t index) {
    std::swap(list[index], list.back());
    list.pop_back();
}

/// The same for the first element equal to the value; false when there is none.
template <typename List, typename Value>
bool swapRemove(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    swapRemoveAt(list, found - list.begin());
    return true;
}

} // namespace engine
