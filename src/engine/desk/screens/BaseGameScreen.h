#pragma once

#include "engine/desk/screens/BaseScreen.h"
#include "engine/desk/screens/IGameScreen.h"

#include <vector>

namespace engine {

/// The screen on which a match is drawn: it scrolls each plane against the camera by the plane's ratios. The same
/// screen and planes serve every match. Along an axis on which the stage is larger than the arena, nothing scrolls and
/// the arena is centred.
class BaseGameScreen : public BaseScreen, public IGameScreen {
public:
    static constexpr double ARENA_WIDTH = 1024;
    static constexpr double ARENA_HEIGHT = 768;

    explicit BaseGameScreen(std::string name);
    ~BaseGameScreen() override;

    bool isDisposed() const override { return _isDisposed; }
    void init() override;
    void update() override;
    void dispose() override;

    ICamera* camera() const final { return _camera.get(); }
    void setCamera(std::unique_ptr<ICamera> camera) final;

    IBasePlane* addPlane(std::shared_ptr<IBasePlane> plane) final;
    std::shared_ptr<IBasePlane> removePlane(IBasePlane& plane) final;

private:
    void scrollPlanes();

    bool _isDisposed = false;
    std::unique_ptr<ICamera> _camera;
    std::vector<std::shared_ptr<IBasePlane>> _planeList;
};

} // namespace engine
