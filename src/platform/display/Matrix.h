#pragma once

#include "platform/base/Rectangle.h"

namespace platform {

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// This map, followed by `outer`.
    constexpr Matrix then(const Matrix& outer) const {
        const Point origin = outer.apply({tx, ty});
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                origin.x,
                origin.y};
    }

    constexpr bool isUpright() const { return b == 0 && c == 0; }
    constexpr bool isInvertible() const { return a * d != b * c; }

    /// The identity for a map that cannot be inverted.
    Matrix inverted() const;
    /// The upright rectangle around the mapped one.
    Rectangle boundsOf(const Rectangle& rectangle) const;
};

} // namespace platform
