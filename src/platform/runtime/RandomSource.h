#pragma once

#include <cstdint>

namespace platform {

/// Seeded random numbers (SplitMix64). Unlike the standard distributions, they are the same with every compiler.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// From 0 up to, but never, 1.
    double next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    /// One of 0 to count - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t _state = 0;
};

} // namespace platform
