#pragma once

#include "engine/game/recorder/KeyMask.h"

namespace engine {

/// One event in a KeyRecorder's history.
class IBaseKey {
public:
    virtual ~IBaseKey() = default;

    /// The keys that are down after the event.
    virtual KeyMask press() const = 0;

    /// The keys that the event released.
    virtual KeyMask release() const = 0;

    virtual double actualTime() const = 0;

    /// Seconds since the event before it.
    virtual double deltaTime() const = 0;
};

} // namespace engine
