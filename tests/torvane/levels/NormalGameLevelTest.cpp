// The course of a match: its count-down, its result and its end.

#include "engine/desk/camera/CameraPack.h"
#include "platform/display/InputEvents.h"
#include "support/AllocationCounter.h"
#include "torvane/packs/Duel.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view WIN = "YOU WIN!";
constexpr std::string_view LOSE = "YOU LOSE.";
constexpr std::string_view DRAW = "DRAW GAME";
// Counted in steps, 87 to the second, because these tests step the match themselves instead of
// letting time pass.
constexpr int TWO_SECONDS = 174;

/// Heroes who stand still, one for each team listed, and a record of what the match tells its screen.
struct LineUp : Match {
    explicit LineUp(const std::vector<Team>& teams, bool hasHuman = true, bool needCheckWin = true)
        : Match({}, std::make_unique<JunglePack>(), needCheckWin) {
        for (const Team team : teams) {
            // Places the heroes 80 apart, at 300, 380, 460 and so on. With a human in the match it
            // is the one at index 0, which the tests rely on when they choose who dies.
            const double x = 300 + 80.0 * heroes.size();
            heroes.push_back(hasHuman && heroes.empty() ? &addHuman(FAITH.create, x, team)
                                                        : &addDummy(FAITH.create, x, team));
        }
        // The views point to constants, so they may be stored and compared at any time.
        for (const std::string_view result : {WIN, LOSE, DRAW})
            listeners.push_back(screen->addEventListener(result, [this, result] { results.push_back(result); }));
        listeners.push_back(screen->imgPause->addEventListener(platform::TouchEvent::TOUCH, [this] { ++pauses; }));
        // Comes last, when the heroes are in and the listeners attached, so nothing the level
        // reports from here on is missed.
        level().init();
    }

    std::vector<BaseCharacterPack*> heroes;
    std::vector<std::string_view> results;
    int pauses = 0;
    // Declared last and so destroyed first, before the results and the counter that the callbacks
    // write to.
    std::vector<platform::Handle> listeners;
};

// Counts tunes that were ever started, including those stopped since.
int tunesPlayed(Match& match) {
    return std::ranges::count_if(match.host.mixer().playbacks(),
                                 [](const auto& sound) { return sound.name.starts_with("SOUND_BGM"); });
}

void addBrawlers(Match& match) {
    // Six heroes, each on a team of its own: the shift gives 1, 2, 4, 8, 16 and 32.
    for (int i = 0; i < 6; ++i)
        match.addComputer(HEROES[i].create, 300 + 80 * i, 1 << i);
}

} // namespace

TEST(Result, FollowsFromWhoIsLeft) {
    struct Case {
        const char* what;
        std::vector<Team> teams;
        // Indices into the heroes, who all die before the first step, so the match sees their
        // deaths together.
        std::vector<int> dying;
        /// What two steps report.
        std::vector<std::string_view> results;
        // These two come last with defaults, so a row spells them out only where it differs.
        bool hasHuman = true;
        bool needCheckWin = true;
    };
    // Two steps separate a result told once from one repeated each step. In the ally's case heroes
    // 0, 2 and 3 die; hero 1 shares team 1 with the human, so the human wins although dead.
    const Case cases[]{
        {"both live", {1, 2}, {}, {}},
        {"the last hero dies: told once", {1, 2}, {1}, {WIN}},
        {"the last hero lives: told every step", {1, 2}, {0}, {LOSE, LOSE}},
        {"all die together", {1, 2}, {0, 1}, {LOSE}},
        {"an ally wins for the human", {1, 1, 2, 2}, {0, 2, 3}, {WIN}},
        {"one of two opponents is left", {1, 1, 2, 2}, {3}, {}},
        {"the human's team alone", {2, 2}, {}, {WIN, WIN}},
        {"the human has no hero", {1, 2}, {1}, {LOSE}, false},
        {"nobody came", {}, {}, {DRAW, DRAW}},
        {"practice", {1, 2}, {1}, {}, true, false},
    };
    for (const Case& c : cases) {
        LineUp match(c.teams, c.hasHuman, c.needCheckWin);
        for (const int hero : c.dying)
            match.heroes[hero]->dispose();
        match.step(2);
        EXPECT_EQ(match.results, c.results) << c.what;
    }
}

