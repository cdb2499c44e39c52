/*
 * Lays out an icon, a label and a state mark, and turns a finger's press and release into a
 * trigger. The finger methods are called by `Control`, which tracks one finger at a time; they
 * change the pressed state, from which the skins are picked. `measure()` and `draw()` share the
 * same icon, label and gap sizes, so a button at its preferred size has room for all of them.
 */
#include "platform/ui/Button.h"

#include "platform/display/Image.h"

namespace platform {

namespace {

Rectangle moved(const Rectangle& area, Point offset) {
    return {area.x + offset.x, area.y + offset.y, area.width, area.height};
}

} // namespace

Button::Button(std::string_view label) {
    addChild(_label)->setText(label);
    followFingers();
}

void Button::setIcon(std::shared_ptr<DisplayObject> icon) {
    if (_icon)
        removeChild(*_icon);
    _icon = std::move(icon);
    // An icon that took touches would become their target, and `fingerDown()` accepts only the
    // button itself.
    if (_icon)
        addChild(_icon)->setTouchable(false);
    invalidate();
}

void Button::setIcon(const Texture& picture) {
    setIcon(std::make_shared<Image>(picture));
}

void Button::setSelected(bool isSelected) {
    if (change(_isSelected, isSelected))
        dispatchEventWith(Event::CHANGE);
}

// Layout waits for the next render event, so changes made through the reference right away are
// still seen. A reference kept for later would change the style without a new layout.
ButtonStyle& Button::editStyle() {
    invalidate();
    return _style;
}

void Button::onTriggered(std::function<void()> callback) {
    addEventListener(Event::TRIGGERED, std::move(callback)).detach();
}

// The selection changes before `Event::TRIGGERED`, so its listeners already see the new state, and
// `Event::CHANGE` comes first.
void Button::trigger() {
    if (_style.feedback)
        _style.feedback();
    if (_isToggle)
        setSelected(!_isSelected);
    dispatchEventWith(Event::TRIGGERED);
}

bool Button::fingerDown(Point, const DisplayObject& touched) {
    setDown(&touched == this);
    return _isDown;
}

// The button is up again before any listener runs. A finger that slid off and is lifted there
// triggers nothing.
void Button::fingerLifted(Point point) {
    setDown(false);
    if (touchArea().contains(point))
        trigger();
}

double Button::markRoom() const {
    const double markWidth = _style.marks.size().width;
    return markWidth > 0 ? markWidth + _style.gap : 0;
}

// An icon of 20 by 20, a gap of 6 and a label of 50 by 16 make 76 by 20 side by side, or 50 by 42
// stacked. The padding is added by `preferredSize()`.
Size Button::measure() const {
    const Size icon = iconSize();
    const Size label = labelSize();
    const Size face = _style.direction == Direction::Horizontal
                          ? Size{icon.width + iconGap() + label.width, std::max(icon.height, label.height)}
                          : Size{std::max(icon.width, label.width), icon.height + iconGap() + label.height};
    return {face.width + markRoom(), std::max(face.height, _style.marks.size().height)};
}

Rectangle Button::faceArea() const {
    const Padding mark = _style.markSide == Align::Start ? Padding{.left = markRoom()} : Padding{.right = markRoom()};
    return mark.inside(innerArea());
}

void Button::draw() {
    _label->setEnabled(isEnabled());

    const Rectangle room = moved(faceArea(), {0, _isDown ? _style.pressDepth : 0});
    const Size icon = iconSize();
    const double iconRoom = along(_style.direction, icon) + iconGap();
    Rectangle iconArea;
    Rectangle labelArea;
    if (_style.direction == Direction::Horizontal) {
        // A label that was moved towards the end has that much less room.
        const double labelRoom = std::max(0.0, room.width - iconRoom - std::max(0.0, _labelOffset.x));
        // With a room of 100, an icon and gap of 26 and an offset of 10, the label gets at most
        // 64.
        const double labelWidth = std::min(labelSize().width, labelRoom);
        const double left = room.x + alignedOffset(_style.align, room.width, iconRoom + labelWidth);
        iconArea = {left, room.y, icon.width, room.height};
        labelArea = {left + iconRoom, room.y, labelWidth, room.height};
    } else {
        // A stacked icon and label are centered whatever the style's `align` says.
        const Size label{std::min(labelSize().width, room.width), labelSize().height};
        const double top = room.y + alignedOffset(Align::Center, room.height, iconRoom + label.height);
        iconArea = {room.x, top, room.width, icon.height};
        labelArea = {room.center().x - label.width / 2, top + iconRoom, label.width, label.height};
    }

    _label->fitInto(moved(labelArea, _labelOffset));
    if (_icon)
        platform::fitInto(*_icon, moved(iconArea, _iconOffset));
}

const Skin& Button::background() const {
    return _style.skins.pick(isEnabled(), _isDown, _isSelected);
}

// The mark is placed in the inner area, not in the shifted room of `draw()`, so it does not sink
// with the icon and label.
void Button::render(Painter& painter) const {
    Control::render(painter);

    const Skin& mark = _style.marks.pick(isEnabled(), _isDown, _isSelected);
    const auto [markWidth, markHeight] = mark.size();
    const Rectangle room = innerArea();
    mark.paint(painter, {room.x + alignedOffset(_style.markSide, room.width, markWidth),
                         room.center().y - markHeight / 2, markWidth, markHeight});
}

} // namespace platform
