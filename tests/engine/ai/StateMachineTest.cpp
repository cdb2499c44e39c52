/*
 * Checks how states play their frames, how a machine passes from one state to another, and what
 * the ready-made scripts do to boxes. The first fixture gives each frame a script that writes its
 * letter, so the journal shows which frames ran and in what order. The second plays a single state
 * through beside a pack and takes a reading after each frame, which is compared with a list of
 * expected values.
 */
#include "engine/ai/stateMachine/StateMachine.h"

#include "engine/Fixtures.h"
#include "engine/ai/stateMachine/FrameRangeByName.h"
#include "engine/ai/stateMachine/State.h"
#include "engine/ai/stateMachine/script/CustomScript.h"
#include "engine/ai/stateMachine/script/OffsetPivotScript.h"
#include "engine/ai/stateMachine/script/PasteRectDataScript.h"
#include "engine/ai/stateMachine/script/SetVisibleScript.h"
#include "engine/assets/RectData.h"
#include "engine/boxset/bricks/pivot/PivotBrick.h"
#include "engine/boxset/bricks/rect/TextureBrick.h"
#include "engine/boxset/bricks/rect/collider/RectColliderBrick.h"
#include "engine/boxset/packs/BasePack.h"
#include "platform/base/Console.h"
#include "platform/base/Error.h"
#include "platform/display/TextureAtlas.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace engine {

namespace {

using platform::Error;
using platform::Rectangle;

struct StateMachineTest : testing::Test {
    /// A state whose frames each write their letter.
    State& stateOf(std::string_view letters) {
        // The state is as long as the string, so "abc" makes three frames, and frame 1 writes "b".
        auto& state = pack.make<State>(static_cast<int>(letters.size()));
        for (int frame = 0; frame < state.frameLength(); ++frame)
            CustomScript::callFuncIn(journal.writing({letters[frame]}), state, frame);
        return state;
    }

