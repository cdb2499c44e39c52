/*
 * Checks how raw key, touch and tilt input becomes the pressed, held, released and combination
 * states that a game step reads. Within a step, input is fed in first, the state is queried next,
 * and update() then closes the step; a query made after update() no longer sees that step's
 * presses. KeyRecorder measures holds and double taps by the timer's clock, while SimpleRecorder
 * counts steps. The controller tests build on the same recorder fixture and drive it through
 * fingers on a headless stage.
 */
#include "engine/Fixtures.h"
#include "engine/game/controller/Accelerometer.h"
#include "engine/game/controller/TouchDirectionController.h"
#include "engine/game/recorder/KeyRecorder.h"
#include "engine/game/recorder/SimpleRecorder.h"
#include "engine/game/timer/Timer.h"
#include "platform/base/Error.h"
#include "platform/display/Quad.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {

namespace {

using platform::Point;

constexpr Key LEFT = KeyCode::LEFT;
constexpr Key RIGHT = KeyCode::RIGHT;
constexpr Key UP = KeyCode::UP;
// Stands for the double tap of LEFT and is reported through isReleased(), like the release of a
// key.
constexpr Key LEAP = 1000;
// The fixture leaves this key unregistered, so the recorder has to ignore it.
constexpr Key UNKNOWN = KeyCode::Z;

struct KeyRecorderTest : testing::Test, StagedDevice {
    KeyRecorderTest() {
        // The keys come before the combination, because a combination that contains an
        // unregistered key is refused.
        for (const Key key : {LEFT, RIGHT, UP})
            recorder.willRecordInput(key);
        recorder.willRecordCombo(LEAP, {LEFT, LEFT});
    }

    void tap(Key key) {
        recorder.keyDown(key);
        recorder.keyUp(key);
    }

    /// Plays one action per 50 ms step (L, R and Z tap a key, r only releases one) and marks the steps that leap.
    std::string leapsOf(std::string_view actions) {
        std::string leaps;
        // Clears the taps of the previous case, which could otherwise pair with the first tap of
        // this one.
        recorder.init();
        for (const char action : actions) {
            if (action == 'r')
                recorder.keyUp(RIGHT);
            else if (action != '.')
                tap(action == 'L' ? LEFT : action == 'R' ? RIGHT : UNKNOWN);
            EXPECT_FALSE(recorder.isPressed(LEAP));
            // Has to be read before update(), which ends the step in which the combination shows.
            leaps += recorder.isReleased(LEAP) ? '!' : '.';
            recorder.update();
            host.advanceClock(50);
        }
        return leaps;
    }

