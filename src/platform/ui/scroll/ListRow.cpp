/*
 * Extends a button with an accessory at its right end. realize() makes a display object from a
 * texture, a text or a ready object. measure() adds room for the accessory, faceArea() takes the
 * same room from the button's face, and draw() sets the accessory there.
 */
#include "platform/ui/scroll/ListRow.h"

#include "platform/display/Image.h"

namespace platform {

// realize() adds to `_pictures`, which must therefore be constructed before `_accessory`.
ListRow::ListRow(const ListItem& item) : Button(item.label), _accessory(realize(item.accessory)) {
    setIcon(realize(item.icon));
    // An accessory that is no Control takes no touches itself.
    if (_accessory)
        addChild(_accessory)->setTouchable(dynamic_cast<Control*>(_accessory.get()) != nullptr);
}

std::shared_ptr<DisplayObject> ListRow::realize(const Ornament& ornament) {
    // Only pictures made here are remembered, so setPictureScale() leaves ready objects alone.
    if (const auto* picture = std::get_if<Texture>(&ornament))
        return _pictures.emplace_back(std::make_shared<Image>(*picture));
    if (const auto* text = std::get_if<std::string>(&ornament))
        return std::make_shared<Label>(*text);
    const auto* object = std::get_if<std::shared_ptr<DisplayObject>>(&ornament);
    return object ? *object : nullptr;
}

void ListRow::setPictureScale(double scale) {
    for (const auto& picture : _pictures)
        picture->setScale(scale);
    invalidate();
}

Size ListRow::accessoryRoom() const {
    if (!_accessory)
        return {};
    const Size size = preferredSizeOf(*_accessory);
    // The gap counts only with an accessory: a width of 30 and a gap of 10 take 40.
    return {size.width + style().gap, size.height};
}

Size ListRow::measure() const {
    const Size face = Button::measure();
    return {face.width + accessoryRoom().width, std::max(face.height, accessoryRoom().height)};
}

Rectangle ListRow::faceArea() const {
    return Padding{.right = accessoryRoom().width}.inside(Button::faceArea());
}

void ListRow::draw() {
    Button::draw();
    if (!_accessory)
        return;
    // The button's version is meant, since the row's own faceArea() already leaves the accessory
    // out.
    const Rectangle room = Button::faceArea();
    const auto [width, height] = preferredSizeOf(*_accessory);
    // Flush right and centred in height: in a room that ends at 300, a width of 30 starts at 270,
    // before the offset.
    const Point corner = Point{room.right() - width, room.center().y - height / 2} + _accessoryOffset;
    platform::fitInto(*_accessory, {corner.x, corner.y, width, height});
}

} // namespace platform
