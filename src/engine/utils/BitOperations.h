#pragma once

#include <bit>
#include <cstdint>

namespace engine {

/// Small operations on 32-bit masks. Positions count from 0 at the lowest bit, unless said otherwise.
class BitOperations {
public:
    using Mask = std::uint32_t;

    static constexpr Mask getLastNonZeroBit(Mask value) { return value & ~(value - 1); }
    static constexpr Mask removeLastNonZeroBit(Mask value) { return value & (value - 1); }

    /// A run of set bits.
    static constexpr Mask getMask(unsigned start, unsigned length) {
        return static_cast<Mask>(((std::uint64_t{1} << length) - 1) << start);
    }

    static constexpr Mask readBits(Mask value, unsigned start, unsigned length) {
        return (value & getMask(start, length)) >> start;
    }

    static constexpr Mask cleanBits(Mask value, unsigned start, unsigned length) {
        return value & ~getMask(start, length);
    }

    static constexpr Mask setBits(Mask value, unsigned start, unsigned length, Mask bits) {
        return cleanBits(value, start, length) | ((bits << start) & getMask(start, length));
    }

    /// The position of the lowest set bit, counted from 1; 0 when there is none.
    static constexpr int getStartIndex(Mask value) { return value == 0 ? 0 : std::countr_zero(value) + 1; }

    /// The smallest multiple of the base that is at least the value.
    static constexpr Mask getSmallestMultipleOf(Mask base, Mask value) { return (value + base - 1) / base * base; }

    static constexpr bool isSingleBit(Mask value) { return std::has_single_bit(value); }
    static constexpr bool isPowerOf2(Mask value) { return isSingleBit(value); }
    static constexpr bool isContain(Mask value, Mask bits) { return (value & bits) == bits; }
    static constexpr bool isCollide(Mask a, Mask b) { return (a & b) != 0; }
};

} // namespace engine
