/*
 * Ties the runtime's signals to one stage and its overlay. A due frame builds the root if that is
 * still to be done, advances the scheduler, dispatches the frame and render events, draws, and
 * then lets go of the objects kept for release. Frames and input pass through a shared check that
 * the engine is started and the runtime active, while repainting does not. Finger and wheel
 * positions are turned from viewport pixels into stage units before they are routed.
 */
#include "platform/display/DisplayEngine.h"

#include "platform/base/Console.h"
#include "platform/base/Error.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace platform {
namespace {

DisplayEngine* currentEngine = nullptr;

} // namespace

DisplayEngine::DisplayEngine(int viewportWidth, int viewportHeight, RootFactory makeRoot)
    : _viewportWidth(viewportWidth), _viewportHeight(viewportHeight), _makeRoot(std::move(makeRoot)),
      _stage(std::make_shared<Stage>(viewportWidth, viewportHeight)), _overlay(std::make_shared<Container>()),
      _painter(std::make_unique<Painter>()), _input(std::make_unique<InputRouter>(*_stage)) {
    // Throwing here leaves the first engine in place: the destructor, which would clear the
    // pointer, does not run for an object whose constructor failed.
    if (currentEngine)
        throw Error("DisplayEngine", "There is one already");
    connectToRuntime();
    currentEngine = this;
}

DisplayEngine::~DisplayEngine() {
    // Everything goes while the engine can still be reached, since destructors and listeners may call on it.
    _stage->removeChildren();
    _root.reset();
    _input.reset();
    // Comes after the other releases, since their listeners and destructors may hand over more
    // objects.
    releaseKeptObjects();
    currentEngine = nullptr;
}

bool DisplayEngine::exists() {
    return currentEngine != nullptr;
}

DisplayEngine& DisplayEngine::current() {
    if (!currentEngine)
        throw Error("DisplayEngine", "None has been built");
    return *currentEngine;
}

void DisplayEngine::start() {
    // The first start sets the clock so that time spent stopped does not count. Starting again
    // while running leaves it alone, or the time since the last frame would be lost.
    if (!std::exchange(_isStarted, true))
        _lastFrameTime = runtime().milliseconds();
}

void DisplayEngine::stop() {
    _isStarted = false;
    _input->releaseAll();
}

void DisplayEngine::showStats() {
    // The counts live in the callback itself and begin again after each report. For example, 31
    // frames in 1.02 seconds are reported as 30 a second.
    _stats = _stage->addEventListener<EnterFrameEvent>(
        EnterFrameEvent::ENTER_FRAME, [this, frames = 0, seconds = 0.0](const EnterFrameEvent& event) mutable {
            ++frames;
            seconds += event.passedTime;
            if (seconds < 1)
                return;
            trace("[Stats] " + std::to_string(std::lround(frames / seconds)) + " frames a second, " +
                  std::to_string(_painter->commands().size()) + " draw commands");
            frames = 0;
            seconds = 0;
        });
}

void DisplayEngine::releaseAfterFrame(std::shared_ptr<void> object) {
    _released.push_back(std::move(object));
}

void DisplayEngine::connectToRuntime() {
    Runtime& device = runtime();
    // The check is made at each signal rather than on connecting, so starting and stopping need
    // not touch the connections.
    const auto whileRunning = [this](auto& signal, auto callback) {
        _connections.push_back(signal.connect([this, callback](const auto&... arguments) {
            if (_isStarted && runtime().isActive())
                callback(arguments...);
        }));
    };
    whileRunning(device.frameDue, [this] { runFrame(); });
    whileRunning(device.fingerInput, [this](const FingerInput& finger) {
        _input->routeFinger(finger.id, finger.action, toStage(finger.position));
    });
    whileRunning(device.wheelInput,
                 [this](const WheelInput& wheel) { _input->routeWheel(toStage(wheel.position), wheel.notches); });
    whileRunning(device.keyInput, [this](const KeyInput& key) { _input->routeKey(key); });
    whileRunning(device.textInput, [this](std::string_view text) { _stage->dispatchEvent(TextEvent(text)); });

    // Connected without the check, so that a stopped engine still redraws when asked.
    _connections.push_back(device.repaintDue.connect([this] { render(); }));
    _connections.push_back(device.deactivated.connect([this] { _input->releaseAll(); }));
    // Without this, the first frame after a pause would pass the whole pause to the scheduler as
    // one step.
    _connections.push_back(device.activated.connect([this] { _lastFrameTime = runtime().milliseconds(); }));
}

Point DisplayEngine::toStage(Point pixel) const {
    // With a viewport 1600 pixels wide and a stage of 800 units, pixel 400 becomes 200.
    return {pixel.x * _stage->stageWidth() / _viewportWidth, pixel.y * _stage->stageHeight() / _viewportHeight};
}

void DisplayEngine::runFrame() {
    if (_makeRoot)
        createRoot();

    const std::int64_t now = runtime().milliseconds();
    // Stores the new time while taking the old one, so no time is counted twice. A gap of 16
    // milliseconds gives 0.016 seconds.
    const double passedTime = static_cast<double>(now - std::exchange(_lastFrameTime, now)) / 1000;
    _scheduler.advance(passedTime);
    _stage->dispatchEvent(EnterFrameEvent(passedTime));
    _stage->dispatchEventWith(Event::RENDER);
    render();
    releaseKeptObjects();
}

void DisplayEngine::createRoot() {
    // Building the root takes a while; the overlay is what the player looks at meanwhile.
    render();
    // The factory is emptied before it is called, so it runs only once, even if it throws. `_root`
    // is still null while the listeners of the adding run.
    _root = _stage->addChild(std::exchange(_makeRoot, nullptr)());
    rootCreated.emit();
    // The time spent building is left out of the passed time, which the frame measures right after
    // this.
    _lastFrameTime = runtime().milliseconds();
}

void DisplayEngine::render() {
    IRenderer& renderer = runtime().host().renderer();
    const PixelRect viewport = renderer.viewport();
    if (viewport.isEmpty())
        return;
    _painter->beginFrame(viewport);
    _painter->drawRoot(*_stage, _stage->stageWidth(), _stage->stageHeight());
    // Drawn second to lie over the stage, and in viewport pixels, so the stage's size does not
    // affect it.
    _painter->drawRoot(*_overlay, _viewportWidth, _viewportHeight);
    renderer.drawFrame(_stage->color(), _painter->commands());
}

void DisplayEngine::releaseKeptObjects() {
    // A destructor may add to the list while it is being cleared. The list is therefore swapped
    // out first, and this repeats until nothing new has come.
    while (!_released.empty())
        std::exchange(_released, {}).clear();
}

} // namespace platform
