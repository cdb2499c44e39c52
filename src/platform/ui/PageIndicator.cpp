/*
 * Drawing and tapping both count from firstDotX() in steps of pitch(), so a tap finds the dot that
 * is seen there.
 */
#include "platform/ui/PageIndicator.h"

#include <cmath>

namespace platform {

void PageIndicator::setSymbols(StateSkins symbols, double gap) {
    _symbols = std::move(symbols);
    _gap = gap;
    invalidate();
}

Size PageIndicator::measure() const {
    // The last dot has no gap after it, and no pages must not give a negative width.
    return {std::max(0.0, _pageCount * pitch() - _gap), _symbols.size().height};
}

void PageIndicator::fingerLifted(Point point) {
    if (!touchArea().contains(point) || _pageCount == 0 || pitch() <= 0)
        return;
    // Half of each gap belongs to either neighbour: with dots 10 wide, a gap of 6 and the first at
    // 100, a tap at 114 gives floor(17 / 16) = 1.
    const double nearest = std::floor((point.x - firstDotX() + _gap / 2) / pitch());
    const int index = static_cast<int>(std::clamp(nearest, 0.0, _pageCount - 1.0));
    if (std::exchange(_selectedIndex, index) != index)
        dispatchEventWith(Event::CHANGE);
}

void PageIndicator::render(Painter& painter) const {
    const auto [width, height] = _symbols.size();
    for (int page = 0; page < _pageCount; ++page)
        _symbols.pick(true, false, page == _selectedIndex)
            .paint(painter, {firstDotX() + page * pitch(), innerArea().center().y - height / 2, width, height});
}

} // namespace platform
