/*
 * Plays whole matches through the simulated game and checks what a player would see, hear and
 * score. GameDriver turns the clock by hand, moves fingers and taps texts or pictures; the tests
 * then read the screen, the recording mixer and the level's own state. Level and fighters are
 * reached through globals, so they may be used only between loading a match and leaving it. A
 * match passes from set-up through loading and count-down to the fight, and tests that care about
 * an early stage call setUp and load rather than startMatch.
 */
#include "harness/GameDriver.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/ui/ScreenNavigator.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/background/BaseBGPack.h"

#include <gmock/gmock.h>

#include <set>

namespace harness {
namespace {

using platform::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using torvane::BaseCharacterPack;
using torvane::currentLevel;

constexpr char RESULTS_MUSIC[] = "SOUND_GAME_SCORE_BGM";

// The index counts the fighters present, not the slots of the set-up: a slot set to "None" puts
// nobody in the list, so those after it move up by one. An index past the end makes at() throw,
// which fails the test.
BaseCharacterPack& fighter(int index) {
    return *GameDriver::fighters().at(index);
}

std::vector<std::string> fighterNames() {
    std::vector<std::string> names;
    for (const BaseCharacterPack* each : GameDriver::fighters())
        names.push_back(each->name());
    return names;
}

// The point is worked out once, at the call, so the picture must already be on the screen;
// findPicture throws when it is not.
Point middleOf(std::string_view picture) {
    return boundsOnStage(findPicture(picture)).center();
}

class Matches : public testing::Test {
protected:
    /// With the heroes on their feet.
    void start(const MatchPlan& plan) {
        game.startMatch(plan);
        // Tests read a hero's height or state straight after this and take it as that of a hero at
        // rest.
        game.host.runFor(1);
    }

    // Stops as soon as the results appear and gives false once the simulated seconds run out, so
    // it serves equally to show that no results come.
    bool awaitResults(double seconds = 3) {
        return game.runUntil([this] { return game.areResultsShown(); }, seconds);
    }

    // The host's clock runs on while the game is inactive, so a test can tell time that passed
    // outside from time that the game counted.
    void spendInBackground(double seconds) {
        game.host.setActive(false);
        game.host.runFor(seconds);
        game.host.setActive(true);
    }

