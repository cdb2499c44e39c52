/*
 * Gives the side controls their preferred sizes and the title what is left. measure() and draw()
 * both count a control's gap through roomOf(), so the room asked for is the room used.
 */
#include "platform/ui/Header.h"

namespace platform {

void Header::replace(std::shared_ptr<Control>& place, std::shared_ptr<Control> item) {
    if (place)
        removeChild(*place);
    // A null item just empties the place.
    place = item ? addChild(std::move(item)) : nullptr;
    invalidate();
}

Size Header::roomOf(const std::shared_ptr<Control>& item) const {
    return item ? Padding{.right = _titleGap}.around(item->preferredSize()) : Size();
}

Size Header::measure() const {
    const Size left = roomOf(_left);
    const Size title = _title->preferredSize();
    const Size right = roomOf(_right);
    return {left.width + title.width + right.width, std::max({left.height, title.height, right.height})};
}

void Header::draw() {
    const Rectangle room = innerArea();
    for (const auto& [item, side] : {std::pair(_left, Align::Start), std::pair(_right, Align::End)}) {
        if (!item)
            continue;
        const auto [width, height] = item->preferredSize();
        item->fitInto({room.x + alignedOffset(side, room.width, width), room.center().y - height / 2, width, height});
    }

    const Rectangle between = Padding{.right = roomOf(_right).width, .left = roomOf(_left).width}.inside(room);
    const double width = std::min(_title->preferredSize().width, between.width);
    // Centred in the whole bar, then moved clear of the controls. In a room from 0 to 300 with 100
    // taken on the left, a title 120 wide would start at 90 and is moved to 100.
    const double left = std::max(between.left(), std::min(room.center().x - width / 2, between.right() - width));
    _title->fitInto({left, room.y, width, room.height});
}

} // namespace platform
