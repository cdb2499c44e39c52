#pragma once

#include "platform/base/Point.h"

#include <algorithm>

namespace platform {

/// An upright rectangle. Its left and top edges are inside it, its right and bottom edges are not.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Point point) const {
        return point.x >= left() && point.x < right() && point.y >= top() && point.y < bottom();
    }

    /// The shared area; all zero when there is none.
    constexpr Rectangle intersection(const Rectangle& other) const {
        const double sharedLeft = std::max(left(), other.left());
        const double sharedTop = std::max(top(), other.top());
        const Rectangle shared{sharedLeft, sharedTop, std::min(right(), other.right()) - sharedLeft,
                               std::min(bottom(), other.bottom()) - sharedTop};
        return shared.isEmpty() ? Rectangle{} : shared;
    }

    constexpr bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace platform
