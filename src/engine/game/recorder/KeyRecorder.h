#pragma once

#include "engine/game/recorder/BaseRecorder.h"
#include "engine/game/recorder/PressCombination.h"

#include <array>
#include <cstddef>
#include <limits>

namespace engine {

/// A human's recorder. It keeps a short history of timed key events, in which it finds combinations such as the double
/// tap. A key stays down from its press to its release, however many steps that takes. Codes that are not registered
/// leave no trace.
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

    bool isHold(Key keycode) const override { return isPressedNow(bitOf(keycode)); }
    bool keepsHeldKeys() const override { return true; }
    bool isHoldingFor(double minDuration, Key keycode) const override;
    bool isHoldAndReleasedFor(double minDuration, Key keycode) const override;

private:
    /// A key's latest spell of being down.
    struct Hold {
        double since = 0;
        double duration = 0;
    };

    /// In the newest event's press bits.
    bool isPressedNow(KeyMask bit) const { return (_keySequence.back().press() & bit) != 0; }
    Hold& holdOf(KeyMask bit);
    const Hold& holdOf(KeyMask bit) const;
    void addKey(KeyMask down, KeyMask up);
    void keepNewest(std::size_t count);
    void detectCombo();

    const ITimer& _timer;
    /// The registered keys that are down. It is the newest event's press bits but for a combination's own code, which
    /// a completed combination releases while the key that was pressed under that code stays down until it goes up.
    KeyMask _keyFlag = 0;
    std::vector<BaseKey> _keySequence;
    /// By bit, from the lowest.
    std::array<Hold, std::numeric_limits<KeyMask>::digits> _holds{};
    std::vector<PressCombination> _keyCombinations;
};

} // namespace engine