    // Must stay declared before the mixer, whose reference is taken from this member while the
    // fixture is built.
    GameDriver game;
    platform::RecordingMixer& mixer = game.host.mixer();
};

TEST_F(Matches, EveryKindPutsItsTeamsInTheArenaAndReturnsToItsOwnSetUp) {
    // Heroes on one side share a team number, and each side has a single bit of its own: 1, 2, 4
    // and so on. The trailing space is part of the name: "Lonely Heroes" has four heroes, "Lonely
    // Heroes " has six.
    const std::pair<std::string_view, std::vector<torvane::Team>> KINDS[] = {
        {"Practice", {1, 2}},
        {"One on One", {1, 2}},
        {"Lonely Heroes", {1, 2, 4, 8}},
        {"Team Battle 2-2", {1, 1, 2, 2}},
        {"Lonely Heroes ", {1, 2, 4, 8, 16, 32}},
        {"Team Battle 2-2-2", {1, 1, 2, 2, 4, 4}},
        {"Team Battle 3-3", {1, 1, 1, 2, 2, 2}},
    };
    for (const auto& [kind, teams] : KINDS) {
        SCOPED_TRACE(kind);
        game.openSetUp(kind);
        // Read before loading, since the set-up screen is gone afterwards; the names listed here
        // are compared below with the labels that the fighters bear.
        const std::vector<std::string> listed = visibleTexts();
        game.load();

        ASSERT_EQ(GameDriver::fighters().size(), teams.size());
        EXPECT_EQ(fighter(0).name(), "Sin");
        EXPECT_EQ(currentLevel().needCheckWin, kind != "Practice");
        std::set<std::string> players;
        for (int slot = 0; const torvane::Team team : teams) {
            const BaseCharacterPack& hero = fighter(slot++);
            EXPECT_EQ(hero.scoreData->team, team);
            // The slot has already been moved on, so it counts from one here. Two heroes stand
            // near 341.3 and 682.7, the thirds of a width of 1024.
            EXPECT_NEAR(hero.pivot.x(), 1024.0 * slot / (teams.size() + 1), 5);
            // The first hero is the player's and has no tree; the others have one, except in
            // practice, where the opponent has none either.
            EXPECT_EQ(hero.bTree != nullptr, slot > 1 && kind != "Practice");
            players.insert(hero.scoreData->labelName);
        }
        // Equal labels would fall together in the set, so its size shows that all of them differ.
        EXPECT_EQ(players.size(), teams.size());
        EXPECT_THAT(listed, IsSupersetOf(players));

        game.leaveMatch();
        EXPECT_EQ(game.screenName(), kind);
        EXPECT_FALSE(torvane::NormalGameLevel::CURRENT_LEVEL);
    }
}

TEST_F(Matches, ChoicesAreKeptByFightingNotByWaitingAndOnlyOnTheirOwnScreen) {
    game.startMatch({"Lonely Heroes ", {"Eternal", "Core", "None", "Faith", "Grave", "Lord"}, "Planet KA-52U"});
    game.leaveMatch();
    // These two choices are followed by "Wait" instead of a fight, and they fare differently. The
    // hero is dropped, so the first slot is "Eternal" again and not "Lord"; the arena tab stays
    // open and is the one fought in, in place of "Planet KA-52U".
    game.chooseHero(0, "Lord");
    game.chooseArena("Dimension-T");
    game.tapText("Wait");

    game.startMatch({"Lonely Heroes"});
    EXPECT_EQ(fighter(0).name(), "Sin");
    game.leaveMatch();

    game.openSetUp("Lonely Heroes ");
    EXPECT_TRUE(isTextVisible("Dimension-T")) << "the tab that was left open";
    game.load();
    // Six slots give five names, because "None" brings no fighter.
    EXPECT_THAT(fighterNames(), ElementsAre("Eternal", "Core", "Faith", "Grave", "Lord"));
    EXPECT_EQ(currentLevel().currentBG->name(), "DimensionT");
}

TEST(RandomChoices, AreDrawnAnewFromAllThatTheEditionOffers) {
    using Names = std::set<std::string>;
    const std::tuple<bool, Names, Names> EDITIONS[] = {
        {true, {"Sin", "Lord", "Grave", "Faith", "Core", "Eternal"}, {"Jungle", "DimensionT", "Space"}},
        {false, {"Sin", "Lord", "Faith", "Core"}, {"Jungle"}},
    };
    for (const auto& [isPaid, allHeroes, allArenas] : EDITIONS) {
        GameDriver game({.isPaid = isPaid});
        // Set up once, outside the loop: leaving a match returns to this set-up, so the next load
        // starts from the same "Random" choice. A draw made once and then kept would fail the
        // comparison of heroes below.
        game.setUp({"Lonely Heroes", {"Random"}});
        Names heroes;
        Names arenas;
        for (int match = 0; match < 12; ++match) {
            game.load();
            const std::vector<std::string> names = fighterNames();
            ASSERT_EQ(names.size(), 4U);
            heroes.insert(names.begin(), names.end());
            arenas.insert(currentLevel().currentBG->name());
            game.leaveMatch();
        }
        // Equality works both ways: it fails if an offered hero is never drawn, and also if one
        // turns up that the edition does not offer.
        EXPECT_EQ(heroes, allHeroes);
        EXPECT_EQ(arenas, allArenas);
    }
}

TEST_F(Matches, LoadingTakesItsTimeAndLeavesTheArenaReadyForTheCountDown) {
    game.openSetUp("One on One");
    game.tapText("Fight!");
    EXPECT_THAT(visibleTexts(), ElementsAre(testing::StartsWith("Tips:\n\n")));
    // It counts from the end of the change of screen.
    game.host.runFor(platform::ScreenNavigator::TRANSITION_SECONDS + 7.4);
    EXPECT_EQ(game.screenName(), "LOADING");
    // The two waits enclose the moment of change: still loading 7.4 seconds after the transition,
    // in the game by 7.7.
    game.host.runFor(0.3);
    EXPECT_EQ(game.screenName(), "GAME");
    // The hand-turned clock stood still while the match was built, so no step was due.
    EXPECT_EQ(currentLevel().frameNo(), 1U);
}

TEST_F(Matches, OnlyTheInstinctiveLayoutGetsItsTwoTips) {
    for (const auto& [layout, count] : {std::pair{"Instinctive", 8U}, {"Traditional", 6U}}) {
        game.chooseLayout(layout);
        game.openSetUp("Practice");
        std::set<std::string> tips;
        // Each load shows one tip and the set drops repeats, so its size is the number of
        // different tips met. Fifty loads give the rarer ones the chance to come up.
        for (int match = 0; match < 50; ++match) {
            game.tapText("Fight!");
            tips.insert(visibleTexts().at(0));
            game.host.runFor(8);
            game.leaveMatch();
        }
        EXPECT_EQ(tips.size(), count) << layout;
    }
}

TEST_F(Matches, AWinIsScoredAndTheNextMatchStartsClean) {
    start({"One on One", {"Lord", "Faith"}, "Mystic Jungle"});
    BaseCharacterPack& human = fighter(0);
    BaseCharacterPack& computer = fighter(1);
    // The odds are rigged, but the blow is struck by a finger.
    computer.hp_regen = 0;
    // With no regeneration it stays at 1, so a single blow that lands is enough.
    computer.hp.setValue(1);
    // The limit ends the loop if no blow ever decides the match; the check for "YOU WIN!" then
    // fails instead of the test hanging.
    for (int taps = 0; taps < 1000 && !game.areResultsShown(); ++taps) {
        // Refilled before each tap, so that the computer's blows cannot decide the match first.
        human.hp.setValue(100);
        // Both fighters move, so the side is chosen afresh each time: a computer at 300 and a
        // human at 500 call for the left button.
        game.tapPicture(computer.pivot.x() < human.pivot.x() ? "UIIcons_LeftAttack_Up" : "UIIcons_RightAttack_Up");
    }
    game.host.runFor(0.5);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"YOU WIN!", "Your Name", "1"}));
    EXPECT_TRUE(mixer.isPlaying(RESULTS_MUSIC));

    game.tapText("Next Battle");
    EXPECT_EQ(game.screenName(), "One on One");
    EXPECT_FALSE(mixer.isPlaying(RESULTS_MUSIC));
    // No heroes are named, so the choices of the match just fought must stand.
    start({"One on One"});
    EXPECT_THAT(visibleTexts(), testing::IsEmpty());
    EXPECT_THAT(fighterNames(), ElementsAre("Lord", "Faith"));
}

