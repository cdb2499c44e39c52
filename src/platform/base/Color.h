/*
 * Packs three 8-bit channels into one integer and takes them out again.
 */
#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color BLACK = 0x000000;
inline constexpr Color WHITE = 0xFFFFFF;

constexpr std::uint8_t redOf(Color color) {
    return static_cast<std::uint8_t>(color >> 16);
}

constexpr std::uint8_t greenOf(Color color) {
    // The cast keeps the low eight bits: 0x123456 shifted by 8 is 0x1234, which leaves 0x34.
    return static_cast<std::uint8_t>(color >> 8);
}

constexpr std::uint8_t blueOf(Color color) {
    return static_cast<std::uint8_t>(color);
}

constexpr Color rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Color{red} << 16 | Color{green} << 8 | blue;
}

} // namespace platform
