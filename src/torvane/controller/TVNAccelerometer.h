#pragma once

#include "engine/game/controller/Accelerometer.h"

namespace torvane {

class BaseCharacterPack;

/// Tilting the device jumps towards the side that dips. A tilt that is held jumps again at every landing, and in the
/// air whenever a jump has run its course.
class TVNAccelerometer final : public engine::Accelerometer {
public:
    /// In g. Anything within this either way is level.
    static constexpr double JUMP_ACCELERATION_X = 0.23;

    explicit TVNAccelerometer(const BaseCharacterPack& fighter);

    void init() override;
    void update() override;

private:
    void accelerometerHandler(const platform::Acceleration& acceleration) override;
    void reset();

    const BaseCharacterPack& _char;
    /// Updates since the tilt last pressed the jump key.
    int _count = 0;
    bool _isStartCounting = false;
};

} // namespace torvane
