/*
 * Brings up the one display engine and ties its running to the application's activation.
 * buildWorld prepares the stage settings, makes the engine, lays the splash over it, sizes the
 * stage and starts it; the creation of the root later leads to afterBuildWorld, which takes the
 * splash away. From then on starting and stopping alternate, each listening for the signal that
 * brings on the other. The current world and the density are static, and the instance that owns
 * the engine resets them.
 */
#include "engine/world/SBaseWorld.h"

#include "platform/base/Console.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Device.h"

#include <cmath>
#include <sstream>

namespace engine {

using platform::runtime;
using platform::trace;

namespace {

constexpr double TABLET_DENSITY = 1.5;
/// The dots per inch at which a stage unit is one pixel.
constexpr double BASE_DPI = 160;

// Doubling before rounding gives steps of a half: 200 dpi is 1.25, doubled 2.5, rounded 3, so 1.5.
// At 120 dpi the result is 1, and anything lower is raised to 1. Tablets skip the calculation.
double densityOf(const platform::DeviceFacts& device) {
    if (platform::isTablet(device))
        return TABLET_DENSITY;
    return std::max(1.0, std::round(device.dpi / BASE_DPI * 2) / 2);
}

/// The full screen, held in landscape.
platform::PixelRect viewportOf(const platform::DeviceFacts& device) {
    // The longer side becomes the width however the device reports it: 1080 by 1920 gives 1920 by
    // 1080.
    return {0, 0, std::max(device.screenWidth, device.screenHeight), std::min(device.screenWidth, device.screenHeight)};
}

} // namespace

SBaseWorld::SBaseWorld(const platform::Texture& splash) {
    if (splash.width() > 0)
        _splash = std::make_shared<platform::Image>(splash);
}

SBaseWorld::~SBaseWorld() {
    // An instance that built nothing must leave the statics alone, as they may belong to another
    // one.
    if (!_world)
        return;
    _world.reset();
    _currentWorld = nullptr;
    _screenDensity = 1;
}

void SBaseWorld::buildWorld(platform::DisplayEngine::RootFactory deskClass, bool isMultiResolution, int antiAliasing) {
    // The pointer is static, so this refuses a second world from another instance too, and leaves
    // the first as it was.
    if (_currentWorld) {
        trace("[Alert] Cannot build more than 1 world.");
        return;
    }
    beforeBuildWorld();

    const platform::PixelRect viewport = viewportOf(runtime().device());
    _world = std::make_unique<platform::DisplayEngine>(viewport.width, viewport.height, std::move(deskClass));
    _currentWorld = _world.get();
    // Connected before the engine starts, so that the root's creation is not missed. The handle
    // has to be kept, because destroying it cancels the listener.
    _rootListener = _world->rootCreated.connect([this] {
        afterBuildWorld();
        if (_wantsStats)
            showStats();
    });
    addSplashScreen();

    // At density 1.5 a viewport of 1920 by 1080 becomes a stage of 1280 by 720. Otherwise the
    // density stays 1.
    if (isMultiResolution) {
        _screenDensity = densityOf(runtime().device());
        _world->stage().setStageSize(viewport.width / _screenDensity, viewport.height / _screenDensity);
    }
    startEngineHandler();

    std::ostringstream report;
    report << "[Brick] Build a new world. With screen desity: " << ' ' << _screenDensity << ' '
           << " and antiAliasing: " << ' ' << antiAliasing << ' ' << '.';
    trace(report.str());
}

void SBaseWorld::showStats() {
    // Remembered for a call that comes before the root exists; the listener in buildWorld then
    // calls this again.
    _wantsStats = true;
    if (_world && _world->root())
        _world->showStats();
}

void SBaseWorld::beforeBuildWorld() {
    trace("[Brick] Initualizing world properties...");
    initStageProperties();
}

void SBaseWorld::afterBuildWorld() {
    removeSplashScreen();
    trace("[Brick] Writing to the world...");
}

void SBaseWorld::initStageProperties() {
    platform::StageSettings& stage = runtime().stageSettings();
    stage.scalesContent = false;
    stage.isAlignedTopLeft = true;
    stage.autoOrients = false;
    stage.isLandscape = true;
    stage.correctsColor = true;
}

void SBaseWorld::addSplashScreen() {
    if (!_splash)
        return;
    const platform::DeviceFacts device = runtime().device();
    const platform::PixelRect viewport = viewportOf(device);
    const platform::Texture& picture = _splash->texture();
    // The chosen side is scaled to half the viewport's height: on a 1920 by 1080 screen a picture
    // 270 high gets 540 / 270 = 2. On a screen reported upright, the picture's width is measured
    // instead.
    const double fittedSide = device.screenWidth > device.screenHeight ? picture.height() : picture.width();
    _splash->setScale(viewport.height / 2.0 / fittedSide);
    _splash->setPosition({(viewport.width - _splash->width()) / 2, (viewport.height - _splash->height()) / 2});
    _world->overlay().addChild(_splash);
}

void SBaseWorld::removeSplashScreen() {
    if (_splash)
        _splash->removeFromParent();
    _splash.reset();
}

void SBaseWorld::startEngineHandler() {
    _world->start();
    // Assigning over the handle cancels the listener for the opposite signal, so only one of the
    // two is active at a time.
    _foregroundListener = runtime().deactivated.connect([this] { stopEngineHandler(); });
}

void SBaseWorld::stopEngineHandler() {
    _world->stop();
    _foregroundListener = runtime().activated.connect([this] { startEngineHandler(); });
}

} // namespace engine
