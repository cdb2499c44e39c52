#include "harness/bench/Trials.h"

#include "engine/desk/SBaseDesk.h"
#include "engine/game/timer/Timer.h"
#include "harness/bench/BareArena.h"
#include "harness/bench/Fight.h"
#include "platform/sdl/SdlHost.h"
#include "platform/ui/ScreenNavigator.h"
#include "support/AllocationCounter.h"
#include "torvane/Torvane.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"

#include <sys/resource.h>

#include <set>

namespace bench {

using platform::Error;
using torvane::currentLevel;

namespace {

/// A fight in which nobody dies is cut off after ten minutes.
constexpr int MAX_STEPS = 52'000;
constexpr int MAX_FRAMES = 3600;
constexpr int DRAWN_FRAMES = 100;
/// A first match is watched for at least so many frames before the slow motion is cast, and so many in it.
constexpr int FRAMES_AT_FULL_PACE = 120;
constexpr int FRAMES_IN_SLOW_MOTION = 30;

platform::HeadlessOptions seenAndHeard(const Run& run) {
    return {.device = {1280, 720, 320}, .seed = run.seed, .draws = true, .sounds = true};
}

/// Each pooled pack in play, with the number of its use. One that is not in an earlier set has been spawned since.
std::set<std::pair<const engine::PooledPack*, unsigned>> packsInPlay() {
    std::set<std::pair<const engine::PooledPack*, unsigned>> packs;
    for (const engine::ICycle* child : currentLevel().children())
        if (const auto* pack = dynamic_cast<const engine::PooledPack*>(child))
            packs.emplace(pack, pack->use());
    return packs;
}

/// With the calls on real time that fall due meanwhile.
void runStep() {
    platform::DisplayEngine::current().scheduler().advance(currentLevel().timer().frameDuration());
    currentLevel().step();
}

bool isInSlowMotion() {
    return currentLevel().timer().frameDuration() > engine::Timer::FRAME_DURATION;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

Figures measureStartUp(const Run& run) {
    const platform::ConsoleRedirect quiet([](std::string_view) {});
    platform::SdlHost host({.author = "Quillmoss", .name = "Torvane"});
    const torvane::Torvane game;
    host.pumpEvents();
    platform::runtime().frameDue.emit();
    const double time = millisecondsSince(run.launchTime);
    if (engine::SBaseDesk::CURRENT_NAVIGATOR().activeScreenName() != "MENU")
        throw Error("startup_ms", "The first frame is not the menu's");
    return {{"startup_ms", time}};
}

// The mean rather than the median step, so that the few dear ones, which scan or spawn, count too.
Figures measureSteps(const Run& run) {
    Fight fight({.seed = run.seed}, "None");
    platform::RecordingMixer& mixer = fight.game.host.mixer();
    int steps = 0;
    double time = 0;
    std::size_t mostAllocations = 0;
    for (; steps < MAX_STEPS && fight.areAllSixAlive(); ++steps) {
        const auto packsBefore = packsInPlay();
        mixer.forget();
        const support::AllocationCounter counter;
        time += millisecondsFor(runStep);
        const std::size_t allocations = counter.count();
        if (mixer.playbacks().empty() && std::ranges::includes(packsBefore, packsInPlay()))
            mostAllocations = std::max(mostAllocations, allocations);
    }
    return {{"step_us", time * 1000 / steps}, {"step_allocations", static_cast<double>(mostAllocations)}};
}

// The two take turns, so that whatever else the machine is doing weighs on both. A frame includes its steps.
Figures measureDrawing(const Run& run) {
    Fight fight(seenAndHeard(run), "Eternal", run.arena->shown);
    const BareArena arena;
    std::vector<double> frames;
    std::vector<double> bareFrames;
    while (frames.size() < DRAWN_FRAMES) {
        fight.healAll();
        frames.push_back(millisecondsFor([&] { fight.game.host.runFrames(); }));
        bareFrames.push_back(millisecondsFor([&] { arena.draw(); }));
    }
    const std::string key = '_' + std::string(run.arena->key);
    return {{"frame_ms" + key, median(frames)},
            {"bare_frame_ms" + key, median(bareFrames)},
            {"frame_ratio" + key, median(frames) / median(bareFrames)}};
}

Figures measureFirstMatch(const Run& run) {
    Fight fight(seenAndHeard(run), "Eternal");
    torvane::BaseCharacterPack& player = fight.player();
    std::vector<double> frames;
    const auto runFrame = [&] {
        if (frames.size() == MAX_FRAMES)
            throw Error("worst_frame_ratio", "The summons or the slow motion never came");
        fight.healAll();
        frames.push_back(millisecondsFor([&] { fight.game.host.runFrames(); }));
    };

    while (frames.size() < FRAMES_AT_FULL_PACE || !fight.hasMinions())
        runFrame();
    while (!isInSlowMotion()) {
        player.mp.setValue(torvane::ActorPack::FULL);
        player.kRecorder->keyDown(torvane::KEY_SKILL3);
        runFrame();
        player.kRecorder->keyUp(torvane::KEY_SKILL3);
    }
    for (int i = 0; i < FRAMES_IN_SLOW_MOTION; ++i)
        runFrame();
    return {{"match_build_ms", fight.buildTime()},
            {"worst_frame_ratio", most(frames) / median(frames)},
            {"peak_rss_mb", peakMegabytes()}};
}

} // namespace bench
