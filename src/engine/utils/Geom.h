#pragma once

#include "platform/base/Point.h"

namespace engine {

class IPivot;

/// Small geometry. Distances are squared, since they are only ever compared.
class Geom {
public:
    enum Intersection { DONT_INTERSECT, DO_INTERSECT, COLLINEAR };

    static double distanceSquare(double x1, double y1, double x2, double y2);
    static double distanceSquareOfPoints(platform::Point point1, platform::Point point2);
    static double distanceSquareOfPivots(const IPivot& pivot1, const IPivot& pivot2);

    /// How the segment from a1 to a2 meets the one from b1 to b2. Segments on one line are COLLINEAR even when apart.
    static Intersection lines_intersect(platform::Point a1, platform::Point a2, platform::Point b1, platform::Point b2);

    static int gcd(int a, int b);
};

} // namespace engine
