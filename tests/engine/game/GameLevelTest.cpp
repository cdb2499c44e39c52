/*
 * Pins down the order in which packs are stepped, how disposed packs are pooled and reused, how
 * clock time becomes fixed steps, and how a level joins these frame by frame. Probes write a
 * letter into a journal when stepped, so an expected string such as "ADC" is the exact order of
 * one pass. The pool is static state shared between tests, so its fixture empties it at the end.
 * Time comes from a headless host, whose clock the tests move directly or by running frames.
 */
#include "engine/game/GameLevel.h"

#include "engine/Fixtures.h"
#include "engine/boxset/packs/PackHandle.h"
#include "engine/boxset/packs/PooledPack.h"
#include "engine/game/timer/Timer.h"
#include "engine/utils/pool/RecycleUtil.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace engine {

namespace {

constexpr double STEP = 0.0115;

struct NodeCycleTest : testing::Test {
    Journal journal;
    NodeCycle node;
    Probe& a = node.makeChild<Probe>(journal.writing("A"));
    Probe& b = node.makeChild<Probe>(journal.writing("B"));
    Probe& c = node.makeChild<Probe>(journal.writing("C"));
    Probe& d = node.makeChild<Probe>(journal.writing("D"));
};

// D moves into the slot that B freed and misses the pass in which it moves, hence "AC" and then
// "ADC". C is last when it goes, so no sibling has to move and D is stepped at once.
TEST_F(NodeCycleTest, TheLastChildTakesAFreedSlotAndSitsThatPassOut) {
    b.dispose();
    EXPECT_EQ(journal.of(node), "AC");
    EXPECT_EQ(journal.of(node), "ADC");

    c.dispose();
    EXPECT_EQ(journal.of(node), "AD");
    EXPECT_EQ(node.unregisterChild(c), nullptr);
}

TEST_F(NodeCycleTest, AChildRegisteredDuringAPassIsSteppedInIt) {
    // Replacing the callback also stops B from writing its letter, which is why no B appears in
    // the expected string.
    b.onUpdate = [this] {
        for (int i = 0; i < 5; ++i)
            node.makeChild<Probe>(journal.writing("e"));
    };
    EXPECT_EQ(journal.of(node), "ACDeeeee");
}

TEST_F(NodeCycleTest, APassStopsWhenAChildDisposesTheNode) {
    b.onUpdate = [this] { node.dispose(); };
    EXPECT_EQ(journal.of(node), "A");
    EXPECT_TRUE(node.children().empty());
    EXPECT_TRUE(d.isDisposed());
}

TEST(BasePackTest, IsAliveThroughItsLifetimeAndNoLonger) {
    BasePack mortal("Mortal", 3);
    BasePack lasting("Lasting");
    for (int updates = 0; updates < 6; ++updates) {
        // A lifetime of 3 survives three updates and ends with the fourth; init() starts the count
        // again.
        EXPECT_EQ(mortal.isAlive(), updates <= 3);
        EXPECT_TRUE(lasting.isAlive());
        mortal.update();
        lasting.update();
    }
    mortal.init();
    EXPECT_TRUE(mortal.isAlive());
}

struct Shot : PooledPack {
    // A key this long needs heap storage when copied, so a copy made while pooling would show up
    // in the allocation count.
    Shot() : PooledPack("", "a key too long to fit inside a string object") {}
    using PooledPack::revive;
};

struct PoolTest : testing::Test {
    // Runs before the members are destroyed, so the static pool lets go of both shots while they
    // still exist.
    ~PoolTest() override { RecycleUtil::dispose(); }

    Shot* reuse() { return RecycleUtil::reuseItem<Shot>(first.recycleKey()); }

