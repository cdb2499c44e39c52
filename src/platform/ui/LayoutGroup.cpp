/*
 * Works as if the group were a row, and lets oriented() swap the axes for a column. measure() sums
 * up the children's preferred sizes, and draw() walks the same children in the same order, handing
 * each its rectangle.
 */
#include "platform/ui/LayoutGroup.h"

namespace platform {

LayoutGroup::LayoutGroup(const Layout& layout) : _layout(layout) {
    for (const auto type : {Event::ADDED, Event::REMOVED})
        addEventListener(type, [this] { invalidate(); }).detach();
}

Size LayoutGroup::measure() const {
    const Direction direction = _layout.direction;
    double total = 0;
    double longest = 0;
    double breadth = 0;
    for (const auto& child : children()) {
        const Size size = preferredSizeOf(*child);
        total += along(direction, size);
        longest = std::max(longest, along(direction, size));
        breadth = std::max(breadth, across(direction, size));
    }
    // Equal shares must each hold the longest child: lengths of 30 and 50 with a gap of 10 need
    // 110, not 90.
    const double length = allGaps() + (_layout.distribution == Align::Stretch ? longest * numChildren() : total);
    return direction == Direction::Horizontal ? Size{length, breadth} : Size{breadth, length};
}

void LayoutGroup::draw() {
    const Direction direction = _layout.direction;
    const Rectangle room = oriented(direction, innerArea());
    const bool sharesEqually = _layout.distribution == Align::Stretch;

    double next = room.x;
    // In a room 200 long, content of 90 starts at 55 when centred; content of 240 starts at -20
    // and sticks out equally at both ends.
    if (!sharesEqually)
        next += alignedOffset(_layout.distribution, room.width, along(direction, measure()));

    for (const auto& child : children()) {
        const Size size = preferredSizeOf(*child);
        const double length = sharesEqually ? (room.width - allGaps()) / numChildren() : along(direction, size);
        const double breadth = _layout.align == Align::Stretch ? room.height : across(direction, size);
        const double side = room.y + alignedOffset(_layout.align, room.height, breadth);
        // Qualified, since the member Control::fitInto hides the free function here.
        platform::fitInto(*child, oriented(direction, {next, side, length, breadth}));
        next += length + _layout.gap;
    }
}

} // namespace platform