TEST(Result, AMinionDoesNotKeepItsSideInTheMatch) {
    LineUp match({1, 2});
    // The minion belongs to the second hero's side and outlives him, yet one step is enough to
    // report the win.
    match.level().createSkeletonSword(match.heroes[1]->here());
    match.heroes[1]->dispose();
    match.step();
    EXPECT_THAT(match.results, ElementsAre(WIN));
}

TEST(AutomaticPause, ComesOnceTwoSecondsAfterTheHumansDeathAndTheCameraMovesOn) {
    LineUp match({1, 2, 4, 8});
    // The death of a computer's hero brings no pause, however long the match goes on.
    match.heroes[3]->dispose();
    match.step(2 * TWO_SECONDS);
    EXPECT_EQ(match.pauses, 0);
    const double cameraX = match.screen->camera()->x();

    match.heroes[0]->dispose();
    // After 173 steps there is no pause, after 176 exactly one, and 348 steps later still one. Two
    // teams remain throughout, so no result gets in the way.
    match.step(TWO_SECONDS - 1);
    EXPECT_EQ(match.pauses, 0);
    match.step(3);
    EXPECT_EQ(match.pauses, 1);
    match.step(2 * TWO_SECONDS);
    EXPECT_EQ(match.pauses, 1);
    EXPECT_THAT(match.results, IsEmpty());
    // The human stood at 300 and the two still alive stand at 380 and 460, so the camera has to
    // move right.
    EXPECT_GT(match.screen->camera()->x(), cameraX);
}

TEST(AutomaticPause, DoesNotComeWithAResultOrAfterTheEnd) {
    {
        // With two teams the human's death decides the match at once, and the result takes the
        // place of the pause.
        LineUp match({1, 2});
        match.heroes[0]->dispose();
        match.step(2 * TWO_SECONDS);
        EXPECT_EQ(match.pauses, 0);
    }
    LineUp match({1, 2, 4});
    match.heroes[0]->dispose();
    // One step lets the match notice the death; it is then ended before the two seconds are up,
    // and three more seconds would bring out a pause still waiting.
    match.step();
    match.level().dispose();
    match.host.runFor(3);
    EXPECT_EQ(match.pauses, 0);
}

TEST(CountDown, BeginsOnTheStageStartsTheFightAtFourSecondsAndTheMusicAtFive) {
    LineUp match({1, 2});
    // Six seconds would cover the whole count-down, had it begun before the stage was shown.
    match.host.runFor(6);
    const int pictures = Torvane::InterfacePlane->numChildren();
    match.show();

    struct Moment {
        double after;
        int echoes;
        bool isPaused;
        int tunes;
    };
    // The times add up to 1.9, 2.2, 3.2, 3.9, 4.2, 4.9 and 5.2 seconds. The pairs close in on each
    // event: the first echo near 2, the third echo and the start of the fight near 4, the tune
    // near 5.
    for (const Moment& moment : {Moment{1.9, 0, true, 0},
                                 {0.3, 1, true, 0},
                                 {1, 2, true, 0},
                                 {0.7, 2, true, 0},
                                 {0.3, 3, false, 0},
                                 {0.7, 3, false, 0},
                                 {0.3, 3, false, 1}}) {
        match.host.runFor(moment.after);
        EXPECT_EQ(match.host.mixer().countOf("ECHO1"), moment.echoes);
        EXPECT_EQ(match.level().isPaused(), moment.isPaused);
        EXPECT_EQ(tunesPlayed(match), moment.tunes);
    }
    const auto& tune = match.host.mixer().playbacks().back();
    EXPECT_EQ(std::tie(tune.startTime, tune.times), std::tuple(0.0, 9999)) << "from the top, and again and again";
    // The pictures of the count-down have gone, which leaves as many as before it.
    EXPECT_EQ(Torvane::InterfacePlane->numChildren(), pictures);
}