    Shot first;
    Shot second;
};

TEST_F(PoolTest, CollectsUntilOpenedThenHandsOutTheNewestFirst) {
    LeafCycle plain;
    EXPECT_EQ(RecycleUtil::recycleItem(plain), RecycleUtil::NOT_RECYCLABLE);
    // The result is the number of packs now pooled under the key. Both shots share one key, so the
    // second call gives 2.
    EXPECT_EQ(RecycleUtil::recycleItem(first), 1);
    EXPECT_EQ(RecycleUtil::recycleItem(second), 2);
    EXPECT_EQ(reuse(), nullptr);

    RecycleUtil::init();
    EXPECT_EQ(RecycleUtil::reuseItem("another key"), nullptr);
    EXPECT_EQ(reuse(), &second);
    EXPECT_EQ(reuse(), &first);
    EXPECT_EQ(reuse(), nullptr);

    RecycleUtil::recycleItem(first);
    RecycleUtil::dispose();
    RecycleUtil::init();
    EXPECT_EQ(reuse(), nullptr);
}

TEST_F(PoolTest, APackIsPooledWhenItsOwnersPassReachesItAndThatAllocatesNothing) {
    RecycleUtil::init();
    NodeCycle level;
    level.registerChild(first).dispose();
    EXPECT_EQ(reuse(), nullptr);

    // Counting starts after registration and disposal, so it covers just the pass that moves the
    // pack into the pool.
    const support::AllocationCounter allocations;
    level.update();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(reuse(), &first);
}

TEST_F(PoolTest, APooledPackKeepsItsChildrenButStopsSteppingThemAtItsDisposal) {
    Journal journal;
    // The first child disposes its own parent in mid-pass, so B is not reached and the journal
    // stays empty.
    Probe& ender = first.makeChild<Probe>([this] { first.dispose(); });
    first.makeChild<Probe>(journal.writing("B"));
    EXPECT_EQ(journal.of(first), "");

    ender.onUpdate = journal.writing("A");
    first.revive();
    EXPECT_EQ(journal.of(first), "AB");
}

TEST_F(PoolTest, AHandleNeverReachesALaterUseOfItsPack) {
    const PackHandle<Shot> earlier = first;
    EXPECT_EQ(earlier.get(), &first);
    first.dispose();
    EXPECT_FALSE(earlier);

    first.revive();
    const PackHandle<Shot> later = first;
    // The pack is in use again here, so a handle that compared addresses alone would end the later
    // use.
    earlier.dispose();
    EXPECT_FALSE(earlier);
    EXPECT_TRUE(later);

    later.dispose();
    EXPECT_TRUE(first.isDisposed());
}

struct TimerTest : testing::Test {
    int stepsAfter(double milliseconds) {
        host.advanceClock(milliseconds);
        timer.update();
        return timer.numFramesToUpdate();
    }

    platform::HeadlessHost host;
    Timer timer{STEP};
};

// With steps of 11.5 ms, each 25 ms leaves 2 ms over: the sixth call has 10 + 25 = 35 ms, which
// makes 3 steps and leaves 0.5. A stall counts as 66.7 ms: 67.2 gives 5 steps and leaves 9.7, then
// 76.3 gives 6.
TEST_F(TimerTest, CarriesTheRemainderAndChargesAStallOnlyAFifteenthOfASecond) {
    timer.init();
    for (const int expected : {2, 2, 2, 2, 2, 3})
        EXPECT_EQ(stepsAfter(25), expected);
    EXPECT_EQ(stepsAfter(2000), 5);
    EXPECT_EQ(stepsAfter(2000), 6);
}

TEST_F(TimerTest, SlowMotionKeepsTheRemainderAndTheNormalStepLength) {
    timer.init();
    EXPECT_EQ(stepsAfter(10), 0);
    // A step now costs 57.5 ms. The 10 ms carried over bring the total to 35 and then 60 ms;
    // without them, 50 ms would not make a step.
    timer.setFrameDuration(5 * Timer::FRAME_DURATION);
    EXPECT_EQ(stepsAfter(25), 0);
    EXPECT_EQ(stepsAfter(25), 1);
    EXPECT_EQ(Timer::FRAME_DURATION, STEP);
}

struct GameLevelTest : testing::Test, StagedDevice {
    GameLevelTest() {
        // Forty frames a second are 25 ms each, enough for two steps of 11.5 ms, so one frame
        // reads "pSpS".
        platform::runtime().setFrameRate(40);
        level->makeChild<Probe>(journal.writing("p"));
        level->init();
    }

    std::string runFrames(int count) {
        host.runFrames(count);
        return journal.take();
    }

    Journal journal;
    Probe screen{journal.writing("S")};
    // Declared last so that it is destroyed first: the level refers to the screen, and the probes
    // write to the journal.
    std::unique_ptr<GameLevel> level = std::make_unique<GameLevel>(std::make_unique<Timer>(STEP), screen);
};

TEST_F(GameLevelTest, StepsPacksThenScreenWhileRunningAndDropsTheTimeSpentPaused) {
    EXPECT_EQ(runFrames(10), "");
    level->startGame();
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(runFrames(1), "pSpS");

    level->pauseGame();
    // These frames last 250 ms. Were that time charged on resuming, the next frame would run more
    // than two steps.
    EXPECT_EQ(runFrames(10), "");
    level->startGame();
    EXPECT_EQ(runFrames(1), "pSpS");
    // Steps are counted, not frames: two running frames of two steps each.
    EXPECT_EQ(level->frameNo(), 4u);
}

TEST_F(GameLevelTest, HearsNoMoreFramesOnceDisposedOrDestroyed) {
    level->startGame();
    level->dispose();
    EXPECT_TRUE(level->isPaused() && level->timer().isDisposed() && screen.isDisposed());
    EXPECT_EQ(runFrames(2), "");

    // Started once more, so that the silence after the reset depends on the destructor and not
    // just on the earlier dispose().
    level->startGame();
    level.reset();
    EXPECT_EQ(runFrames(2), "");
}

} // namespace

} // namespace engine