TEST_F(Matches, APlayerWhoDoesNothingLosesAndIsToldOnce) {
    start({"One on One", {"Faith", "Lord"}, "Mystic Jungle"});
    // The limit is generous because the computer has to find and beat the idle player by itself;
    // the wait ends when it has.
    ASSERT_TRUE(awaitResults(300));
    game.host.runFor(3);
    EXPECT_THAT(visibleTexts(), Contains("Your Name").Times(1));
    EXPECT_TRUE(isTextVisible("YOU LOSE."));
    EXPECT_EQ(mixer.countOf(RESULTS_MUSIC), 1);
    const auto tune = std::ranges::find(mixer.playbacks(), RESULTS_MUSIC, &platform::RecordingMixer::Playback::name);
    ASSERT_NE(tune, mixer.playbacks().end());
    EXPECT_EQ(std::tie(tune->startTime, tune->times), std::tuple(0.0, 1)) << "once, from the top";
    for (const std::string_view fightMusic : {"SOUND_BGM1", "SOUND_BGM2", "SOUND_BGM3", "SOUND_BGM4"})
        EXPECT_FALSE(mixer.isPlaying(fightMusic)) << "it takes the place of " << fightMusic;
}

TEST_F(Matches, AResultKnownWhileLoadingWaitsForTheFight) {
    // An empty slot settles the outcome before the fight begins: with nobody there it is a draw,
    // with one hero left that side wins.
    const std::pair<MatchPlan, std::string_view> CASES[] = {
        {{"One on One", {"None", "None"}}, "DRAW GAME"},
        {{"One on One", {"Sin", "None"}}, "YOU WIN!"},
        {{"One on One", {"None", "Sin"}}, "YOU LOSE."},
    };
    for (const auto& [plan, result] : CASES) {
        // The mixer lasts for the whole test. Without this, the second case would still count the
        // results music of the first.
        mixer.forget();
        game.setUp(plan);
        game.load();
        EXPECT_EQ(mixer.countOf(RESULTS_MUSIC), 0);
        EXPECT_FALSE(game.areResultsShown());
        // Longer than the default, because the count-down still lies ahead.
        ASSERT_TRUE(awaitResults(4.5));
        EXPECT_TRUE(isTextVisible(result));
        game.host.runFor(2);
        EXPECT_EQ(mixer.countOf(RESULTS_MUSIC), 1);
        EXPECT_EQ(mixer.playbacks().back().name, RESULTS_MUSIC) << "the fight's music must not follow it";
        game.tapText("Next Battle");
    }
}