TEST(EndOfMatch, LeavesNoCountDownOrMusicBehind) {
    // Ends the match at the start, before the first echo, between two echoes, in the fight before
    // the music, and with the music playing.
    for (const double seconds : {0.0, 0.5, 2.5, 4.5, 5.5}) {
        LineUp match({1, 2});
        match.show();
        match.host.runFor(seconds);
        match.level().dispose();
        const auto& sounds = match.host.mixer().playbacks();
        const std::size_t played = sounds.size();
        // The tune alone is cut off; echoes already started are left to ring out.
        for (const auto& sound : sounds)
            EXPECT_EQ(sound.isStopped, sound.name.starts_with("SOUND_BGM")) << sound.name;
        // Longer than the whole count-down, so a sound still waiting at any of those moments would
        // raise the number played.
        match.host.runFor(6);
        EXPECT_EQ(sounds.size(), played) << seconds;
        EXPECT_EQ(Torvane::InterfacePlane->numChildren(), 0) << seconds;
    }
}

TEST(EndOfMatch, ComesWithTheNextMatchAndDropsItsDelayedCalls) {
    LineUp match({1, 2});
    // Taken before the next match is created, because CURRENT_LEVEL and match.level() then lead to
    // the new one.
    const auto first = NormalGameLevel::CURRENT_LEVEL;
    bool hasResumed = false;
    first->delayCall(0.5, [&] { hasResumed = true; });
    NormalGameLevel::create(std::make_unique<engine::Timer>(Match::STEP), *match.screen, true);
    // Twice the delay of the call, which would have come through if it had outlived its match.
    match.host.runFor(1);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(match.level().isDisposed());
    EXPECT_FALSE(hasResumed);
}

TEST(Brawl, RepeatsStepForStepFromItsSeed) {
    const auto record = [](std::uint64_t seed) {
        // These turns are shared by all matches, so without the restart the second recording would
        // begin where the first left off.
        BaseCharacterPack::restartScanTurns();
        Match match({.seed = seed});
        addBrawlers(match);
        match.start();
        std::vector<double> trace;
        for (int i = 0; i < 1500; ++i) {
            match.step();
            // Records the place of every actor and, after them, all scores. The numbers are
            // compared exactly, so the smallest drift in any of the 1500 steps shows.
            for (engine::ICycle* child : match.level().children())
                if (const auto* pack = dynamic_cast<ActorPack*>(child))
                    trace.insert(trace.end(), {pack->pivot.x(), pack->pivot.y()});
            for (const ScoreData& hero : match.level().scores)
                trace.push_back(hero.score);
        }
        return trace;
    };
    const std::vector<double> first = record(7);
    EXPECT_TRUE(first == record(7));
    // Another seed must give another course, or the equality above would prove nothing about the
    // seed.
    EXPECT_FALSE(first == record(8));
}

// A sound starts something that outlives the step, and so counts as spawning.
TEST(Brawl, AStepThatSpawnsNothingAllocatesNothing) {
    BaseCharacterPack::restartScanTurns();
    Match match;
    addBrawlers(match);
    match.start();
    // A run-in, so that pools and buffers have had time to grow before the counting starts.
    match.step(500);

    const auto happenings = [&match] {
        // Two equal snapshots mean that no pack came or went and no sound began. Building one
        // allocates memory itself, so it has to stay outside the stretch that is counted.
        std::vector<const void*> packs(match.level().children().begin(), match.level().children().end());
        return std::tuple(packs, match.host.mixer().playbacks().size());
    };
    int quietSteps = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto before = happenings();
        // Moved on before the counter exists, so what the scheduler allocates is not charged to
        // the step.
        match.display.scheduler().advance(Match::STEP);
        const support::AllocationCounter counter;
        match.level().step();
        // Read at once, before the next snapshot adds allocations of its own.
        const std::size_t allocations = counter.count();
        if (happenings() == before) {
            ++quietSteps;
            EXPECT_EQ(allocations, 0u) << "step " << i;
        }
    }
    // More than half of the steps must be quiet, or the check above would hardly have been put to
    // the test.
    EXPECT_GT(quietSteps, 500);
}

} // namespace torvane
