/*
 * Lays the pause pop-up and the results over a running match. A touch on the pause picture pauses
 * the level and opens btnModes, and the label pressed there decides between resuming, conceding
 * and leaving. The win, draw and loss events all end in showResults, which fills the list from the
 * level's scores and raises hasShowResults. That flag blocks pausing and further results until the
 * next showing of the screen clears it.
 */
#include "torvane/screens/GameScreen.h"

#include "platform/display/InputEvents.h"
#include "platform/display/Quad.h"
#include "platform/ui/popup/PopUpManager.h"
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/data/TeamColor.h"
#include "torvane/ui/InterfaceImage.h"

#include <cmath>
#include <functional>
#include <utility>

namespace torvane {

using platform::PopUpManager;
using platform::TouchEvent;

namespace {

/// Seconds from "Continue!" to the fight, for the thumbs to find their places.
constexpr double RESUME_DELAY = 0.5;

constexpr double PAUSE_MARGIN = 20;
constexpr double RESULTS_MARGIN = 30;

/// With a light rim, since half of the teams' colours are as dark as the list.
std::shared_ptr<platform::Sprite> teamSquare(Team team) {
    constexpr double SIDE = 7;
    constexpr double RIM = 1;
    const auto square = std::make_shared<platform::Sprite>();
    // The white quad is 9 by 9 and the coloured one 7 by 7 at (1, 1), so one unit of white shows
    // on each side.
    square->addChild(std::make_shared<platform::Quad>(SIDE + 2 * RIM, SIDE + 2 * RIM, platform::WHITE));
    square->addChild(std::make_shared<platform::Quad>(SIDE, SIDE, TeamColor::getTeamColor(team)))
        ->setPosition({RIM, RIM});
    return square;
}

platform::ListItem resultRow(const ScoreData& hero) {
    const auto icon =
        std::make_shared<platform::LayoutGroup>(platform::Layout{.gap = 10, .align = platform::Align::Center});
    icon->addChild(hero.icon);
    icon->addChild(teamSquare(hero.team));
    // The score is rounded to the nearest whole number, with halves away from zero: 12.5 shows as
    // 13.
    return {.label = hero.labelName, .icon = icon, .accessory = std::to_string(std::lround(hero.score))};
}

} // namespace

void GameScreen::initialize() {
    imgPause->setTexture(interfaceTexture("UIIcons_ShowMenu"));
    // TOUCH comes in from the player here, while TRIGGERED goes out from the same picture in
    // exitGame.
    imgPause->addEventListener<TouchEvent>(TouchEvent::TOUCH, std::bind_front(&GameScreen::prevTriggerHandler, this))
        .detach();
    for (const std::string_view label : pauseLabels)
        btnModes->addButton(label).onTriggered([this, label] { dispatchModeLabel(label); });

    // The level's result names serve twice: as event types here, and as the header's title in
    // showResults.
    for (const auto& [result, handler] : {std::pair{NormalGameLevel::WIN_GAME, &GameScreen::showWinResultHandler},
                                          std::pair{NormalGameLevel::DRAW_GAME, &GameScreen::showDrawResultHandler},
                                          std::pair{NormalGameLevel::LOSE_GAME, &GameScreen::showLossResultHandler}})
        addEventListener(result, std::bind_front(handler, this)).detach();
    _btnDone->setIcon(interfaceTexture("UIIcons_Battle"));
    _btnDone->onTriggered([this] { dispatchModeLabel(NEXT_BATTLE); });
    _headerResult->setRightItem(_btnDone);
    _listResult->setSelectable(false);

    addChild(imgPause);
    addChild(_listResult);
    addChild(_headerResult);
}

void GameScreen::addedToStageHandler() {
    BaseGameScreen::addedToStageHandler();
    // The screen may have shown an earlier match's results, so each showing starts with the flag
    // down and the pause picture back.
    setResultsShown(false);
}

void GameScreen::draw() {
    btnModes->setSize(300, 40 * (btnModes->numChildren() + 1));
    imgPause->setPosition({width() - imgPause->width() - PAUSE_MARGIN, PAUSE_MARGIN});
    _btnDone->setWidth(175);
    _headerResult->setWidth(width());
    const double top = _headerResult->height();
    _listResult->setBounds({RESULTS_MARGIN, top, width() - 2 * RESULTS_MARGIN, height() - top});
}

void GameScreen::showWinResultHandler() {
    showResults(NormalGameLevel::WIN_GAME);
}

void GameScreen::showLossResultHandler() {
    showResults(NormalGameLevel::LOSE_GAME);
}

void GameScreen::showDrawResultHandler() {
    showResults(NormalGameLevel::DRAW_GAME);
}

void GameScreen::prevTriggerHandler(const TouchEvent& event) {
    const auto& level = NormalGameLevel::CURRENT_LEVEL;
    // Only the start of a touch counts, not its moves or its end. The isPaused test keeps a second
    // touch from adding the pop-up again while it is open.
    if (!level || level->isPaused() || hasShowResults || event.touch.phase != platform::TouchPhase::Began)
        return;
    level->pauseGame();
    PopUpManager::addPopUp(btnModes);
}

// Serves the pause pop-up and the results' button alike. NEXT_BATTLE matches neither test, so it
// falls through to exitGame.
void GameScreen::dispatchModeLabel(std::string_view label) {
    PopUpManager::removePopUp(*btnModes);
    NormalGameLevel* level = NormalGameLevel::CURRENT_LEVEL.get();
    if (label == CONTINUE) {
        // Without a level there is nothing to resume, and "Continue!" then only closes the pop-up.
        if (level)
            level->delayCall(RESUME_DELAY, [level] { level->startGame(); });
    } else if (label == SURRENDER && level && level->needCheckWin) {
        // Conceding takes the same route as losing, so the scores are shown before the player
        // leaves. When needCheckWin is false, surrendering goes straight to exitGame instead.
        dispatchEventWith(NormalGameLevel::LOSE_GAME);
    } else {
        exitGame();
    }
}

void GameScreen::showResults(std::string_view title) {
    // A match may know its result while it is still loading; it says so again once the fight runs.
    if (hasShowResults || !stage())
        return;
    TVNSSoundManager::singleTone().playSoundOnTrack(TRACK_BGM, SOUND_GAME_SCORE_BGM);
    _headerResult->setTitle(title);
    std::vector<platform::ListItem> rows;
    for (const ScoreData& hero : currentLevel().scores)
        rows.push_back(resultRow(hero));
    _listResult->setItems(rows);
    setResultsShown(true);
}

void GameScreen::setResultsShown(bool areShown) {
    hasShowResults = areShown;
    _headerResult->setVisible(areShown);
    _listResult->setVisible(areShown);
    imgPause->setVisible(!areShown);
}

void GameScreen::exitGame() {
    // The level is disposed of before the event goes out, so listeners find the match already torn
    // down. The picture is hidden while results are shown, but it still serves as the source of
    // the event.
    if (NormalGameLevel::CURRENT_LEVEL)
        currentLevel().dispose();
    imgPause->dispatchEventWith(platform::Event::TRIGGERED);
}

} // namespace torvane
