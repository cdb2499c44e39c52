/*
 * Measures distances and tests segments in the plane. Distances stay squared, which saves a root
 * and keeps their order; the segment test rests on which side of a line each end lies.
 */
#include "engine/utils/Geom.h"

#include "engine/boxset/bricks/pivot/IPivot.h"

#include <numeric>

namespace engine {

using platform::Point;

namespace {

/// Zero for a point on the line through from and to; otherwise the sign tells the side.
double side(Point point, Point from, Point to) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

} // namespace

double Geom::distanceSquare(double x1, double y1, double x2, double y2) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
}

double Geom::distanceSquareOfPoints(Point point1, Point point2) {
    return distanceSquare(point1.x, point1.y, point2.x, point2.y);
}

double Geom::distanceSquareOfPivots(const IPivot& pivot1, const IPivot& pivot2) {
    return distanceSquareOfPoints(pivot1.position(), pivot2.position());
}

Geom::Intersection Geom::lines_intersect(Point a1, Point a2, Point b1, Point b2) {
    const double sideOfB1 = side(b1, a1, a2);
    const double sideOfB2 = side(b2, a1, a2);
    // A positive product puts both ends strictly on one side, which rules out a crossing; an end
    // that touches gives 0 and passes.
    if (sideOfB1 * sideOfB2 > 0 || side(a1, b1, b2) * side(a2, b1, b2) > 0)
        return DONT_INTERSECT;
    // COLLINEAR does not imply overlap: (0,0)-(1,0) and (2,0)-(3,0) give it too, as every side is
    // 0.
    return sideOfB1 == 0 && sideOfB2 == 0 ? COLLINEAR : DO_INTERSECT;
}

int Geom::gcd(int a, int b) {
    return std::gcd(a, b);
}

} // namespace engine
