/*
 * Works an on-screen stick: a touch is turned into direction keys, and the anchor follows the
 * finger within the background's bounds. `steer` handles the two axes separately, so a horizontal
 * and a vertical key can be held together. When the touch ends, the keys are released and the
 * anchor returns to the centre.
 */
#include "engine/game/controller/TouchDirectionController.h"

#include "platform/display/Container.h"

#include <algorithm>

namespace engine {

// A background at (100, 500) sized 200 by 200 has its centre at (200, 600), so an anchor of 80 by
// 80 rests at (160, 560). Members are initialised in their order of declaration, which must put
// `_center` before `_background`, as the parameter is empty once moved from, and `_anchor` before
// its half sizes.
TouchDirectionController::TouchDirectionController(std::shared_ptr<platform::DisplayObject> anchor,
                                                   std::shared_ptr<platform::DisplayObject> background,
                                                   IKeyRecorder& recorder, const DirectionKeys& keys, bool initConnect)
    : TouchController(anchor, recorder, NO_KEY, initConnect), _leftKeycode(keys.left), _rightKeycode(keys.right),
      _upKeycode(keys.up), _downKeycode(keys.down),
      _center(background->position() + platform::Point{background->width() / 2, background->height() / 2}),
      _anchor(std::move(anchor)), _background(std::move(background)), _anchorLeft(_anchor->width() / 2),
      _anchorTop(_anchor->height() / 2), _anchorDefaultPos(_center - platform::Point{_anchorLeft, _anchorTop}) {}

void TouchDirectionController::init() {
    TouchController::init();
    _anchor->setPosition(_anchorDefaultPos);
}

void TouchDirectionController::touchEndedHandler(const platform::Touch&) {
    // All four are released without asking which are held, because the finger may lift in any
    // direction.
    for (const Key key : {_leftKeycode, _rightKeycode, _upKeycode, _downKeycode})
        _recorder.keyUp(key);
    _anchor->setPosition(_anchorDefaultPos);
}

platform::Point TouchDirectionController::locate(const platform::Touch& touch) const {
    // The anchor's position is relative to its parent, so the touch is converted to the same
    // coordinates.
    const platform::Container* parent = _anchor->parent();
    return parent ? touch.locationIn(*parent) : touch.position;
}

void TouchDirectionController::steer(const platform::Touch& touch) {
    pressAlongAxis(getXCoordinationKey(touch), _leftKeycode, _rightKeycode);
    pressAlongAxis(getYCoordinationKey(touch), _upKeycode, _downKeycode);

    const platform::Point finger = locate(touch);
    const platform::Rectangle reach = _background->bounds();
    // It is the anchor's centre that is clamped, so half of it may stick out. With a reach from
    // 100 to 300, a finger at x 350 puts the centre at 300 and an 80 wide anchor's left edge at
    // 260.
    centerAnchorOn(
        {std::clamp(finger.x, reach.left(), reach.right()), std::clamp(finger.y, reach.top(), reach.bottom())});
}

void TouchDirectionController::pressAlongAxis(Key chosen, Key first, Key second) {
    // When the finger crosses from left to right, left is released before right goes down.
    const Key opposite = chosen == first ? second : first;
    if (_recorder.isHold(opposite))
        _recorder.keyUp(opposite);
    _recorder.keyDown(chosen);
}

void TouchDirectionController::centerAnchorOn(platform::Point point) {
    _anchor->setPosition(point - platform::Point{_anchorLeft, _anchorTop});
}

} // namespace engine
