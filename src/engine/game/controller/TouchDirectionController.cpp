#include "engine/game/controller/TouchDirectionController.h"

#include "platform/display/Container.h"

#include <algorithm>

namespace engine {

namespace {

platform::Point halfSize(const platform::DisplayObject& object) {
    return {object.width() / 2, object.height() / 2};
}

} // namespace

TouchDirectionController::TouchDirectionController(std::shared_ptr<platform::DisplayObject> anchor,
                                                   std::shared_ptr<platform::DisplayObject> background,
                                                   IKeyRecorder& recorder, const DirectionKeys& keys, bool initConnect)
    : TouchController(std::move(anchor), recorder, NO_KEY, initConnect), _keys(keys),
      _center(background->position() + halfSize(*background)), _background(std::move(background)),
      _anchorHalfSize(halfSize(*_displayObject)) {}

void TouchDirectionController::init() {
    TouchController::init();
    centerAnchorOn(_center);
}

void TouchDirectionController::touchEndedHandler(const platform::Touch&) {
    for (const Key key : {_keys.left, _keys.right, _keys.up, _keys.down})
        _recorder.keyUp(key);
    centerAnchorOn(_center);
}

platform::Point TouchDirectionController::locate(const platform::Touch& touch) const {
    const platform::Container* parent = _displayObject->parent();
    return parent ? touch.locationIn(*parent) : touch.position;
}

void TouchDirectionController::steer(const platform::Touch& touch) {
    pressAlongAxis(getXCoordinationKey(touch), _keys.left, _keys.right);
    pressAlongAxis(getYCoordinationKey(touch), _keys.up, _keys.down);

    const platform::Point finger = locate(touch);
    const platform::Rectangle reach = _background->bounds();
    centerAnchorOn(
        {std::clamp(finger.x, reach.left(), reach.right()), std::clamp(finger.y, reach.top(), reach.bottom())});
}

void TouchDirectionController::pressAlongAxis(Key chosen, Key first, Key second) {
    const Key opposite = chosen == first ? second : first;
    if (_recorder.isHold(opposite))
        _recorder.keyUp(opposite);
    _recorder.keyDown(chosen);
}

void TouchDirectionController::centerAnchorOn(platform::Point point) {
    _displayObject->setPosition(point - _anchorHalfSize);
}

} // namespace engine
