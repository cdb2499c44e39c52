/*
 * Runs a match from its creation to its disposal. The first frame in which the game screen is on
 * the stage starts the countdown and schedules the fight and the music. In every step
 * updateProperties refreshes the quad tree, finds the camera a fighter if it has none, and looks
 * for a result, which goes out as an event on the game screen. Disposal first drops what could
 * still call into the match, then the shared atlas and pools, and gives up CURRENT_LEVEL last.
 */
#include "torvane/levels/NormalGameLevel.h"

#include "engine/assets/GameTextureAtlas.h"
#include "engine/desk/camera/CameraPack.h"
#include "engine/utils/pool/RecycleUtil.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/InputEvents.h"
#include "platform/runtime/Runtime.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/screens/GameScreen.h"

namespace torvane {

using engine::GameTextureAtlas;
using platform::DisplayEngine;

namespace {

// Seconds after the game screen's first frame.
constexpr double FIGHT_STARTS = 4;
constexpr double MUSIC_STARTS = 5;

/// Seconds from the death of the human's hero to the offer to surrender.
constexpr double MOURNING = 2;
constexpr double CAMERA_SPEED = 50;

} // namespace

NormalGameLevel& currentLevel() {
    if (!NormalGameLevel::CURRENT_LEVEL)
        throw platform::Error("CURRENT_LEVEL");
    return *NormalGameLevel::CURRENT_LEVEL;
}

NormalGameLevel& NormalGameLevel::create(std::unique_ptr<engine::ITimer> timer, GameScreen& gameScreen,
                                         bool needCheckWin) {
    // Must come before the reset: dispose moves the old match out of CURRENT_LEVEL to be released
    // after the frame, and afterwards it would take the new one.
    if (CURRENT_LEVEL)
        CURRENT_LEVEL->dispose();
    CURRENT_LEVEL.reset(new NormalGameLevel(std::move(timer), gameScreen, needCheckWin));
    return *CURRENT_LEVEL;
}

NormalGameLevel::NormalGameLevel(std::unique_ptr<engine::ITimer> timer, GameScreen& gameScreen, bool checksWin)
    : GameLevel(std::move(timer), gameScreen), needCheckWin(checksWin), _screen(gameScreen) {
    _firstFrame = DisplayEngine::current().stage().addEventListener(platform::EnterFrameEvent::ENTER_FRAME, [this] {
        if (_screen.stage())
            displayScreen();
    });
}

// The pools open last: whatever the fighters put into them meanwhile is built new.
void NormalGameLevel::init() {
    GameTextureAtlas& rManager = GameTextureAtlas::CURRENT_RECT_MANAGER();
    rManager.init();
    rManager.addTextureAtlas(CHARACTER_ATLAS, platform::TextureAtlas::fromFiles(CharactersPNG, CharactersXML));
    _screen.setCamera(std::make_unique<engine::CameraPack>("Camera", CAMERA_SPEED, CAMERA_SPEED));
    GameLevel::init();
    engine::RecycleUtil::init();
}

void NormalGameLevel::dispose() {
    // A second call must stop here, or it would empty the shared atlas and pools and take
    // CURRENT_LEVEL, which may belong to a newer match by then.
    if (isDisposed())
        return;
    // The listener and the delayed calls hold a bare this, so they go before the match does.
    _firstFrame.cancel();
    _delayedCalls.clear();
    _countDown.cancel();
    if (_controls)
        _controls->disconnect();
    GameLevel::dispose();
    GameTextureAtlas::CURRENT_RECT_MANAGER().dispose();
    engine::RecycleUtil::dispose();
    soundManager.stopAllTrack();
    // CURRENT_LEVEL is null at once, but code of this match that is still running finishes on a
    // live object.
    DisplayEngine::current().releaseAfterFrame(std::exchange(CURRENT_LEVEL, nullptr));
}

void NormalGameLevel::delayCall(double seconds, std::function<void()> call) {
    std::erase_if(_delayedCalls, [](const platform::Handle& pending) { return !pending.isActive(); });
    _delayedCalls.push_back(DisplayEngine::current().scheduler().delayCall(seconds, std::move(call)));
}

void NormalGameLevel::displayScreen() {
    _firstFrame.cancel();
    _countDown.start();
    delayCall(FIGHT_STARTS, [this] { startGame(); });
    delayCall(MUSIC_STARTS, [this] {
        if (!_screen.hasShowResults)
            playBGM();
    });
}

void NormalGameLevel::playBGM() {
    constexpr std::array PIECES{SOUND_BGM1, SOUND_BGM2, SOUND_BGM3, SOUND_BGM4};
    const std::string_view piece = PIECES[platform::runtime().random().below(PIECES.size())];
    soundManager.playSoundOnTrack(TRACK_BGM, piece, 0, 9999);
}

void NormalGameLevel::updateProperties() {
    // Raised once per step, ahead of the base class: fighters compare it with their id to find
    // their turn to scan.
    ++BaseCharacterPack::UPDATED_COUNT;
    GameLevel::updateProperties();
    quadTree.update();
    if (!_screen.camera()->hasFocus())
        focusCamera();
    if (needCheckWin)
        checkWinOrLoss();
}

void NormalGameLevel::focusCamera() {
    for (engine::ICycle* child : children()) {
        if (const auto* fighter = dynamic_cast<BaseCharacterPack*>(child); fighter && !fighter->isDisposed()) {
            _screen.camera()->setFocus(fighter->pivot);
            return;
        }
    }
}

// The walk stops at the first hero of a second living team. One that reaches the last hero has found a result, and
// finds it again in every step for as long as that hero lives. When nobody is left, the human has lost.
void NormalGameLevel::checkWinOrLoss() {
    // Dead heroes leave nulls, so the list is empty only if no hero was ever made.
    if (_charList.empty()) {
        _screen.dispatchEventWith(DRAW_GAME);
        return;
    }
    // Read before the walk, which may null this slot. Take two heroes of teams 1 and 2: when the
    // second dies, the walk clears its slot, ends with team 1 and reports the result; in the next
    // step the slot is null and nothing more is sent.
    const bool hadLastHero = _charList.back() != nullptr;
    std::optional<Team> firstTeam;
    for (BaseCharacterPack*& hero : _charList) {
        if (!hero)
            continue;
        if (hero->isDisposed()) {
            // Compared before the slot is nulled. The human's hero is in the first slot because it
            // is made first.
            _isPlayerJustDie |= hero == _charList.front();
            hero = nullptr;
        } else if (!firstTeam) {
            firstTeam = hero->scoreData->team;
        } else if (hero->scoreData->team != firstTeam) {
            // Reached only while two teams live, so no offer to surrender follows a finished
            // match. The exchange makes it a single offer for one death.
            if (std::exchange(_isPlayerJustDie, false))
                delayCall(MOURNING, [this] { touchPause(); });
            return;
        }
    }
    if (hadLastHero)
        _screen.dispatchEventWith(playerTeam == firstTeam ? WIN_GAME : LOSE_GAME);
}

void NormalGameLevel::touchPause() {
    _screen.imgPause->dispatchEvent(platform::TouchEvent({.phase = platform::TouchPhase::Began}));
}

} // namespace torvane
