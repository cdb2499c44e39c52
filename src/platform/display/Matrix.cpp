/*
 * Inverts affine maps and finds the upright bounds of mapped rectangles.
 */
#include "platform/display/Matrix.h"

#include <cmath>

namespace platform {

Matrix Matrix::inverted() const {
    if (!isInvertible())
        return {};
    const double determinant = a * d - b * c;
    const Matrix linearPart{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The translation was applied last, so it is undone first: x' = 2x + 6 goes back as (x' - 6) /
    // 2.
    return Matrix{.tx = -tx, .ty = -ty}.then(linearPart);
}

Rectangle Matrix::boundsOf(const Rectangle& rectangle) const {
    const Point corner = apply({rectangle.x, rectangle.y});
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    // Edges that run left or up pull the corner with them: from 0, width 10 with a = -1 gives x =
    // -10 and width 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace platform
