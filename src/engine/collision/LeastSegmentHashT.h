#pragma once

#include "platform/base/Point.h"

#include <vector>

namespace engine {

/// Gives a point the Morton code of its cell at a quadtree's deepest level: the bits of the cell's column and row,
/// interleaved, so that each pair of bits from the top picks one quadrant on the way down.
class LeastSegmentHashT {
public:
    LeastSegmentHashT(double width, double height, int maxLevel);

    int getSegmentFromPosition(double x, double y) const;
    int getSegmentFromPoint(platform::Point point) const { return getSegmentFromPosition(point.x, point.y); }

private:
    /// An index outside the table reads as 0.
    int spreadBits(double index) const;

    double _minSegmentWidth = 0;
    double _minSegmentHeight = 0;
    std::vector<int> _hash;
};

} // namespace engine