    Timer timer{0.0115};
    KeyRecorder recorder{timer};
};

TEST_F(KeyRecorderTest, FindsDoubleTaps) {
    // A string's index times 50 ms is the time of the action. Taps at 0 and 6 are 300 ms apart and
    // still pair; 0 and 7 are 350 ms apart and do not. In "L..r...L" the release at 3 lies 200 ms
    // before the last tap, so a window renewed by releases would wrongly match. In "LLLL" the
    // second tap uses up the first, so the third starts a new pair.
    const std::pair<const char*, const char*> cases[] = {
        {"L...L.", "....!."},     // well inside the window
        {"L.....L", "......!"},   // at its very edge
        {"L......L", "........"}, // too late
        {"L..r...L", "........"}, // a release does not renew the window
        {"L.R.L", "....."},       // another key in between
        {"L.r.L", "....!"},       // only a release in between
        {"L.Z.L", "....!"},       // only an unregistered key in between
        {"LLLL", ".!.!"},         // a tap counts once
    };
    for (const auto& [actions, leaps] : cases)
        EXPECT_EQ(leapsOf(actions), leaps) << actions;
}

TEST_F(KeyRecorderTest, APressLastsOneStepAndAHoldUntilTheRelease) {
    recorder.keyDown(UP);
    EXPECT_TRUE(recorder.isPressed(UP) && recorder.isHold(UP));
    recorder.update();
    host.advanceClock(500);
    // A repeated key-down while the key is held, as keyboards send it, neither counts as a new
    // press nor restarts the hold: 500 ms still lie between the limits of 0.4 and 0.6 s.
    recorder.keyDown(UP);
    EXPECT_FALSE(recorder.isPressed(UP));
    EXPECT_TRUE(recorder.isHoldingFor(0.4, UP));
    EXPECT_FALSE(recorder.isHoldingFor(0.6, UP));

    recorder.keyUp(UP);
    // The length of the hold can still be read in the step of its release, until update() closes
    // that step.
    EXPECT_TRUE(recorder.isHoldAndReleasedFor(0.4, UP));
    EXPECT_FALSE(recorder.isHoldAndReleasedFor(0.6, UP));
    recorder.update();

    // Down and up within one step must both be seen, or a quick tap would be lost; the key no
    // longer counts as held.
    tap(UP);
    recorder.keyDown(UNKNOWN);
    EXPECT_TRUE(recorder.isPressed(UP) && recorder.isReleased(UP));
    EXPECT_FALSE(recorder.isHold(UP) || recorder.isPressed(UNKNOWN) || recorder.isHold(UNKNOWN));
}

TEST_F(KeyRecorderTest, ALongPauseUnderTiltNeitherGrowsTheHistoryNorLosesAHeldKey) {
    const support::AllocationCounter allocations;
    recorder.keyDown(RIGHT);
    // No update() comes between these taps, so they all pile up in one step. The history has to
    // drop old entries without forgetting that RIGHT, pressed before them, is still down.
    for (int i = 0; i < 10'000; ++i)
        tap(UP);
    tap(LEFT);
    // Surplus releases must not push the first LEFT tap out of the bounded history, or the second
    // could not complete the leap. The clock stands still, so the time window plays no part.
    for (int i = 0; i < 100; ++i)
        recorder.keyUp(UP);
    tap(LEFT);

    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_TRUE(recorder.isHold(RIGHT));
    EXPECT_TRUE(recorder.isReleased(LEAP));
}

TEST_F(KeyRecorderTest, RefusesACombinationOfUnknownKeysAndAThirtySecondCode) {
    EXPECT_THROW(recorder.willRecordCombo(1001, {LEFT, UNKNOWN}), platform::Error);
    // Three keys, the leap and these 27 codes make 31. The refused combination took no place,
    // otherwise the loop itself would throw at its last key.
    for (Key key = 5; key <= 31; ++key)
        recorder.willRecordInput(key);
    EXPECT_THROW(recorder.willRecordInput(32), platform::Error);
}

// The 32nd registration keeps what it registers, and only then fails.
TEST_F(KeyRecorderTest, AThirtySecondCodeOrCombinationIsKeptAndThenFails) {
    constexpr Key LAST = 2000;
    // Fills a recorder to 31 codes: RIGHT and the thirty from 100 to 129.
    const auto full = [this] {
        auto keys = std::make_unique<KeyRecorder>(timer);
        keys->willRecordInput(RIGHT);
        for (Key key = 100; key < 130; ++key)
            keys->willRecordInput(key);
        return keys;
    };
    const auto code = full();
    EXPECT_THROW(code->willRecordInput(LAST), platform::Error);
    code->keyDown(LAST);
    EXPECT_TRUE(code->isPressed(LAST));

    const auto combination = full();
    EXPECT_THROW(combination->willRecordCombo(LAST, {RIGHT, RIGHT}), platform::Error);
    // A double tap of RIGHT shows that the combination works although its registration threw.
    for (int taps = 0; taps < 2; ++taps) {
        combination->keyDown(RIGHT);
        combination->keyUp(RIGHT);
    }
    EXPECT_TRUE(combination->isReleased(LAST));
}

// A pooled fighter's recorder is re-armed for its next life, which must not begin with the keys of the last one.
TEST_F(KeyRecorderTest, InitForgetsWhatIsPendingOnEitherRecorder) {
    SimpleRecorder simple(0.01);
    for (const Key key : {LEFT, RIGHT, UP})
        simple.willRecordInput(key);
    // The list type is spelled out because pointers to two different classes give no common type
    // to deduce.
    for (IKeyRecorder* keys : std::initializer_list<IKeyRecorder*>{&recorder, &simple}) {
        keys->keyDown(LEFT);
        keys->update();
        // Pressing LEFT in two steps running makes it held on both recorders, as SimpleRecorder
        // needs a second step for that.
        keys->keyDown(LEFT);
        keys->keyDown(UP);
        keys->keyUp(RIGHT);
        keys->init();
        EXPECT_FALSE(keys->isPressed(UP) || keys->isReleased(RIGHT) || keys->isHold(LEFT));
        keys->keyDown(LEFT);
        // A hold that survived init() would turn this key-down into a mere repeat, and KeyRecorder
        // would not report a press.
        EXPECT_TRUE(keys->isPressed(LEFT));
    }
}

TEST(SimpleRecorderTest, AKeyIsHeldFromTheSecondStepInARowThatPressesIt) {
    SimpleRecorder recorder(0.01);
    recorder.willRecordInput(LEFT);
    recorder.willRecordCombo(LEAP, {LEFT, LEFT});
    recorder.init();

    const support::AllocationCounter allocations;
    for (int step = 0; step < 400; ++step) {
        recorder.keyDown(LEFT);
        ASSERT_TRUE(recorder.isPressed(LEFT));
        ASSERT_EQ(recorder.isHold(LEFT), step > 0);
        // At step n the key has been held for n times 0.01 s: 0.09 at step 9, 0.10 at step 10. A
        // limit of 0.095 lies between the two, so rounding cannot tip the result.
        ASSERT_EQ(recorder.isHoldingFor(0.095, LEFT), step >= 10);
        // Two LEFT presses do not make a leap here: SimpleRecorder reports the combination when
        // its own code is released, as at the end of this test.
        ASSERT_FALSE(recorder.isReleased(LEAP));
        recorder.update();
    }
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_FALSE(recorder.isHold(LEFT));

    recorder.keyUp(LEAP);
    EXPECT_TRUE(recorder.isReleased(LEAP));
}

struct ControllerTest : KeyRecorderTest {
    static std::shared_ptr<platform::Quad> addSquare(platform::Container& parent, Point position, double size) {
        auto square = parent.addChild(std::make_shared<platform::Quad>(size, size));
        square->setPosition(position);
        return square;
    }

    // The finger helpers run a frame after the input, so the controllers have had that frame
    // before the recorder is read.
    void fingerDown(Point position) {
        host.fingerDown(position);
        host.runFrames();
    }

    void fingerMove(Point position) {
        host.fingerMove(position);
        host.runFrames();
    }

    void fingerUp(Point position) {
        host.fingerUp(position);
        host.runFrames();
    }
};

TEST_F(ControllerTest, AButtonHoldsItsKeyUntilTheFingerLiftsAnywhere) {
    TouchController button(addSquare(display.stage(), {100, 100}, 50), recorder, UP);
    // The square covers 100 to 150 on both axes, so this tap hits it, but the button is not
    // connected yet.
    host.tap({110, 110});
    EXPECT_FALSE(recorder.isPressed(UP));

    button.init();
    button.connect();
    fingerDown({110, 110});
    fingerMove({400, 400});
    EXPECT_TRUE(recorder.isHold(UP));
    fingerUp({400, 400});
    EXPECT_FALSE(recorder.isHold(UP));

    // Clears the press left from the touch, so that the last check can fail only through the tap
    // after dispose().
    recorder.update();
    button.dispose();
    host.tap({110, 110});
    EXPECT_FALSE(recorder.isPressed(UP));
}

struct Stick : TouchDirectionController {
    using TouchDirectionController::TouchDirectionController;

    Key getXCoordinationKey(const platform::Touch& touch) const override {
        // A touch exactly at the centre counts as right.
        return locate(touch).x < _center.x ? _leftKeycode : _rightKeycode;
    }

    Key getYCoordinationKey(const platform::Touch& touch) const override {
        // Y grows downwards, so UP needs a touch more than 20 above the centre; below that there
        // is no key.
        return locate(touch).y < _center.y - 20 ? _upKeycode : NO_KEY;
    }
};

TEST_F(ControllerTest, AStickSwapsKeysAcrossItsCentreAndKeepsItsKnobOnTheRing) {
    const auto panel = display.stage().addChild(std::make_shared<platform::Container>());
    panel->setPosition({100, 100});
    const auto ring = addSquare(*panel, {0, 0}, 200);
    const auto knob = addSquare(*panel, {0, 0}, 40);
    Stick stick(knob, ring, recorder, {.left = LEFT, .right = RIGHT, .up = UP});
    stick.init();
    // The ring's centre is at (100, 100) in the panel, which is (200, 200) on the stage. The
    // 40-wide knob is centred there by its corner at 80.
    EXPECT_EQ(knob->position(), (Point{80, 80}));

    fingerDown({190, 200});
    recorder.update();
    // Still left of the centre, so LEFT stays held without a second press.
    fingerMove({150, 200});
    EXPECT_TRUE(recorder.isHold(LEFT) && !recorder.isPressed(LEFT));

    fingerMove({700, 10});
    EXPECT_TRUE(recorder.isHold(RIGHT) && recorder.isHold(UP) && recorder.isReleased(LEFT));
    // The finger is 500 right of the centre and 190 above it. Each axis is limited to the ring's
    // half-width of 100 by itself, which gives 80 + 100 and 80 - 100.
    EXPECT_EQ(knob->position(), (Point{180, -20}));
    fingerMove({700, 200});
    EXPECT_FALSE(recorder.isHold(UP));

    fingerUp({700, 200});
    EXPECT_FALSE(recorder.isHold(RIGHT));
    EXPECT_EQ(knob->position(), (Point{80, 80}));
}

struct TiltMeter : Accelerometer {
    using Accelerometer::Accelerometer;

    void accelerometerHandler(const platform::Acceleration& acceleration) override { total += acceleration.x; }

    double total = 0;
};

TEST_F(ControllerTest, TiltIsHeardOnceAndOnlyWhileConnected) {
    const auto tilt = [this](double x) {
        host.advanceClock(100);
        host.tilt(x);
    };
    TiltMeter meter(recorder, false);
    meter.init();
    tilt(0.125);
    meter.connect();
    meter.connect();
    tilt(0.25);
    meter.dispose();
    tilt(1);
    // The amounts tell failures apart: 0.375 means the early tilt was heard, 0.5 that the double
    // connect() counted twice, 1.25 that dispose() did not disconnect. These binary fractions add
    // up exactly, so plain equality will do.
    EXPECT_EQ(meter.total, 0.25);
}

} // namespace

} // namespace engine
