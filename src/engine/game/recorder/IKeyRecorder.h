#pragma once

#include "engine/constants/KeyCode.h"
#include "engine/game/cycle/LeafCycle.h"

#include <vector>

namespace engine {

/// The one place where a fighter's inputs meet: controllers and behaviour trees press virtual keys on it, and the
/// fighter's states read it. A key that was never registered is never pressed, held or released.
class IKeyRecorder : public LeafCycle {
public:
    /// The longest time between two presses of a combination, in seconds of real time.
    static constexpr double COMBO_WINDOW = 0.3;

    virtual void willRecordInput(Key keycode) = 0;

    /// A completed combination reads as a release of its own code.
    virtual void willRecordCombo(Key comboKeycode, const std::vector<Key>& keycodeCombination,
                                 double pressDuration = COMBO_WINDOW) = 0;

    virtual void keyDown(Key keycode) = 0;
    virtual void keyUp(Key keycode) = 0;

    /// Went down since the recorder's last update.
    virtual bool isPressed(Key keycode) const = 0;

    virtual bool isHold(Key keycode) const = 0;

    /// Whether a key stays down from its press to its release, so that a key that is not held is known to be up.
    /// Otherwise a press lasts for its step, and a key is held only by pressing it step after step.
    virtual bool keepsHeldKeys() const = 0;

    /// Is held, and has been for at least so many seconds.
    virtual bool isHoldingFor(double minDuration, Key keycode) const = 0;

    /// Is released, after being held for at least so many seconds.
    virtual bool isHoldAndReleasedFor(double minDuration, Key keycode) const = 0;

    /// Went up since the recorder's last update.
    virtual bool isReleased(Key keycode) const = 0;
};

} // namespace engine
