/*
 * Moves time by hand and checks when tweens and delayed calls act. The scheduler tests advance it
 * directly and watch one value, which the tweens read and write and the calls count up. The engine
 * tests let a windowless host run, to see when the engine passes time on and when it makes its
 * root.
 */
#include "platform/PlatformFixtures.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Tween.h"

namespace platform {
namespace {

struct SchedulerTest : testing::Test {
    std::shared_ptr<Tween> tweenTo(double end, double seconds, Easing easing = linear, double delay = 0) {
        auto tween = std::make_shared<Tween>(seconds, easing, delay);
        tween->animate([this] { return value; }, [this](double newValue) { value = newValue; }, end);
        return tween;
    }

    Scheduler scheduler;
    double value = 0;
};

TEST_F(SchedulerTest, ATweenStartsAfterItsDelayAndFollowsItsCurveToExactlyItsEnd) {
    for (const auto& [name, halfway] : {std::pair{"linear", 0.5}, {"easeIn", 0.125}, {"easeOut", 0.875}}) {
        const Handle handle = scheduler.play(tweenTo(0.3, 2, easingNamed(name), 1));
        scheduler.advance(0.5);
        // Changed during the delay, so the tween must read its start only when it begins. Of the 2
        // seconds so far, 1 was delay, which leaves it halfway.
        value = 100.3;
        scheduler.advance(1.5);
        EXPECT_NEAR(value, 100.3 - 100 * halfway, 1e-9) << name;
        // Ten steps of 0.1 need not add up to exactly 1, yet the tween must land on its end
        // without a rounding error.
        for (int i = 0; i < 10; ++i)
            scheduler.advance(0.1);
        EXPECT_EQ(value, 0.3) << name;
        EXPECT_FALSE(handle.isActive());
    }
}

TEST_F(SchedulerTest, AChainLosesNoTimeAndEndsWithItsHandle) {
    const auto first = tweenTo(10, 1);
    int completions = 0;
    first->onComplete([&] { ++completions; });
    Handle handle = scheduler.play(first);
    scheduler.advance(0.5);
    first->setNext(tweenTo(30, 1));
    // The first tween uses 0.5 of this and hands on 0.25, so the second stands a quarter of the
    // way from 10 to 30.
    scheduler.advance(0.75);
    EXPECT_EQ(value, 15);

    // The handle was given for the first tween but also governs its successor, so letting go of it
    // stops the chain at 15.
    handle = {};
    scheduler.advance(1);
    EXPECT_EQ(value, 15);
    EXPECT_EQ(completions, 1);
}

TEST_F(SchedulerTest, ADelayedCallMayCancelOthersAndReplaceItself) {
    Handle repeating, victim;
    const std::function<void()> tick = [&] {
        ++value;
        victim.cancel();
        // Replaces the handle of the call that is running. The new second counts from now, so the
        // next call comes at 2.
        repeating = scheduler.delayCall(1, tick);
    };
    repeating = scheduler.delayCall(1, tick);
    victim = scheduler.delayCall(1, [] { FAIL(); });
    for (const double calls : {0, 1, 1, 2}) {
        scheduler.advance(0.5);
        EXPECT_EQ(value, calls);
    }
}

TEST_F(SchedulerTest, AReusableCallComesOncePerStartUnlessCancelled) {
    DelayedCall call(scheduler, [this] { ++value; });
    call.start(0.01);
    // Starting again replaces the earlier start, which would otherwise fire at the first tenth.
    call.start(1);
    for (int tenth = 1; tenth <= 25; ++tenth) {
        scheduler.advance(0.1);
        // Ten tenths add up to slightly less than 1 in floating point, yet the call is expected at
        // the tenth step. It does not repeat after that.
        EXPECT_EQ(value, tenth < 10 ? 0 : 1);
    }
    call.start(1);
    call.cancel();
    scheduler.advance(2);
    EXPECT_EQ(value, 1);
}

TEST(DisplayEngineTest, NoTimePassesWhileStoppedOrInTheBackground) {
    Scene scene;
    int calls = 0;
    const Handle call = scene.engine.scheduler().delayCall(1, [&] { ++calls; });
    scene.host.runFor(0.5);
    scene.engine.stop();
    scene.host.runFor(5);
    scene.engine.start();
    scene.host.setActive(false);
    scene.host.runFor(5);
    scene.host.setActive(true);
    // Only the running time counts: 0.5 + 0.45 is just short of the second, and the next 0.05
    // completes it.
    scene.host.runFor(0.45);
    EXPECT_EQ(calls, 0);
    scene.host.runFor(0.05);
    EXPECT_EQ(calls, 1);
}

TEST(DisplayEngineTest, TheRootIsMadeOnTheFirstFrameBehindTheOverlay) {
    HeadlessHost host({.device = {8, 4}, .draws = true});
    DisplayEngine engine(8, 4, [] { return std::make_shared<Quad>(8, 4, 0x00FF00); });
    addQuad(engine.overlay(), {0, 0, 8, 4}, 0xFF0000);
    const Handle listener = engine.rootCreated.connect([&] {
        // The green root exists by now, but the red overlay still hides it. Clearing the overlay
        // lets later frames show green.
        EXPECT_EQ(host.screenshot().at(0, 0), 0xFFFF0000);
        engine.overlay().removeChildren();
    });
    engine.start();
    EXPECT_EQ(engine.root(), nullptr);
    host.runFrames();
    EXPECT_EQ(host.screenshot().at(0, 0), 0xFF00FF00);
}

} // namespace
} // namespace platform
