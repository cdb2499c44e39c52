/*
 * Replaces the global allocation operators and counts allocations per thread, so that an
 * AllocationCounter can subtract the total it started from. Memory comes from posix_memalign,
 * which is why each delete can hand it to free().
 */
#include "support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) noexcept {
    ++allocations;
    void* memory = nullptr;
    // posix_memalign takes no alignment below the size of a pointer. Asking for at least one byte
    // gives a new of size 0 a pointer of its own.
    const int failure = posix_memalign(&memory, std::max(alignment, sizeof(void*)), std::max<std::size_t>(size, 1));
    return failure ? nullptr : memory;
}

void* orThrow(void* memory) {
    return memory ? memory : throw std::bad_alloc();
}

} // namespace

std::size_t support::AllocationCounter::total() {
    return allocations;
}

void* operator new(std::size_t size) {
    return orThrow(allocate(size));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return orThrow(allocate(size, static_cast<std::size_t>(alignment)));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
