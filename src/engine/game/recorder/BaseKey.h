#pragma once

#include "engine/game/recorder/IBaseKey.h"

namespace engine {

class ITimer;

/// A key event, stamped with the clock and built on the one before it.
class BaseKey final : public IBaseKey {
public:
    explicit BaseKey(const ITimer& timer, KeyMask keyDown = 0, KeyMask keyUp = 0, const IBaseKey* lastKey = nullptr);

    KeyMask press() const override { return _press; }
    KeyMask release() const override { return _release; }
    double actualTime() const override { return _actualTime; }
    double deltaTime() const override { return _deltaTime; }

private:
    KeyMask _press = 0;
    KeyMask _release = 0;
    double _actualTime = 0;
    double _deltaTime = 0;
};

} // namespace engine
