#pragma once

#include "engine/game/recorder/IKeyRecorder.h"
#include "engine/game/recorder/KeyMask.h"

namespace engine {

/// What both recorders share: a bit for each of up to 31 codes, and the presses and releases of the current step.
class BaseRecorder : public IKeyRecorder {
public:
    void willRecordInput(Key keycode) final;

    bool isPressed(Key keycode) const final { return _pressInFrame != 0 && (_pressInFrame & bitOf(keycode)) != 0; }
    bool isReleased(Key keycode) const final { return _releaseInFrame != 0 && (_releaseInFrame & bitOf(keycode)) != 0; }

    /// Re-arms it: forgets what was pressed or released since the last update. Registrations are kept.
    void init() override;

    /// Forgets the step's presses and releases.
    void update() override;

protected:
    /// 0 for a code that is not registered.
    KeyMask bitOf(Key keycode) const;

    /// The bit that the next registration takes.
    KeyMask nextBit() const { return _keyBit; }

    KeyMask _pressInFrame = 0;
    KeyMask _releaseInFrame = 0;

private:
    void forgetStep();

    struct Registration {
        Key keycode = 0;
        KeyMask bit = 0;
    };

    std::vector<Registration> _keyDict;
    KeyMask _keyBit = 1;
};

} // namespace engine