    // The journal and the pack stand before the states, because stateOf() uses both while the
    // states are being initialized.
    Journal journal;
    BasePack pack{"Pack"};
    State& idle = stateOf("ij");
    State& attack = stateOf("abc");
    State& digits = stateOf("0123456789");
    StateMachine machine{idle};
};

TEST_F(StateMachineTest, AnEndedStateHandsOverWithoutLosingAStep) {
    const auto playAttack = [this] {
        // Forced, so that each case starts at the first frame even if the attack is still playing
        // from the case before.
        machine.transitTo(attack, true);
        return journal.of(machine, 7);
    };
    // With no next state set, the machine falls back on its default one, which then repeats. The
    // "i" follows the "c" directly, with no empty update between.
    EXPECT_EQ(playAttack(), "abcijij");
    attack.setNext(&attack);
    EXPECT_EQ(playAttack(), "abcabca");
    attack.setNext(&digits);
    EXPECT_EQ(playAttack(), "abc0123");
    // An unready next state is passed over in favor of the default one.
    digits.setReadyCondition([] { return false; });
    EXPECT_EQ(playAttack(), "abcijij");
    // With the default state unready as well, the ended state plays again.
    idle.setReadyCondition([] { return false; });
    EXPECT_EQ(playAttack(), "abcabca");
}

TEST_F(StateMachineTest, OnlyABrutalRequestRestartsTheCurrentStateAndNoneEntersAnUnreadyOne) {
    EXPECT_TRUE(machine.transitTo(attack));
    EXPECT_EQ(journal.of(machine), "a");
    // A plain request for the state that is already playing is refused and leaves it where it was,
    // so "b" comes next.
    EXPECT_FALSE(machine.transitTo(attack));
    EXPECT_EQ(journal.of(machine), "b");
    EXPECT_TRUE(machine.transitTo(attack, true));
    EXPECT_EQ(journal.of(machine), "a");

    digits.setReadyCondition([] { return false; });
    // Force does not overrule the ready condition. The refusal leaves the attack running, which
    // goes on with "b".
    EXPECT_FALSE(machine.transitTo(digits, true));
    EXPECT_EQ(journal.of(machine), "b");
}

TEST_F(StateMachineTest, AStateEnteredByATransitFunctionPlaysAtOnceButDecidesOnlyFromTheNextStep) {
    idle.setTransitFunc([this] { machine.transitTo(attack); });
    attack.setTransitFunc(journal.writing("?"));
    // The first update goes through idle's function into the attack and plays "a" without asking
    // the attack's own function. The next two ask first, and write "?b" and "?c". By the fourth
    // the attack has ended, so idle takes over, and its function enters the attack again at once.
    EXPECT_EQ(journal.of(machine, 4), "a?b?ca");
}

TEST_F(StateMachineTest, OnlyAnotherRangeRestartsAState) {
    digits.nameFrameRange("Normal_Air_RUN", 0, 1);
    // Naming a range a second time replaces it: the "23" below comes from 2 to 4, not from 0 to 1.
    digits.nameFrameRange("Normal_Air_RUN", 2, 4);
    EXPECT_TRUE(digits.setFrameRangeByName("Normal_Air_RUN"));
    EXPECT_EQ(journal.of(digits, 2), "23");
    EXPECT_TRUE(digits.isInFrameRangeByName({"Normal_Air_", "RUN"}));
    // The pieces are joined into the same name, so this is the range already playing, and it goes
    // on to "4". The four updates after that write nothing, as the range has ended.
    EXPECT_FALSE(digits.setFrameRangeByName({"Normal_", "Air_", "RUN"}));
    EXPECT_EQ(journal.of(digits, 5), "4");

    EXPECT_TRUE(digits.setFrameRange(2, 4, true));
    EXPECT_EQ(journal.of(digits), "2");
    // Bounds in reverse order are accepted and put right: frames 5 to 7 play.
    EXPECT_TRUE(digits.setFrameRange(7, 5));
    EXPECT_EQ(journal.of(digits, 5), "567");
}

// Fighters look their ranges up once and select them at every step.
TEST_F(StateMachineTest, ARangeLookedUpOnceAnswersAsItsNameWouldAndAMissingOneFailsOnlyWhenUsed) {
    digits.nameFrameRange("Normal_Air_RUN", 2, 4);
    const FrameRangeByName run(digits, {"Normal_", "Air_", "RUN"});
    // No such range exists, yet looking it up does not throw; only the two uses at the end do.
    const FrameRangeByName fog(digits, "Normal_Fog_RUN");
    EXPECT_TRUE(run.select());
    EXPECT_EQ(journal.of(digits, 2), "23");
    EXPECT_TRUE(run.isCurrent());
    EXPECT_FALSE(run.select());
    EXPECT_EQ(journal.of(digits), "4");
    EXPECT_TRUE(run.select(true));
    EXPECT_EQ(journal.of(digits), "2");

    EXPECT_THROW(fog.select(), Error);
    EXPECT_THROW(fog.isCurrent(), Error);
}

TEST_F(StateMachineTest, AScriptMayJumpOrChangeTheRangeOfItsOwnState) {
    // The letter's script was added first, so "1" is written before the jump. Index 3 then counts
    // as played, and the next update writes "4".
    CustomScript::callFuncIn([this] { digits.setCurrentIndex(3); }, digits, 1);
    // The new range starts from its own first frame, so "8" follows "5". Of the ten updates, the
    // last four find the state ended and write nothing.
    CustomScript::callFuncIn([this] { digits.setFrameRange(8, 9); }, digits, 5);
    EXPECT_EQ(journal.of(digits, 10), "014589");

    // Indexes out of range are clamped: below to NOT_STARTED, above to 10, one past the last
    // frame.
    digits.setCurrentIndex(-9);
    EXPECT_EQ(digits.currentIndex(), State::NOT_STARTED);
    digits.setCurrentIndex(99);
    EXPECT_EQ(digits.currentIndex(), 10);
}

TEST_F(StateMachineTest, Misuse) {
    attack.nameFrameRange("Normal_Air_RUN", 0, 1);
    EXPECT_THROW(attack.setFrameRangeByName({"Normal_", "Fog_", "RUN"}), Error);
    // The beginning of a known name is no match.
    EXPECT_THROW(attack.isInFrameRangeByName("Normal_"), Error);
    EXPECT_THROW(attack.setFrameRange(-1, 1), Error);
    // The last frame is inclusive, so a state of three frames ends at 2.
    EXPECT_THROW(attack.setFrameRange(0, 3), Error);
    EXPECT_THROW(attack.getFrame(3), Error);
    EXPECT_THROW(CustomScript::callFuncInFrames([] {}, attack, 2, 1), Error);
    EXPECT_THROW(StateMachine().init(), Error);

    // Console lines go to the journal, cut to 27 characters, so the expected text depends on how
    // the messages begin but not on the rest.
    const platform::ConsoleRedirect console([this](std::string_view line) { journal.write(line.substr(0, 27)); });
    IFrame& frame = attack.getFrame(0);
    EXPECT_EQ(attack.unregisterChild(frame), nullptr);
    EXPECT_EQ(frame.unregisterChild(*frame.children().front()), nullptr);
    // The closing "a" shows that the frame and its script are both still in place after the
    // refused removals.
    EXPECT_EQ(journal.of(attack), "[Cannot Unregister. Frames [Cannot Unregister. Scriptea");
}

struct ScriptTest : testing::Test {
    /// Plays a state through, and takes a reading after each frame.
    template <typename Reading>
    auto play(State& played, Reading reading) {
        std::vector<decltype(reading())> readings;
        // Starting with init() lets the same state be played more than once. The pack is updated
        // after the state, so a reading sees what the scripts set in that very frame.
        for (played.init(); !played.isEnded();) {
            played.update();
            pack.update();
            readings.push_back(reading());
        }
        return readings;
    }

