#pragma once

#include "engine/game/timer/Timer.h"
#include "platform/display/DisplayEngine.h"
#include "platform/headless/HeadlessHost.h"
#include "torvane/Torvane.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/background/JunglePack.h"
#include "torvane/screens/GameScreen.h"
#include "torvane/screens/data/HeroEntry.h"
#include "torvane/setting/Setting.h"

#include <functional>

namespace torvane {

/// A real match with the real atlases, on a windowless phone with a stage of 640 by 360, stepped by hand. Add heroes,
/// then start it.
class Match {
public:
    static constexpr double STEP = 0.0115;
    /// The height of a fighter's pivot when it stands on the floor.
    static constexpr double FLOOR = 637;

    explicit Match(platform::HeadlessOptions options = {},
                   std::unique_ptr<BaseBGPack> arena = std::make_unique<JunglePack>(), bool needCheckWin = true)
        : host(std::move(options)) {
        display.stage().setStageSize(640, 360);
        display.start();
        Torvane::UI_TEXTURES = platform::TextureAtlas::fromAsset("UI", 1.5);
        screen = std::make_shared<GameScreen>("GAME");
        for (const auto& plane :
             {Torvane::BGPlane, Torvane::FGPlane, Torvane::MainGamePlane, Torvane::BarPlane, Torvane::InterfacePlane})
            screen->addPlane(plane);
        NormalGameLevel::create(std::make_unique<engine::Timer>(STEP), *screen, needCheckWin)
            .createBg(std::move(arena));
    }

    ~Match() {
        if (NormalGameLevel::CURRENT_LEVEL)
            level().dispose();
        Torvane::UI_TEXTURES.reset();
    }

    static NormalGameLevel& level() { return currentLevel(); }

    BaseCharacterPack& add(CreateHero create, const HeroSlot& slot) { return (level().*create)(slot); }

    BaseCharacterPack& addHuman(CreateHero create, double x, Team team = 1) {
        return add(create, {.team = team, .position = {x, FLOOR}});
    }

    /// Stands still unless the test presses its keys.
    BaseCharacterPack& addDummy(CreateHero create, double x, Team team = 2) {
        return add(create, {.team = team, .position = {x, FLOOR}, .isComputer = true, .withAI = false});
    }

    BaseCharacterPack& addComputer(CreateHero create, double x, Team team = 2) {
        return add(create, {.team = team, .position = {x, FLOOR}, .isComputer = true});
    }

    /// Initialises the match and lets everyone find the floor.
    void start() {
        level().init();
        step(3);
    }

    /// Puts the game screen on the stage, where it is drawn and touched, and where the count-down begins.
    void show() { display.stage().addChild(screen); }

    /// Fixed steps, with the real time that they would take passing for delayed calls and double taps.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            const double seconds = level().timer().frameDuration();
            host.advanceClock(seconds * 1000);
            display.scheduler().advance(seconds);
            if (beforeEachStep)
                beforeEachStep();
            level().step();
        }
    }

    /// Down for one step.
    void press(BaseCharacterPack& fighter, engine::Key key) {
        fighter.kRecorder->keyDown(key);
        step();
        fighter.kRecorder->keyUp(key);
    }

    /// Called just before each step begins, once the calls that fall due before it have been made.
    std::function<void()> beforeEachStep;
    platform::HeadlessHost host;
    Setting setting{platform::runtime()};
    platform::DisplayEngine display{1280, 720};
    std::shared_ptr<GameScreen> screen;
};

} // namespace torvane
