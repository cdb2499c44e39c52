/*
 * Follows fingers and keys between device calls and sends their events through the stage. A
 * finger's route is fixed by the hit test in begin(), and move() and end() deliver along that same
 * route. Both lists are updated before an event goes out, so a listener that calls back in finds
 * them current.
 */
#include "platform/display/InputRouter.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace platform {

void InputRouter::routeFinger(int id, FingerAction action, Point position) {
    switch (action) {
    case FingerAction::Down:
        return begin(id, position);
    case FingerAction::Move:
        return move(id, position);
    case FingerAction::Up:
        return end(id, position, false);
    }
}

void InputRouter::routeKey(const KeyInput& key) {
    // Taking the key out first keeps one entry per key when a held key repeats. A release is
    // passed on only if the key was held.
    const bool wasHeld = std::erase(_heldKeys, key.keyCode) > 0;
    if (key.isDown)
        _heldKeys.push_back(key.keyCode);
    if (key.isDown || wasHeld)
        _stage.dispatchEvent(KeyboardEvent(key));
}

void InputRouter::routeWheel(Point position, Point notches) {
    if (DisplayObject* target = _stage.hitTest(position))
        target->dispatchEvent(WheelEvent(notches));
}

void InputRouter::releaseAll() {
    // Each call takes its entry out of the list before dispatching, which is what lets these loops
    // finish.
    while (!_fingers.empty())
        end(_fingers.front().id, _fingers.front().position, true);
    while (!_heldKeys.empty())
        routeKey({.keyCode = _heldKeys.front(), .isDown = false});
}

void InputRouter::begin(int id, Point position) {
    // A device can lose the end of a touch and hand its id out again.
    if (const auto stale = std::ranges::find(_fingers, id, &Finger::id); stale != _fingers.end())
        end(id, stale->position, true);

    Finger finger{id, position};
    // Outside the stage the hit test gives null, so the route stays empty, yet the finger is still
    // tracked. Shared pointers keep the route's objects alive until the finger ends.
    for (DisplayObject* object = _stage.hitTest(position); object; object = object->parent())
        finger.route.push_back(object->shared_from_this());
    _fingers.push_back(finger);
    deliver(finger, TouchPhase::Began, position);
}

void InputRouter::move(int id, Point position) {
    const auto entry = std::ranges::find(_fingers, id, &Finger::id);
    if (entry == _fingers.end())
        return;
    // The copy still holds the old position, which becomes previousPosition, and it survives a
    // listener that changes _fingers.
    const Finger finger = *entry;
    entry->position = position;
    deliver(finger, position == finger.position ? TouchPhase::Stationary : TouchPhase::Moved, position);
}

void InputRouter::end(int id, Point position, bool isCancelled) {
    const auto entry = std::ranges::find(_fingers, id, &Finger::id);
    if (entry == _fingers.end())
        return;
    // Taken out before delivery, so a releaseAll() from a listener cannot end the same finger
    // twice.
    const Finger finger = std::move(*entry);
    _fingers.erase(entry);
    deliver(finger, TouchPhase::Ended, position, isCancelled);
}

void InputRouter::deliver(const Finger& finger, TouchPhase phase, Point position, bool isCancelled) {
    TouchEvent event({finger.id, phase, position, finger.position, isCancelled});
    DisplayObject::dispatchAlong(finger.route, event);
}

} // namespace platform