TEST_F(Matches, ASurrenderIsALossWithRoundedScores) {
    start({"Team Battle 2-2"});
    game.pause();
    const std::array scores{12.5, 0.0, 7.49, 130.0};
    // Written while the level is paused, so that no fighting adds to them before the surrender.
    for (std::size_t hero = 0; hero < scores.size(); ++hero)
        currentLevel().scores[hero].score = scores[hero];
    game.tapText("Surrender...");
    EXPECT_TRUE(isTextVisible("YOU LOSE."));
    EXPECT_TRUE(currentLevel().isPaused());

    std::vector<std::string> numbers = visibleTexts();
    // Leaves the scores alone by dropping names and headings, which do not begin with a digit.
    std::erase_if(numbers, [](const std::string& text) { return !std::isdigit(text.front()); });
    // Halves go up: 12.5 becomes 13, where rounding to the even neighbour would give 12, and 7.49
    // becomes 7.
    EXPECT_THAT(numbers, ElementsAre("13", "0", "7", "130"));
}

TEST_F(Matches, PracticeEndsWithoutResults) {
    start({"Practice"});
    fighter(1).hp.setValue(0);
    // The opponent's death would decide any other two-hero match, so here the wait has to run out.
    EXPECT_FALSE(awaitResults());
    game.pause();
    game.tapText("Surrender...");
    EXPECT_EQ(game.screenName(), "Practice");
    EXPECT_EQ(mixer.countOf(RESULTS_MUSIC), 0);
}

TEST_F(Matches, OnlyATouchThatBeginsOnThePausePictureOfARunningMatchPauses) {
    game.openSetUp("Practice");
    game.load();
    const Point pause = middleOf("UIIcons_ShowMenu");
    game.host.tap(pause);
    EXPECT_FALSE(game.isPauseShown()) << "in the count-down";
    game.awaitFight();
    // The finger ends on the picture but came down elsewhere, which must not count.
    game.drag({320, 30}, pause);
    EXPECT_FALSE(game.isPauseShown());

    game.host.fingerDown(pause);
    // Checked before the finger lifts: the touch itself pauses, not its release.
    EXPECT_TRUE(currentLevel().isPaused());
    game.host.fingerUp(pause);
    game.host.runFrames();
    game.tapText("Continue!");
    // Play resumes with a delay after "Continue!": the level is still paused 0.35 seconds after
    // this tap and runs by 0.5. A tap in that gap must not bring the pop-up back.
    game.host.tap(pause);
    game.host.runFor(0.35);
    EXPECT_FALSE(game.isPauseShown());
    EXPECT_TRUE(currentLevel().isPaused());
    game.host.runFor(0.15);
    EXPECT_FALSE(currentLevel().isPaused());
}

