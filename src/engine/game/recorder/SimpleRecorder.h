#pragma once

#include "engine/game/recorder/BaseRecorder.h"

#include <array>
#include <cstddef>

namespace engine {

/// A computer fighter's recorder. It knows steps, not real time: a press lasts for its step, a key is held by pressing
/// it step after step, and a combination is a key like any other, which the behaviour tree releases itself.
class SimpleRecorder final : public BaseRecorder {
public:
    static constexpr std::size_t MAX_KEY_RECORD = 150;

    explicit SimpleRecorder(double frameDuration);

    void init() override;
    void update() override;

    void willRecordCombo(Key comboKeycode, const std::vector<Key>& keycodeCombination,
                         double pressDuration = COMBO_WINDOW) override;

    void keyDown(Key keycode) override { _pressInFrame |= bitOf(keycode); }
    void keyUp(Key keycode) override { _releaseInFrame |= bitOf(keycode); }

    bool isHold(Key keycode) const override;
    bool keepsHeldKeys() const override { return false; }
    bool isHoldingFor(double minDuration, Key keycode) const override;
    bool isHoldAndReleasedFor(double minDuration, Key keycode) const override;

private:
    /// For how long, up to the last step, the key was pressed without a break.
    double heldTime(Key keycode) const;
    /// The slot of the step that lies so many steps before the newest.
    std::size_t slotBefore(std::size_t steps) const { return (_newest + MAX_KEY_RECORD - steps) % MAX_KEY_RECORD; }

    double _frameDuration = 0;
    // The masks of the steps recorded, in a ring that the newest step overwrites the oldest in.
    std::array<KeyMask, MAX_KEY_RECORD> _pressRecords{};
    std::array<KeyMask, MAX_KEY_RECORD> _releaseRecords{};
    std::size_t _newest = 0;
    std::size_t _recorded = 0;
};

} // namespace engine
