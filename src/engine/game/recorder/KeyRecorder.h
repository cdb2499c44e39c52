#pragma once

#include "engine/game/recorder/BaseRecorder.h"
#include "engine/game/recorder/PressCombination.h"

#include <cstddef>

namespace engine {

/// A human's recorder. It keeps a short history of timed key events, in which it finds combinations such as the double
/// tap. A key stays down from its press to its release, however many steps that takes.
class KeyRecorder final : public BaseRecorder {
public:
    /// Events kept from one step to the next.
    static constexpr std::size_t MAX_KEY_RECORD = 20;

    /// Events kept at any time. No hand produces so many between two steps, but tilt keeps arriving through a pause.
    static constexpr std::size_t MAX_PENDING_RECORD = 256;

    explicit KeyRecorder(const ITimer& timer);

    void init() override;
    void update() override;

    void willRecordCombo(Key comboKeycode, const std::vector<Key>& keycodeCombination,
                         double pressDuration = COMBO_WINDOW) override;

    void keyDown(Key keycode) override;
    void keyUp(Key keycode) override;

    bool isHold(Key keycode) const override;
    bool isHoldingFor(double minDuration, Key keycode) const override;
    bool isHoldAndReleasedFor(double minDuration, Key keycode) const override;

private:
    /// A key's latest spell of being down, whether it is registered or not.
    struct Hold {
        Key keycode = 0;
        bool isDown = false;
        double since = 0;
        double duration = 0;
    };

    Hold& holdOf(Key keycode);
    double heldTime(Key keycode) const;
    void addKey(KeyMask down, KeyMask up);
    void keepNewest(std::size_t count);
    void detectCombo();

    const ITimer& _timer;
    std::vector<BaseKey> _keySequence;
    std::vector<Hold> _holds;
    std::vector<PressCombination> _keyCombinations;
};

} // namespace engine
