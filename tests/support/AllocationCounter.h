#pragma once

#include <cstddef>

namespace support {

/// Counts the heap allocations made since it was built. Link `allocation_counter` to use it.
class AllocationCounter {
public:
    std::size_t count() const { return total() - _start; }

private:
    static std::size_t total();

    std::size_t _start = total();
};

} // namespace support