/// Every quad of this colour on the whole stage, pop-ups and what lies behind them alike, with its bounds and alpha.
std::vector<std::pair<platform::Rectangle, double>> quadsOf(platform::Color color, const platform::DisplayObject& in) {
    std::vector<std::pair<platform::Rectangle, double>> found;
    // A hidden container hides all that is in it, so its children are not searched.
    if (!in.isVisible())
        return found;
    if (const auto* quad = dynamic_cast<const platform::Quad*>(&in); quad && quad->color() == color)
        found.emplace_back(boundsOnStage(*quad), quad->alpha());
    if (const auto* container = dynamic_cast<const platform::Container*>(&in))
        for (const auto& child : container->children())
            std::ranges::copy(quadsOf(color, *child), std::back_inserter(found));
    return found;
}

TEST_F(Matches, ThePausePopUpDimsTheWholeMatchBehindIt) {
    start({"One on One"});
    constexpr platform::Color DIMMER = 0x1A1A1A;
    const platform::DisplayObject& stage = platform::DisplayEngine::current().stage();
    // Shows that nothing else visible has this colour, so a match found later can only be the
    // dimmer.
    EXPECT_THAT(quadsOf(DIMMER, stage), testing::IsEmpty());
    game.pause();
    const platform::Size size = game.stageSize();
    // Exactly one quad is allowed. Two laid over each other would let through 0.5 × 0.5, a quarter
    // of the picture instead of half.
    EXPECT_THAT(quadsOf(DIMMER, stage),
                ElementsAre(std::pair(platform::Rectangle{0, 0, size.width, size.height}, 0.5)));
    game.tapText("Continue!");
    EXPECT_THAT(quadsOf(DIMMER, stage), testing::IsEmpty());
}

TEST_F(Matches, ThePlayersDeathOffersASurrenderUnlessTheResultsCameFirst) {
    for (const bool isDecidedMeanwhile : {false, true}) {
        // Three heroes, each on its own side. The player's death leaves two, so the match goes on;
        // the death of one Faith as well leaves a single side and brings the results.
        start({"Lonely Heroes", {"Sin", "Faith", "Faith", "None"}});
        // A copy made before anyone dies, so the indices keep their meaning during the killings.
        const std::vector<BaseCharacterPack*> heroes = GameDriver::fighters();
        const auto kill = [&](BaseCharacterPack& hero) {
            hero.hp_regen = 0;
            hero.hp.setValue(0);
            return game.runUntil([&hero] { return hero.isDisposed(); }, 1);
        };
        ASSERT_TRUE(kill(*heroes[0]));
        // In the undecided case the left side is already true, so the second hero is not killed at
        // all.
        ASSERT_TRUE(!isDecidedMeanwhile || kill(*heroes[1]));
        game.host.runFor(2.1);
        EXPECT_EQ(game.isPauseShown(), !isDecidedMeanwhile);
        EXPECT_EQ(game.areResultsShown(), isDecidedMeanwhile);
        game.leaveMatch();
    }
}

TEST_F(Matches, OneFingerRunsWhileAnotherAttacksInTheInstinctiveLayout) {
    start({"Practice", {"Faith"}});
    BaseCharacterPack& hero = fighter(0);
    const Point run = middleOf("UIIcons_LeftRun_Up");
    game.host.fingerDown(run, 0);
    game.host.runFor(0.2);
    EXPECT_TRUE(hero.isIn(hero.sRun));
    // The tap is made by finger 1 while finger 0 stays on the run button, so the run has to come
    // back by itself when the attack ends.
    game.host.tap(middleOf("UIIcons_RightAttack_Up"), 1);
    EXPECT_TRUE(hero.isIn(hero.sAttack));
    EXPECT_TRUE(game.runUntil([&] { return hero.isIn(hero.sRun); }, 2)) << "the first finger is still down";
    game.host.fingerUp(run, 0);
    game.host.runFor(0.1);
    EXPECT_TRUE(hero.isIn(hero.sIdle));
}

