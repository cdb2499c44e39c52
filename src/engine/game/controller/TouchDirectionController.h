#pragma once

#include "engine/game/controller/TouchController.h"

namespace engine {

/// The keys of a stick's four directions, as a stick is given them.
struct DirectionKeys {
    Key left = TouchController::NO_KEY;
    Key right = TouchController::NO_KEY;
    Key up = TouchController::NO_KEY;
    Key down = TouchController::NO_KEY;
};

/// A direction stick: a knob that follows the finger over a background, holding one horizontal and one vertical key.
/// A subclass says which keys a finger's place means. The two pictures share a parent and are laid out beforehand.
class TouchDirectionController : public TouchController {
public:
    TouchDirectionController(std::shared_ptr<platform::DisplayObject> anchor,
                             std::shared_ptr<platform::DisplayObject> background, IKeyRecorder& recorder,
                             const DirectionKeys& keys, bool initConnect = true);

    void init() override;

protected:
    virtual Key getXCoordinationKey(const platform::Touch&) const { return NO_KEY; }
    virtual Key getYCoordinationKey(const platform::Touch&) const { return NO_KEY; }

    void touchBeginHandler(const platform::Touch& touch) override { steer(touch); }
    void touchMovedHandler(const platform::Touch& touch) override { steer(touch); }
    void touchEndedHandler(const platform::Touch& touch) override;

    /// Where the finger is in the space of the knob's parent, as the centre is.
    platform::Point locate(const platform::Touch& touch) const;

    Key _leftKeycode = NO_KEY;
    Key _rightKeycode = NO_KEY;
    Key _upKeycode = NO_KEY;
    Key _downKeycode = NO_KEY;
    /// The background's centre.
    platform::Point _center;

private:
    void steer(const platform::Touch& touch);
    void pressAlongAxis(Key chosen, Key first, Key second);
    void centerAnchorOn(platform::Point point);

    /// The knob, which is also the object that takes the touches.
    std::shared_ptr<platform::DisplayObject> _anchor;
    std::shared_ptr<platform::DisplayObject> _background;
    /// Half the knob's width and height: from its corner to its centre.
    double _anchorLeft = 0;
    double _anchorTop = 0;
    /// Where the knob sits when it is centred on the background.
    platform::Point _anchorDefaultPos;
};

} // namespace engine
