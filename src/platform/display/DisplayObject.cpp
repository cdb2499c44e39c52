/*
 * Turns position, pivot, scale and skew into matrices for placing and measuring, and carries
 * events from an object up through its parents. Matrices are worked out afresh at each call, so
 * the setters have nothing to invalidate. Listeners may rearrange or release objects during a
 * dispatch, so the way up is read and kept alive one step ahead.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace platform {

// Divides by the unscaled width, so an object without any stays as it is. With an own width of 50
// and a scale of -1, setting 100 gives a scale of -2.
void DisplayObject::setWidth(double width) {
    if (const double ownWidth = localBounds().width; ownWidth > 0)
        _scale.x = std::copysign(width / ownWidth, _scale.x);
}

void DisplayObject::setHeight(double height) {
    if (const double ownHeight = localBounds().height; ownHeight > 0)
        _scale.y = std::copysign(height / ownHeight, _scale.y);
}

Stage* DisplayObject::stage() const {
    Container* top = _parent;
    while (top && top->_parent)
        top = top->_parent;
    // An object without a parent is tested itself, so a stage finds itself. The cast gives null
    // when the topmost object is no stage.
    return dynamic_cast<Stage*>(top ? top : const_cast<DisplayObject*>(this));
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

Matrix DisplayObject::transform() const {
    Matrix matrix{.a = _scale.x, .d = _scale.y};
    // Scale comes before skew. Without skew the sines and cosines are spared.
    if (_skew != Point{})
        matrix = matrix.then({std::cos(_skew.y), std::sin(_skew.y), -std::sin(_skew.x), std::cos(_skew.x)});
    // The offset is chosen so that the pivot lands on the position. With a scale of 2, a pivot x
    // of 10 and a position x of 100, the origin goes to 80, and 80 + 2 * 10 is 100.
    const Point origin = _position - matrix.apply(_pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? transform().then(_parent->globalTransform()) : transform();
}

Point DisplayObject::localToGlobal(Point point) const {
    return globalTransform().apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return globalTransform().inverted().apply(point);
}

Rectangle DisplayObject::boundsIn(const DisplayObject& space) const {
    if (&space == this)
        return localBounds();
    if (&space == _parent)
        return bounds();
    // Goes up to the space above the topmost parent and down again, so both objects must share a
    // tree for the result to mean anything.
    return globalTransform().then(space.globalTransform().inverted()).boundsOf(localBounds());
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

Handle DisplayObject::addListener(std::string_view type, Listener listener) {
    return _listeners.add({{}, std::string(type), std::move(listener)});
}

void DisplayObject::removeEventListeners(std::string_view type) {
    // An empty type matches every entry, so none is left active.
    _listeners.forEach([type](Registration& entry) { entry.isActive = !type.empty() && entry.type != type; });
}

bool DisplayObject::hasEventListener(std::string_view type) const {
    return _listeners.anyOf([type](const Registration& entry) { return entry.type == type; });
}

void DisplayObject::dispatchEvent(Event& event) {
    // A listener may drop the last other reference to any object on the way.
    const auto target = weak_from_this().lock();
    auto current = target;
    event._target = this;
    // Cleared so that an event stopped in an earlier dispatch can be dispatched again.
    event._isStopped = false;
    for (DisplayObject* object = this; object && !event._isStopped;) {
        // The parent is read before the listeners run, so the event still reaches it if one of
        // them removes the object.
        DisplayObject* next = event.bubbles() ? object->_parent : nullptr;
        auto keptNext = next ? next->weak_from_this().lock() : nullptr;
        object->callListeners(event);
        object = next;
        current = std::move(keptNext);
    }
}

void DisplayObject::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    dispatchEvent(Event(type, bubbles, std::move(data)));
}

void DisplayObject::dispatchAlong(std::span<const std::shared_ptr<DisplayObject>> route, Event& event) {
    event._target = route.empty() ? nullptr : route.front().get();
    // The stop is checked between objects, not between the listeners of one. An event that arrives
    // already stopped reaches nobody, as the mark is not cleared here.
    for (const auto& object : route)
        if (!event._isStopped)
            object->callListeners(event);
}

void DisplayObject::callListeners(Event& event) {
    _listeners.forEach([&](Registration& entry) {
        if (entry.type != event.type())
            return;
        event._currentTarget = this;
        entry.listener(event);
    });
}

void DisplayObject::setOnStage(bool isOnStage) {
    if (isOnStage == _isOnStage)
        return;
    // Set before anything is told, so that a nested call with the same state returns at once.
    _isOnStage = isOnStage;
    if (isOnStage)
        onAddedToStage();
    else
        onRemovedFromStage();
    dispatchEventWith(isOnStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
}

} // namespace platform
