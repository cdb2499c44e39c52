#pragma once

#include "engine/game/cycle/ICycle.h"

#include <memory>

namespace engine {

class IBasePlane;
class ICamera;

/// What a screen needs in order to show a match: a camera and a stack of planes, stepped by the level.
class IGameScreen : public ICycle {
public:
    virtual ICamera* camera() const = 0;
    virtual void setCamera(std::unique_ptr<ICamera> camera) = 0;

    /// Puts a plane above the others, taking it from any other screen. Null for a missing plane.
    virtual IBasePlane* addPlane(std::shared_ptr<IBasePlane> plane) = 0;

    /// Takes a plane off whichever screen shows it; null for one that is shown nowhere.
    virtual std::shared_ptr<IBasePlane> removePlane(IBasePlane& plane) = 0;
};

} // namespace engine
