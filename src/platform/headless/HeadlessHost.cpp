/*
 * Drives a runtime without a window, with time and input supplied by the caller. Time stands still
 * until advanceClock() moves the host's clock and the mixer's; runFrames() does that and then
 * emits frameDue, and runFor() and tap() are built on it. Touches, wheel turns and keys are
 * emitted on the runtime's signals at once. Rendering goes either to a canvas or to a blind
 * renderer, chosen once in the constructor.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/display/DisplayEngine.h"
#include "platform/headless/BlindRenderer.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlTypesetter.h"

namespace platform {
namespace {

/// In milliseconds: periods such as 1000 / 60 add up to a hair less than they should.
constexpr double CLOCK_TOLERANCE = 1e-4;

Point toPixels(Point position) {
    return DisplayEngine::exists() ? position * DisplayEngine::current().contentScaleFactor() : position;
}

} // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : _device(options.device), _typesetter(std::make_unique<SdlTypesetter>()),
      _storage(options.storage ? std::move(options.storage) : std::make_shared<MemoryStorage>()),
      _mixer(options.sounds ? std::make_unique<SdlMixer>() : nullptr), _runtime(*this, options.seed) {
    // The game is played in landscape however the device reports its screen.
    const auto [shortSide, longSide] = std::minmax(_device.screenWidth, _device.screenHeight);
    // A screen reported as 720 by 1280 gives a canvas 1280 wide and 720 high.
    if (options.draws)
        _canvas = std::make_unique<SdlCanvas>(longSide, shortSide);
    else
        _blindRenderer = std::make_unique<BlindRenderer>();
}

// Defined here because the header only declares SdlCanvas, and unique_ptr needs the whole type to
// destroy it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::advanceClock(double milliseconds) {
    _clock += milliseconds;
    _mixer.advance(milliseconds);
}

void HeadlessHost::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that the frame sees its new time, and the rate is read anew
        // for each frame. At a rate of 60 the step is about 16.67 ms.
        advanceClock(1000 / _runtime.frameRate());
        _runtime.frameDue.emit();
    }
}

void HeadlessHost::runFor(double seconds) {
    const double end = _clock + seconds * 1000;
    // Only whole frames are run: at a rate of 60, 0.11 seconds takes 7 frames, about 116.67 ms.
    // The tolerance prevents an extra frame when the sum falls just short of the end.
    while (_clock + CLOCK_TOLERANCE < end)
        runFrames();
}

void HeadlessHost::fingerDown(Point position, int id) {
    pushFinger(FingerAction::Down, position, id);
}

void HeadlessHost::fingerMove(Point position, int id) {
    pushFinger(FingerAction::Move, position, id);
}

void HeadlessHost::fingerUp(Point position, int id) {
    pushFinger(FingerAction::Up, position, id);
}

void HeadlessHost::tap(Point position, int id) {
    fingerDown(position, id);
    // This frame lets the game act on the press before the release arrives.
    runFrames();
    fingerUp(position, id);
    runFrames();
}

void HeadlessHost::pushFinger(FingerAction action, Point position, int id) {
    _runtime.fingerInput.emit({id, action, toPixels(position)});
}

void HeadlessHost::turnWheel(Point position, Point notches) {
    _runtime.wheelInput.emit({toPixels(position), notches});
}

void HeadlessHost::keyDown(int keyCode, bool withControl) {
    _runtime.keyInput.emit({keyCode, true, withControl});
}

void HeadlessHost::keyUp(int keyCode) {
    _runtime.keyInput.emit({keyCode, false});
}

void HeadlessHost::type(std::string_view text) {
    if (_textEntry.isBegun)
        _runtime.textInput.emit(text);
}

void HeadlessHost::tilt(double accelerationX) {
    _runtime.reportAcceleration({.x = accelerationX});
}

void HeadlessHost::setActive(bool isActive) {
    _runtime.setActive(isActive);
}

void HeadlessHost::loseGraphicsDevice() {
    if (_canvas)
        _canvas->loseDevice();
    _runtime.repaintDue.emit();
}

Bitmap HeadlessHost::screenshot() const {
    return canvas().pixels();
}

void HeadlessHost::saveScreenshot(const std::string& path) const {
    canvas().savePng(path);
}

std::int64_t HeadlessHost::milliseconds() const {
    // The cast drops the fraction, so 99.99999 would read as 99 without the tolerance.
    return static_cast<std::int64_t>(_clock + CLOCK_TOLERANCE);
}

bool HeadlessHost::openWebPage(const std::string& address) {
    if (_hasBrowser)
        _openedPages.push_back(address);
    return _hasBrowser;
}

IRenderer& HeadlessHost::renderer() {
    return _canvas ? _canvas->renderer() : *_blindRenderer;
}

SdlCanvas& HeadlessHost::canvas() const {
    if (!_canvas)
        throw Error("HeadlessHost", "It was told not to draw");
    return *_canvas;
}

} // namespace platform
