#pragma once

#include "platform/runtime/RandomSource.h"

#include <iterator>

namespace soak {

/// The soak's own random numbers, which leave the game's alone.
class Dice : public platform::RandomSource {
public:
    /// The game draws from the same seed, so these start elsewhere.
    explicit Dice(std::uint64_t seed) : RandomSource(~seed) {}

    bool oneIn(int count) { return below(count) == 0; }
    double between(double low, double high) { return low + next() * (high - low); }
    const auto& anyOf(const auto& choices) { return std::data(choices)[below(static_cast<int>(std::size(choices)))]; }
};

} // namespace soak