    platform::HeadlessHost host;
    BasePack pack{"Pack"};
    PivotBrick& pivot = pack.makeChild<PivotBrick>(pack);
    TextureBrick& texture = pack.makeChild<TextureBrick>(pack, &pivot);
    RectColliderBrick& collider = pack.makeChild<RectColliderBrick>(pack, &pivot);
    State state{6};
};

TEST_F(ScriptTest, AMoveFollowsItsCurveAndAlwaysCoversItsWholeDistance) {
    OffsetPivotScript::moveByTween(pivot, Axis::X, platform::linear, 100, state, 1, 4);
    // Frames 1 to 4 are four steps of 25. The value holds in frame 5, after the move has ended.
    EXPECT_EQ(play(state, [this] { return pivot.x(); }), (std::vector<double>{0, 25, 50, 75, 100, 100}));

    const platform::Easing fallingShort = [](double t) { return t / 2; };
    OffsetPivotScript::moveByTween(pivot, Axis::Y, fallingShort, -80, state, 2, 5);
    // This curve reaches only half way, so its steps are -10, -20 and -30, and -40 would be next.
    // The last frame goes to the full -80 instead.
    EXPECT_EQ(play(state, [this] { return pivot.y(); }), (std::vector<double>{0, 0, -10, -20, -30, -80}));
    EXPECT_THROW(OffsetPivotScript::moveByTween(pivot, Axis::X, platform::linear, 1, state, 3, 2), Error);
}

TEST_F(ScriptTest, ShakesAndBlinksTurnEveryFewFramesAndNoLongerTurnNearTheirEnd) {
    // After each of eight frames: '#' shaken by +3 or hidden, '.' at rest or shown, '-' shaken by -3.
    const struct {
        // With frequency 2 and last frame 4, the shake is at +3 in frames 0 and 1, at rest in 2
        // and 3, and at -3 from frame 4 on, where nothing moves it back. With last frame 5 or 6 it
        // stays at rest from frame 2. With 7 there is room for a second full swing.
        int frequency, lastFrame;
        const char *shaken, *hidden;
    } cases[] = {
        {2, 4, "##..----", "##......"}, {2, 5, "##......", "##......"}, {2, 6, "##......", "##......"},
        {2, 7, "##..##..", "##..##.."}, {3, 6, "###...--", "###....."},
    };
    for (const auto& [frequency, lastFrame, shakenAs, hiddenAs] : cases) {
        // A case may end away from rest, as the first one does at -3, so the next must start from
        // 0 again.
        texture.setOffsetY(0);
        State swinging(8);
        OffsetPivotScript::shakeInFrames(texture, Axis::Y, 3, frequency, swinging, 0, lastFrame);
        SetVisibleScript::flashTextureInFrames(texture, frequency, swinging, 0, lastFrame);
        const auto shaken = play(swinging, [this] {
            const double offset = texture.y();
            // An unexpected offset becomes a question mark, which no expected string contains.
            return offset == 3 ? '#' : offset == 0 ? '.' : offset == -3 ? '-' : '?';
        });
        const auto hidden = play(swinging, [this] { return texture.isVisible() ? '.' : '#'; });
        EXPECT_EQ(std::string(shaken.begin(), shaken.end()), shakenAs) << frequency << ", " << lastFrame;
        EXPECT_EQ(std::string(hidden.begin(), hidden.end()), hiddenAs) << frequency << ", " << lastFrame;
    }
}

TEST_F(ScriptTest, APasteFillsTheChainInOrderAndSwitchesTheRestOffWithoutAllocating) {
    const RectData bare(pictureOfSize(4, 4), {});
    // The first box has both filters at 0 and takes no collider. The other two fill the chain, so
    // pasting this data gives the first collider a second one, and no third.
    const RectData punch(pictureOfSize(40, 60), {{9, 9, 9, 9, 0, 0}, {1, 2, 3, 4, 1, 0}, {5, 6, 7, 8, 0, 64}});
    const RectData stand(pictureOfSize(20, 60), {{0, 0, 20, 60, 192, 0}});
    for (int frame = 0; const RectData* data : {&bare, &punch, &stand})
        PasteRectDataScript::pasteData(*data, texture, &collider, state, frame++);
    const IRectCollider& second = *collider.next();
    EXPECT_EQ(second.next(), nullptr);

    // Counting starts after the pastes, which have already made the colliders that the longest
    // frame needs; playing the frames only sets and switches them.
    const support::AllocationCounter allocations;
    state.update();
    // The bare picture has no boxes, so the whole chain goes off.
    EXPECT_FALSE(collider.isVisible() || second.isVisible());

    state.update();
    pack.update();
    EXPECT_EQ(texture.rect(), (Rectangle{0, 0, 40, 60}));
    EXPECT_EQ(collider.rect(), (Rectangle{1, 2, 3, 4}));
    EXPECT_EQ(second.rect(), (Rectangle{5, 6, 7, 8}));
    EXPECT_TRUE(collider.inFilter() == 1 && second.outFilter() == 64 && second.isVisible());

    state.update();
    // One box fills the first collider, and the second, left over from the frame before, is
    // switched off.
    EXPECT_TRUE(collider.inFilter() == 192 && collider.isVisible() && !second.isVisible());
    EXPECT_EQ(allocations.count(), 0u);

    // Without a collider to fill, data with no boxes still works, but data with a box is refused
    // when the script is made.
    EXPECT_NO_THROW(PasteRectDataScript(bare, texture, nullptr).update());
    EXPECT_THROW(PasteRectDataScript(stand, texture, nullptr), Error);
}

} // namespace

} // namespace engine
