/*
 * Checks which node of a behavior tree runs at which update. Nodes write letters to a journal, and
 * run() puts what each update wrote into one string, with a dot for a silent update, so an
 * expected string reads as a timeline. A state machine is stepped alongside for the nodes that
 * follow a state.
 */
#include "engine/ai/behaviorTree/BehaviorTree.h"

#include "engine/Fixtures.h"
#include "engine/ai/behaviorTree/Behaviors.h"
#include "engine/ai/stateMachine/State.h"
#include "engine/ai/stateMachine/StateMachine.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {

namespace {

bool never() {
    return false;
}

struct BehaviorTreeTest : testing::Test {
    /// A node that writes a letter at each of its steps.
    Behavior say(const char* letter, Deed deed = {}) {
        deed.does = journal.writing(letter);
        return act(std::move(deed));
    }

    /// One character per update: what the tree wrote, or a dot. The machine follows the tree, as in a fighter.
    std::string run(Behavior root, int updates) {
        BehaviorTree tree(std::move(root));
        tree.init();
        machine.init();
        std::string story;
        for (int i = 0; i < updates; ++i) {
            // The tree goes before the machine, so a state that the tree enters plays its first
            // frame within the same round.
            const std::string written = journal.of(tree);
            story += written.empty() ? "." : written;
            machine.update();
        }
        return story;
    }

    platform::HeadlessHost host;
    Journal journal;
    State idle{1};
    State attack{4};
    StateMachine machine{idle};
};

TEST_F(BehaviorTreeTest, ANodeRunsItsStepsOrUntilItsBreakAndThenItsNextOrTheRoot) {
    EXPECT_EQ(run(say("a", {.steps = 3, .then = say("b")}), 8), "aaabaaab");
    // An unready follower costs no update: the tree is back at the root in time for the next
    // letter.
    EXPECT_EQ(run(say("a", {.steps = 2, .then = say("b", {.when = never})}), 4), "aaaa");

    int checks = 0;
    // The fourth check comes true before a fourth "a" is written, and "b" runs in that same
    // update. The counter equals 4 only once, so the break cannot fire again.
    EXPECT_EQ(run(say("a", {.steps = 9, .until = [&] { return ++checks == 4; }, .then = say("b")}), 5), "aaaba");
}

TEST_F(BehaviorTreeTest, EveryChoiceCostsOneUpdate) {
    // The dot is the choice itself. A weight of 0 does not keep "b" from being taken here, since
    // ifElse goes by order and readiness.
    EXPECT_EQ(run(ifElse({say("a", {.when = never}), say("b", {.weight = 0}), say("c")}), 4), ".b.b");
    // Nested choices add up: one update for ifElse, one for randomly, then the letter.
    EXPECT_EQ(run(ifElse({randomly({say("a")})}), 6), "..a..a");
    // A choice with no ready branch still costs its update before the root starts over.
    EXPECT_EQ(run(say("a", {.then = ifElse({say("b", {.when = never})})}), 4), "a.a.");
}

TEST_F(BehaviorTreeTest, ASeriesRunsEachStepWithAllThatFollowsFromIt) {
    const Behavior twice = say("t", {.steps = 2});
    // The first dot is the choice of "c", and the second is the end of the series before it starts
    // over.
    EXPECT_EQ(run(series({twice, twice, say("a", {.then = say("b")}), ifElse({say("c")})}), 11), "ttttab.c.tt");
    // The inner series ends with a silent update of its own, and so does the outer one.
    EXPECT_EQ(run(series({series({say("a")}), say("b")}), 5), "a.b.a");
}

TEST_F(BehaviorTreeTest, ASeriesGivesUpAtANodeThatIsNotReady) {
    const Behavior unready = say("x", {.when = never});
    EXPECT_EQ(run(series({say("a"), unready, say("b")}), 4), "a.a.");
    // It makes no difference whether the unready node is a step of the series or follows from one:
    // "b" is not reached.
    EXPECT_EQ(run(series({say("a", {.then = unready}), say("b")}), 4), "a.a.");
    // A series counts as unready if its first step is, or if its own condition fails, so the
    // choice passes over both and takes "b".
    EXPECT_EQ(run(ifElse({series({unready}), series({.when = never}, {say("a")}), say("b")}), 2), ".b");
}

TEST_F(BehaviorTreeTest, FollowingAStateLastsWhileItAdvances) {
    const Behavior wait = follow(attack, {.does = journal.writing("w")});
    const Behavior strike = act({.does = [this] { machine.transitTo(attack); }});
    // The machine is idle here, so the wait lasts one update.
    EXPECT_EQ(run(series({say("a"), wait, say("z")}), 4), "awz.");
    // The silent first update enters the attack, and the machine plays frame one of four in that
    // round. Three frames are left, hence three times "w".
    EXPECT_EQ(run(series({strike, wait, say("z")}), 6), ".wwwz.");

    attack.setReadyCondition(never);
    EXPECT_EQ(run(series({say("a"), wait, say("z")}), 4), "a.a.");
}

TEST_F(BehaviorTreeTest, ARandomChoiceGoesByTheWeightsOfTheReadyBranches) {
    const std::string story = run(randomly({
                                      say("a", {.weight = 7}),
                                      say("x", {.weight = 0}),
                                      say("b"),
                                      say("x", {.weight = 50, .when = never}),
                                      say("c"),
                                  }),
                                  18'000);
    // A round is a choice and a letter, so 18,000 updates give 9,000 letters. The ready weights
    // are 7, 0, 1 and 1, which makes 7/9 of them "a" and 1/9 each "b" and "c"; the unready 50 must
    // not enter the sum. The margins are over three standard deviations wide.
    EXPECT_NEAR(std::ranges::count(story, 'a'), 7000, 150);
    EXPECT_NEAR(std::ranges::count(story, 'b'), 1000, 100);
    EXPECT_NEAR(std::ranges::count(story, 'c'), 1000, 100);
    EXPECT_EQ(std::ranges::count(story, 'x'), 0);
}

TEST_F(BehaviorTreeTest, AChoiceDrawsOneNumberOrNoneAndAllocatesNothing) {
    BehaviorTree lone(randomly({act({}), act({.when = never})}));
    BehaviorTree nested(series({randomly({act({}), act({})})}));
    nested.init();
    // A copy of the generator, taken before the trees run. Advanced by one number, it must agree
    // with the real one afterwards, so the two trees together have drawn exactly once: the lone
    // ready branch needs no draw, the pair needs one.
    platform::RandomSource expected = platform::runtime().random();

    // Counting starts once the trees are built, since only their updates must not allocate.
    const support::AllocationCounter allocations;
    for (int update = 0; update < 2; ++update) {
        lone.update();
        nested.update();
    }
    EXPECT_EQ(allocations.count(), 0u);
    expected.next();
    EXPECT_EQ(platform::runtime().random().next(), expected.next());
}

} // namespace

} // namespace engine
