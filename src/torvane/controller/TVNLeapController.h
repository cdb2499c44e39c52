/*
 * Turns a touch into one of two leap keys, chosen by the way the fighter faces at that moment.
 */
#pragma once

#include "engine/game/controller/TouchController.h"
#include "torvane/packs/BaseCharacterPack.h"

namespace torvane {

/// The leap button. The fighter leaps when the finger lifts, whichever way it faces by then.
class TVNLeapController final : public engine::TouchController {
public:
    // The base gets NO_KEY because both touch handlers are overridden here and choose the key
    // themselves at each event.
    TVNLeapController(std::shared_ptr<platform::DisplayObject> displayObject, const BaseCharacterPack& fighter,
                      engine::Key leftKeycode, engine::Key rightKeycode)
        : TouchController(std::move(displayObject), *fighter.kRecorder, NO_KEY), _char(fighter),
          _leftKeycode(leftKeycode), _rightKeycode(rightKeycode) {}

private:
    void touchBeginHandler(const platform::Touch&) override { _recorder.keyDown(forwardKey()); }
    void touchEndedHandler(const platform::Touch&) override { _recorder.keyUp(forwardKey()); }
    // Asked afresh for the press and for the release, so nothing is remembered between them. A
    // mirrored fighter gets the left key.
    engine::Key forwardKey() const { return _char.pivot.isMirrorX() ? _leftKeycode : _rightKeycode; }

    const BaseCharacterPack& _char;
    engine::Key _leftKeycode = NO_KEY;
    engine::Key _rightKeycode = NO_KEY;
};

} // namespace torvane
