#pragma once

#include "platform/base/Rectangle.h"

namespace platform {

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

enum class Direction { Horizontal, Vertical };

/// Where a thing stands in a wider space. What cannot be stretched is centred.
enum class Align { Start, Center, End, Stretch };

/// The distance from the start of `space` to a thing of the given length.
constexpr double alignedOffset(Align align, double space, double length) {
    if (align == Align::Start)
        return 0;
    return align == Align::End ? space - length : (space - length) / 2;
}

constexpr double along(Direction direction, Point point) {
    return direction == Direction::Horizontal ? point.x : point.y;
}

constexpr double along(Direction direction, Size size) {
    return direction == Direction::Horizontal ? size.width : size.height;
}

constexpr double across(Direction direction, Size size) {
    return direction == Direction::Horizontal ? size.height : size.width;
}

/// Turns a rectangle that was worked out for a row into the same for either direction.
constexpr Rectangle oriented(Direction direction, const Rectangle& inRow) {
    return direction == Direction::Horizontal ? inRow : Rectangle{inRow.y, inRow.x, inRow.height, inRow.width};
}

/// Room to be left free on each side.
struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Padding all(double room) { return {room, room, room, room}; }
    static constexpr Padding sides(double vertical, double horizontal) {
        return {vertical, horizontal, vertical, horizontal};
    }

    constexpr Size around(Size size) const { return {size.width + left + right, size.height + top + bottom}; }
    constexpr Rectangle inside(const Rectangle& area) const {
        return {area.x + left, area.y + top, std::max(0.0, area.width - left - right),
                std::max(0.0, area.height - top - bottom)};
    }

    friend constexpr bool operator==(const Padding&, const Padding&) = default;
};

} // namespace platform