TEST_F(Matches, OneFingerSteersWhileAnotherUsesASkillInTheTraditionalLayout) {
    game.chooseLayout("Traditional");
    start({"Practice", {"Faith"}});
    BaseCharacterPack& hero = fighter(0);
    const double startX = hero.pivot.x();
    const platform::Rectangle ring = boundsOnStage(findPicture("UIDirectionBG_BG"));
    game.host.fingerDown(ring.center(), 0);
    // Pulls to the left by four tenths of the width: 40 units for a ring 100 wide, whose edge is
    // 50 from the centre.
    game.host.fingerMove(ring.center() - Point{ring.width * 0.4, 0}, 0);
    game.host.runFor(0.2);
    EXPECT_LT(hero.pivot.x(), startX - 10);
    game.host.tap(middleOf("UIIcons_FaithCombo1"), 1);
    EXPECT_TRUE(hero.isIn(hero.sCombo1));
    EXPECT_TRUE(game.runUntil([&] { return hero.isIn(hero.sRun); }, 3)) << "the stick is still held";
}

TEST_F(Matches, TiltJumpsOnlyInTheInstinctiveLayout) {
    for (const std::string_view layout : {"Instinctive", "Traditional"}) {
        game.chooseLayout(layout);
        start({"Practice"});
        const double floor = fighter(0).pivot.y();
        game.host.tilt(0.9);
        game.host.runFor(0.2);
        // Heights grow downwards, so a hero in the air has a smaller y than the floor. The same
        // tilt also turns the hero, which the next check covers.
        EXPECT_EQ(fighter(0).pivot.y() < floor - 10, layout == "Instinctive");
        EXPECT_EQ(fighter(0).pivot.isMirrorX(), layout == "Instinctive");
        game.leaveMatch();
    }
}

TEST_F(Matches, NoTimePassesInTheBackground) {
    game.setUp({"Practice"});
    game.tapText("Fight!");
    game.host.runFor(3);
    spendInBackground(60);
    // With the 3 seconds before, 7 were spent in the foreground, too few to finish loading; the
    // minute away would have been more than enough.
    game.host.runFor(4);
    EXPECT_EQ(game.screenName(), "LOADING");

    game.host.runFor(2.5);
    spendInBackground(60);
    game.host.runFor(1.5);
    EXPECT_EQ(game.screenName(), "GAME");
    EXPECT_TRUE(currentLevel().isPaused()) << "the count-down goes on";

    game.awaitFight();
    game.host.runFor(1);
    game.host.fingerDown(middleOf("UIIcons_RightRun_Up"));
    game.host.runFor(0.2);
    const auto steps = currentLevel().frameNo();
    spendInBackground(60);
    EXPECT_EQ(currentLevel().frameNo(), steps);
    game.host.runFrames();
    // A clock that counted the absence would owe a minute's worth of steps here. A few are due for
    // the frames just run, and no more.
    EXPECT_THAT(currentLevel().frameNo() - steps, testing::AllOf(testing::Ge(1U), testing::Le(6U)));
    EXPECT_TRUE(fighter(0).isIn(fighter(0).sIdle)) << "the finger was let go";
}

TEST(Restart, TheSameSeedGivesTheSameBrawlEvenAfterClosingInMidFight) {
    // Each call builds its own game and destroys it with the match still loaded, so the second
    // brawl also shows that nothing of the first is left over.
    const auto brawl = [] {
        GameDriver game;
        game.startMatch({"Team Battle 3-3"});
        game.host.runFor(5);
        std::vector<double> state;
        // Six fighters give twelve numbers, compared exactly: a difference in one random draw or
        // step would soon show in them.
        for (const BaseCharacterPack* each : GameDriver::fighters())
            state.insert(state.end(), {each->pivot.x(), each->hp.value()});
        game.pause();
        return state;
    };
    EXPECT_EQ(brawl(), brawl());
}

} // namespace
} // namespace harness
