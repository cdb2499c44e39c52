#include "engine/game/recorder/PressCombination.h"

#include <utility>

namespace engine {

namespace {

/// The event that the history starts from, then a press, a release and a press.
constexpr std::size_t FEWEST_EVENTS = 4;

/// The clock counts milliseconds, and their sum in seconds must not miss the very edge of the window by rounding.
constexpr double ROUNDING = 1e-9;

} // namespace

PressCombination::PressCombination(Key keycode, KeyMask keyBit, std::vector<KeyMask> pressCombination,
                                   double pressDuration)
    : _keycode(keycode), _keyBit(keyBit), _pressCombination(std::move(pressCombination)),
      _pressDuration(pressDuration) {}

bool PressCombination::matchCombo(std::span<const BaseKey> keySequence) const {
    if (keySequence.size() < FEWEST_EVENTS || _pressCombination.empty())
        return false;

    auto expected = _pressCombination.rbegin();
    double timeToNextPress = 0;
    for (std::size_t i = keySequence.size() - 1; i > 0; --i) {
        const BaseKey& event = keySequence[i];
        if ((event.release() & _keyBit) != 0)
            return false;
        if (const KeyMask newPresses = event.press() & ~keySequence[i - 1].press()) {
            if (newPresses != *expected || timeToNextPress > _pressDuration + ROUNDING)
                return false;
            if (++expected == _pressCombination.rend())
                return true;
            timeToNextPress = 0;
        }
        timeToNextPress += event.deltaTime();
    }
    return false;
}

} // namespace engine
