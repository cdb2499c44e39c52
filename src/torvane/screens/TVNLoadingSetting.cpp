/*
 * Builds a match in one call of loadGame: level, arena, heroes, then init and a first step, with
 * the bar told of 33, 75 and 100 on the way. The arena and the heroes are in the level before init
 * runs.
 */
#include "torvane/screens/TVNLoadingSetting.h"

#include "engine/game/timer/Timer.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/background/BaseBGPack.h"
#include "torvane/screens/BasicMatchScreen.h"

namespace torvane {

namespace {

// About 87 steps a second. At 15 frames a second, one frame spans nearly six of them.
constexpr double STEP_SECONDS = 0.0115;
/// Below so many frames a second, the match slows down.
constexpr int MIN_REFRESH_RATE = 15;

} // namespace

// Neither screen is owned, so both must outlive the loader. matchScreen can be set later, but
// loadGame needs it.
TVNLoadingSetting::TVNLoadingSetting(BasicMatchScreen* setUpScreen, GameScreen& gameScreen,
                                     std::shared_ptr<platform::ProgressBar> progressBar, double progressTweenTime,
                                     double progressCompleteDelay)
    : LoadingSetting(std::move(progressBar), progressTweenTime, progressCompleteDelay), matchScreen(setUpScreen),
      _gameScreen(gameScreen) {}

void TVNLoadingSetting::loadGame() {
    NormalGameLevel& level = NormalGameLevel::create(std::make_unique<engine::Timer>(STEP_SECONDS, MIN_REFRESH_RATE),
                                                     _gameScreen, needCheckWin);
    level.createBg(matchScreen->selectedArena().getPackFunc());
    createHeroes(level);
    updateProgressBar(33);

    level.init();
    updateProgressBar(75);

    // Nothing is drawn before the first step, and a quick device gets here before one is due.
    level.update();
    if (level.frameNo() == 0)
        level.step();
    updateProgressBar(100);
}

void TVNLoadingSetting::createHeroes(NormalGameLevel& level) const {
    // Cleared first, so that the list holds one index for each slot however many matches are
    // built.
    matchScreen->lastCharChoices.clear();
    for (const PlayerSlot& slot : matchScreen->slots()) {
        // Without a create function the slot gets no hero, but its index is still recorded below,
        // which keeps the indexes in line with the slots.
        if (const CreateHero create = slot.picker->selectedItem().getCreateFunc())
            (level.*create)({.team = slot.team,
                             .labelName = slot.label,
                             .position = slot.position,
                             .isComputer = slot.isComputer,
                             .withAI = withAI});
        matchScreen->lastCharChoices.push_back(slot.picker->selectedIndex());
    }
}

} // namespace torvane
