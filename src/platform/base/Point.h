#pragma once

namespace platform {

/// A position or an offset, with y growing downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

} // namespace platform
