#pragma once

#include "engine/game/recorder/IKeyCombination.h"

#include <vector>

namespace engine {

/// Keys pressed in order, each soon enough after the one before, with no other press in between. Releases do not
/// matter, and a press that has completed the combination once never counts towards it again.
class PressCombination final : public IKeyCombination {
public:
    PressCombination(Key keycode, KeyMask keyBit, std::vector<KeyMask> pressCombination, double pressDuration = 0.25);

    Key keycode() const override { return _keycode; }
    KeyMask keyBit() const override { return _keyBit; }
    bool matchCombo(std::span<const BaseKey> keySequence) const override;

private:
    Key _keycode = 0;
    KeyMask _keyBit = 0;
    std::vector<KeyMask> _pressCombination;
    double _pressDuration = 0;
};

} // namespace engine
