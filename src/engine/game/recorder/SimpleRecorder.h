#pragma once

#include "engine/game/recorder/BaseRecorder.h"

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
    bool isHoldingFor(double minDuration, Key keycode) const override;
    bool isHoldAndReleasedFor(double minDuration, Key keycode) const override;

private:
    struct Step {
        KeyMask press = 0;
        KeyMask release = 0;
    };

    /// For how long, up to the last step, the key was pressed without a break.
    double heldTime(Key keycode) const;

    double _frameDuration = 0;
    std::vector<Step> _records;
};

} // namespace engine
