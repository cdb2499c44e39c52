/*
 * Turns a position into a cell code by looking up the column and the row in a table of spread
 * bits, built once, and interleaving the two.
 */
#include "engine/collision/LeastSegmentHashT.h"

namespace engine {

LeastSegmentHashT::LeastSegmentHashT(double width, double height, int maxLevel)
    : _minSegmentWidth(width / (1 << maxLevel)), _minSegmentHeight(height / (1 << maxLevel)), _hash(1 << maxLevel) {
    // Bit k of an index becomes bit 2k of its entry.
    for (std::size_t i = 1; i < _hash.size(); ++i)
        _hash[i] = (_hash[i / 2] << 2) | static_cast<int>(i % 2);
}

int LeastSegmentHashT::getSegmentFromPosition(double x, double y) const {
    // With cells of 100 by 100, the point (350, 250) is in column 3 and row 2; these spread to 5
    // and 4, and 5 | (4 << 1) is 13.
    return spreadBits(x / _minSegmentWidth) | (spreadBits(y / _minSegmentHeight) << 1);
}

int LeastSegmentHashT::spreadBits(double index) const {
    // The range is tested on the double because converting a negative or oversized one to an index
    // would be undefined.
    const bool isInTable = index >= 0 && index < static_cast<double>(_hash.size());
    return isInTable ? _hash[static_cast<std::size_t>(index)] : 0;
}

} // namespace engine
