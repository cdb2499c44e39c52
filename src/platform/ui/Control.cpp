/*
 * Gives controls their size, layout, style and finger tracking. A change calls `invalidate()`,
 * which marks the control and the controls above it; at the next render event `validate()` runs
 * `draw()` once for all changes since. Styling waits until the control first reaches the stage.
 * One finger at a time is followed from its start until it is lifted or lost, and subclasses learn
 * of it through `fingerDown()`, `fingerMoved()`, `fingerLifted()` and `fingerLost()`.
 */
#include "platform/ui/Control.h"

#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"

#include <utility>

namespace platform {
namespace {

bool isHidden(const DisplayObject& object) {
    return !object.isVisible() || (object.parent() && isHidden(*object.parent()));
}

} // namespace

// A width set on the control itself wins over the one given by `fitInto()`, and that one over the
// preferred width.
double Control::width() const {
    return _givenSize && !_ownWidth ? _givenSize->width : preferredSize().width;
}

double Control::height() const {
    return _givenSize && !_ownHeight ? _givenSize->height : preferredSize().height;
}

void Control::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void Control::setBounds(const Rectangle& bounds) {
    setPosition({bounds.x, bounds.y});
    setSize(bounds.width, bounds.height);
}

// The measured size is kept until `invalidate()` drops it. The limits apply to it but not to sizes
// set explicitly: 30 measured with a minimum of 44 gives 44. Where the limits conflict, the
// maximum wins.
Size Control::preferredSize() const {
    if (_ownWidth && _ownHeight)
        return {*_ownWidth, *_ownHeight};
    if (!_measuredSize)
        _measuredSize = _padding.around(measure());
    return {_ownWidth.value_or(std::min(std::max(_measuredSize->width, _minSize.width), _maxSize.width)),
            _ownHeight.value_or(std::min(std::max(_measuredSize->height, _minSize.height), _maxSize.height))};
}

// A control narrower than the area is centered: with a maximum width of 200, an area from 0 to 300
// puts it at 50. Only a new size asks for layout; a move does not.
void Control::fitInto(const Rectangle& area) {
    const Size given{std::min(area.width, _maxSize.width), std::min(area.height, _maxSize.height)};
    if (std::exchange(_givenSize, given) != given)
        _needsLayout = true;
    setPosition(area.center() - Point{width(), height()} * 0.5);
}

void Control::setEnabled(bool isEnabled) {
    if (change(_isEnabled, isEnabled))
        forgetFinger();
}

void Control::setStyleName(std::string_view name) {
    if (change(_styleName, name) && _isInitialized)
        applyStyle();
}

void Control::setStyleOverride(std::function<void()> restyle) {
    _styleOverride = std::move(restyle);
    if (_isInitialized && _styleOverride)
        _styleOverride();
}

// The override runs last, so it can replace what the listeners of `STYLE_WANTED` have set.
void Control::applyStyle() {
    dispatchEventWith(STYLE_WANTED, true);
    if (_styleOverride)
        _styleOverride();
}

void Control::invalidate() {
    for (DisplayObject* object = this; object; object = object->parent())
        if (auto* control = dynamic_cast<Control*>(object)) {
            control->_measuredSize.reset();
            // Changes that `draw()` makes to its own children end here. Otherwise they would mark
            // this control again, and it would be laid out at every render event.
            if (control->_isLayingOut)
                return;
            control->_needsLayout = true;
        }
}

void Control::validate() {
    // Before the first time on the stage the flag stays set, so that the layout is not lost.
    if (!_isInitialized || !std::exchange(_needsLayout, false))
        return;
    _isLayingOut = true;
    draw();
    _isLayingOut = false;
}

void Control::onAddedToStage() {
    // Parents reach the stage before their children, so they are also laid out before them.
    _renderListener = stage()->addEventListener(Event::RENDER, [this] { validate(); });
    // A control that returns to the stage is not styled or initialized again, only laid out.
    if (!std::exchange(_isInitialized, true)) {
        applyStyle();
        initialize();
    }
    invalidate();
}

void Control::onRemovedFromStage() {
    _renderListener.cancel();
    forgetFinger();
}

// The area grows evenly around a small control: a width of 20 with a minimum of 44 gives a span
// from -12 to 32.
Rectangle Control::touchArea() const {
    const double touchWidth = std::max(width(), _minTouchSize);
    const double touchHeight = std::max(height(), _minTouchSize);
    return {(width() - touchWidth) / 2, (height() - touchHeight) / 2, touchWidth, touchHeight};
}

// A control without a touch listener or a background lets touches through to what lies behind it.
DisplayObject* Control::hitTest(Point point) {
    if (DisplayObject* child = Container::hitTest(point))
        return child;
    const bool isSolid = _touchListener.isActive() || !background().isEmpty();
    return isSolid && touchArea().contains(point) ? this : nullptr;
}

void Control::render(Painter& painter) const {
    background().paint(painter, localBounds());
    Container::render(painter);
}

void Control::followFingers() {
    _touchListener = addEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& event) { handleTouch(event); });
}

void Control::handleTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    const Point point = touch.locationIn(*this);
    if (touch.phase == TouchPhase::Began) {
        // Further fingers are ignored while one is held, and a finger that `fingerDown()` refuses
        // is not followed.
        if (!_finger && _isEnabled && stage() && fingerDown(point, *event.target()))
            _finger = touch.id;
        return;
    }
    if (_finger != touch.id)
        return;

    // Another finger may have hidden the control meanwhile.
    if (touch.isCancelled || isHidden(*this)) {
        forgetFinger();
    } else if (touch.phase == TouchPhase::Moved) {
        fingerMoved(point);
    } else if (touch.phase == TouchPhase::Ended) {
        // The finger is let go first, because the callback may disable or remove the control, and
        // `forgetFinger()` would then report the lifted finger as lost.
        _finger.reset();
        fingerLifted(point);
    }
}

void Control::forgetFinger() {
    if (std::exchange(_finger, std::nullopt))
        fingerLost();
}

// Plain containers are searched too, since controls may be nested in them.
void Control::forgetFingers(DisplayObject& tree) {
    if (auto* control = dynamic_cast<Control*>(&tree))
        control->forgetFinger();
    if (const auto* container = dynamic_cast<Container*>(&tree))
        for (const auto& child : container->children())
            forgetFingers(*child);
}

Size preferredSizeOf(const DisplayObject& object) {
    const auto* control = dynamic_cast<const Control*>(&object);
    return control ? control->preferredSize() : Size{object.width(), object.height()};
}

// Other objects keep their size and are moved by the distance between the two centers, which also
// works when their position is not their top left corner.
void fitInto(DisplayObject& object, const Rectangle& area) {
    if (auto* control = dynamic_cast<Control*>(&object))
        control->fitInto(area);
    else
        object.setPosition(object.position() + area.center() - object.bounds().center());
}

} // namespace platform
