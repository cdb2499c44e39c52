#pragma once

#include "platform/ui/skin/Skin.h"

namespace platform {

/// A skin for each state of a button. A state that has none borrows that of the nearest simpler one.
struct StateSkins {
    Skin up;
    Skin down;
    Skin disabled;
    Skin selected;
    Skin selectedDown;
    Skin selectedDisabled;

    const Skin& pick(bool isEnabled, bool isDown, bool isSelected) const {
        const Skin& resting = isSelected ? either(selected, up) : up;
        if (!isEnabled)
            return either(isSelected ? either(selectedDisabled, disabled) : disabled, resting);
        if (isDown)
            return either(isSelected ? either(selectedDown, down) : down, resting);
        return resting;
    }

    /// The room that the resting skins need.
    Size size() const { return either(selected, up).size(); }

private:
    static const Skin& either(const Skin& wanted, const Skin& fallback) { return wanted.isEmpty() ? fallback : wanted; }
};

} // namespace platform
