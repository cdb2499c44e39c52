#include "engine/desk/screens/BaseGameScreen.h"

#include "engine/desk/camera/ICamera.h"
#include "engine/desk/planes/IBasePlane.h"
#include "engine/utils/SwapRemove.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace engine {

namespace {

/// The stage as a window on the arena, along one axis.
struct View {
    double stageSize = 0;
    double arenaSize = 0;

    /// Where the camera's range begins, and how long it is, if the view is to stay inside the arena.
    double cameraStart() const { return std::min(stageSize, arenaSize) / 2; }
    double cameraTravel() const { return std::max(arenaSize - stageSize, 0.0); }

    double planePosition(double scrollRatio, double camera) const {
        // With no scrolling there is no depth to fake: the background lies squarely behind the centred arena.
        if (stageSize > arenaSize && scrollRatio != 0)
            return (stageSize - arenaSize) / 2;
        return scrollRatio * (stageSize / 2 - camera);
    }
};

View viewAcross() {
    return {platform::DisplayEngine::current().stage().stageWidth(), BaseGameScreen::ARENA_WIDTH};
}

View viewDown() {
    return {platform::DisplayEngine::current().stage().stageHeight(), BaseGameScreen::ARENA_HEIGHT};
}

} // namespace

BaseGameScreen::BaseGameScreen(std::string name) : BaseScreen(std::move(name)) {}

BaseGameScreen::~BaseGameScreen() {
    for (const auto& plane : _planeList)
        plane->setShowIn(nullptr);
}

void BaseGameScreen::init() {
    _isDisposed = false;
    if (_camera) {
        const View across = viewAcross();
        const View down = viewDown();
        _camera->setBoundary({across.cameraStart(), down.cameraStart(), across.cameraTravel(), down.cameraTravel()});
        _camera->init();
    }
    for (const auto& plane : _planeList)
        plane->init();
}

void BaseGameScreen::update() {
    if (_camera)
        _camera->update();
    for (const auto& plane : _planeList)
        plane->update();
    if (_camera && _camera->hasFocus())
        scrollPlanes();
}

void BaseGameScreen::dispose() {
    _isDisposed = true;
    // The camera stays until the next match replaces it, but the fighter that it follows goes with this one.
    if (_camera)
        _camera->clearFocus();
    for (const auto& plane : _planeList)
        plane->dispose();
}

void BaseGameScreen::setCamera(std::unique_ptr<ICamera> camera) {
    _camera = std::move(camera);
}

IBasePlane* BaseGameScreen::addPlane(std::shared_ptr<IBasePlane> plane) {
    if (!plane)
        return nullptr;
    removePlane(*plane);
    addChild(plane);
    plane->setShowIn(this);
    return _planeList.emplace_back(std::move(plane)).get();
}

std::shared_ptr<IBasePlane> BaseGameScreen::removePlane(IBasePlane& plane) {
    if (IGameScreen* screen = plane.showIn(); screen != this)
        return screen ? screen->removePlane(plane) : nullptr;
    const auto removed = std::static_pointer_cast<IBasePlane>(plane.shared_from_this());
    swapRemove(_planeList, removed);
    removeChild(plane);
    plane.setShowIn(nullptr);
    return removed;
}

void BaseGameScreen::scrollPlanes() {
    const View across = viewAcross();
    const View down = viewDown();
    const platform::Point focus = _camera->position();
    for (const auto& plane : _planeList)
        plane->setPosition(
            {across.planePosition(plane->hScrollSpeed(), focus.x), down.planePosition(plane->vScrollSpeed(), focus.y)});
}

} // namespace engine
