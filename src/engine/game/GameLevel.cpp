/*
 * Drives the match from the stage's frame event: `startGame` subscribes, each frame asks the timer
 * how many steps are due, and `pauseGame` unsubscribes.
 */
#include "engine/game/GameLevel.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"

namespace engine {

GameLevel::GameLevel(std::unique_ptr<ITimer> timer, ICycle& gameScreen)
    : _timer(std::move(timer)), _gameScreen(gameScreen) {}

void GameLevel::init() {
    _timer->init();
    _gameScreen.init();
    NodeCycle::init();
    _isPaused = true;
}

void GameLevel::update() {
    _timer->update();
    // The count is read once per frame: 3 due means three whole steps, and 0 leaves the match as
    // it was.
    for (int due = _timer->numFramesToUpdate(); due > 0; --due)
        step();
}

void GameLevel::dispose() {
    // Comes first, so that no frame reaches the timer, screen or packs once they are disposed.
    pauseGame();
    _timer->dispose();
    _gameScreen.dispose();
    NodeCycle::dispose();
}

void GameLevel::startGame() {
    platform::Stage& stage = platform::DisplayEngine::current().stage();
    _enterFrame = stage.addEventListener(platform::EnterFrameEvent::ENTER_FRAME, [this] { enterFrameHandler(); });
    _timer->resume();
    _isPaused = false;
}

void GameLevel::pauseGame() {
    _enterFrame.cancel();
    _isPaused = true;
}

void GameLevel::step() {
    // Counted before the packs are walked, so the first step sees frame 1.
    ++_frameNo;
    updateProperties();
    _gameScreen.update();
}

} // namespace engine
