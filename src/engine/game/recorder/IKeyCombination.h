#pragma once

#include "engine/constants/KeyCode.h"
#include "engine/game/recorder/BaseKey.h"

#include <span>

namespace engine {

/// A pattern of key events that counts as a key of its own.
class IKeyCombination {
public:
    virtual ~IKeyCombination() = default;

    virtual Key keycode() const = 0;
    virtual KeyMask keyBit() const = 0;

    /// Whether the newest of the events completes the pattern.
    virtual bool matchCombo(std::span<const BaseKey> keySequence) const = 0;
};

} // namespace engine
