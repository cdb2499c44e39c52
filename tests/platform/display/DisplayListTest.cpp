/*
 * Drives the display list through a windowless scene and checks placement, event dispatch, hit
 * testing and input. The group is a child of the stage, so a quad put into it makes the chain
 * quad, group, stage that bubbling events climb. Listeners write lines to one shared log, which
 * shows both who heard an event and in what order. Taking the log empties it, so a later
 * expectation sees only what came after.
 */
#include "platform/PlatformFixtures.h"
#include "platform/display/InputEvents.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The stage is 100 x 50, at two pixels to the unit.
struct DisplayListTest : testing::Test, Scene {
    DisplayListTest() : Scene(200, 100, 2) {}

    void note(DisplayObject& object, std::string_view type, const std::string& line) {
        handles.push_back(object.addEventListener(type, [this, line] { log.push_back(line); }));
    }

    // The phase indexes the names, so they must stand in the order of the enum's values. A
    // cancelled touch is logged as such whatever its phase.
    void noteTouches(DisplayObject& object, const std::string& name) {
        handles.push_back(object.addEventListener<TouchEvent>(TouchEvent::TOUCH, [this, name](const TouchEvent& event) {
            constexpr const char* PHASES[] = {"hover", "began", "stationary", "moved", "ended"};
            const Touch& touch = event.touch;
            log.push_back(name + ' ' + std::to_string(touch.id) + ' ' +
                          (touch.isCancelled ? "cancelled" : PHASES[static_cast<int>(touch.phase)]));
        }));
    }

    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::vector<Handle> handles;
    std::shared_ptr<Container> group = stage.addChild(std::make_shared<Container>());
};

// The pivot (2, 1) is the point that lands on the quad's position. Across, 0 to 10 becomes -2 to 8
// about the pivot, then 4 to -16 after scaling by -2, then 34 to 14 at x = 30.
TEST_F(DisplayListTest, PivotScaleAndMirrorPlaceAnObject) {
    const auto quad = addQuad(*group, {30, 20, 10, 4});
    quad->setPivot({2, 1});
    quad->setScaleX(-2);
    group->setPosition({5, 5});
    group->setScale(0.5);

    EXPECT_EQ(quad->bounds(), (Rectangle{14, 19, 20, 4}));
    // The group halves and then shifts by 5: 14 becomes 12, and 19 becomes 14.5.
    EXPECT_EQ(quad->boundsIn(stage), (Rectangle{12, 14.5, 10, 2}));
    EXPECT_EQ(quad->globalToLocal({20, 15}), (Point{2, 1}));

    // A width is reached by scaling: the contents are 20 wide unscaled, so 40 needs a scale of 2.
    group->setWidth(40);
    EXPECT_EQ(group->scaleX(), 2);
}

TEST_F(DisplayListTest, EventsBubbleUntilStopped) {
    const auto quad = addQuad(*group, {});
    note(*quad, "ping", "quad");
    note(*group, "ping", "group");
    note(stage, "ping", "stage");
    note(*quad, "pong", "other type");

    quad->dispatchEventWith("ping");
    EXPECT_THAT(takeLog(), ElementsAre("quad"));
    quad->dispatchEventWith("ping", true);
    EXPECT_THAT(takeLog(), ElementsAre("quad", "group", "stage"));

    // The stopper sits on the group, so the group's own earlier listener still logs while the
    // stage hears nothing.
    const Handle stopper = group->addEventListener("ping", [&](Event& event) {
        EXPECT_EQ(event.target(), quad.get());
        EXPECT_EQ(event.currentTarget(), group.get());
        event.stopPropagation();
    });
    quad->removeEventListeners("ping");
    quad->dispatchEventWith("ping", true);
    EXPECT_THAT(takeLog(), ElementsAre("group"));
    EXPECT_TRUE(quad->hasEventListener("pong"));
}

// The quad is held by reference and weak pointer, which leaves the group as its owner. Removing it
// in mid-dispatch must not destroy it before its remaining listeners have run, yet it must be gone
// afterwards.
TEST_F(DisplayListTest, AListenerMayChangeTheListenersAndDropItsOwnObject) {
    Quad& quad = *addQuad(*group, {});
    const std::weak_ptr<DisplayObject> watched = quad.weak_from_this();
    Handle first, second;
    first = quad.addEventListener("ping", [&] {
        first.cancel();
        second.cancel();
        // Listeners added during a dispatch stay silent in it. A hundred of them would also
        // disturb a walk over a list that moves as it grows.
        for (int i = 0; i < 100; ++i)
            note(quad, "ping", "too late");
        quad.removeFromParent();
    });
    second = quad.addEventListener("ping", [] { FAIL(); });
    note(quad, "ping", "third");
    note(stage, "ping", "stage");

    quad.dispatchEventWith("ping", true);
    // The stage still hears the event although the quad has already left its parent, so bubbling
    // does not depend on the parent link at that moment.
    EXPECT_THAT(log, ElementsAre("third", "stage"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(DisplayListTest, EachObjectHearsOnceOfEnteringAndLeavingTheStage) {
    const auto branch = std::make_shared<Container>();
    const auto fickle = addQuad(*branch, {});
    const auto leaf = addQuad(*branch, {});
    const auto late = std::make_shared<Quad>(1, 1);
    note(*leaf, Event::ADDED_TO_STAGE, "leaf on");
    note(*late, Event::ADDED_TO_STAGE, "late on");
    note(*leaf, Event::REMOVED_FROM_STAGE, "leaf off");
    handles.push_back(leaf->addEventListener(Event::REMOVED_FROM_STAGE, [&] { EXPECT_EQ(leaf->stage(), &stage); }));
    // Changes the branch while it is being told of the stage: one child leaves and another
    // arrives. The newcomer must hear once, not again from the walk in progress, and the leaf must
    // not be skipped.
    handles.push_back(fickle->addEventListener(Event::ADDED_TO_STAGE, [&] {
        fickle->removeFromParent();
        branch->addChild(late);
    }));

    group->addChild(branch);
    // Adding a child a second time moves it to the end and sends no new event.
    branch->addChild(leaf);
    EXPECT_THAT(takeLog(), ElementsAre("late on", "leaf on"));
    EXPECT_THAT(branch->children(), ElementsAre(late, leaf));
    // The group is an ancestor of the branch, so this would close a loop.
    EXPECT_THROW(branch->addChild(group), Error);

    group->removeFromParent();
    EXPECT_THAT(takeLog(), ElementsAre("leaf off"));
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST_F(DisplayListTest, TheTopmostVisibleTouchableObjectIsHit) {
    const auto under = addQuad(stage, {0, 0, 20, 20});
    // Adding the group again lifts it above the quad just put on the stage. Transparency does not
    // stop a hit, but clipping, untouchability and invisibility do.
    const auto over = addQuad(*stage.addChild(group), {10, 10, 20, 20});
    over->setAlpha(0);
    EXPECT_EQ(stage.hitTest({10, 10}), over.get());
    EXPECT_EQ(stage.hitTest({30, 15}), &stage);
    EXPECT_EQ(stage.hitTest({-1, 15}), nullptr);

    group->setClipRect(Rectangle{15, 15, 50, 50});
    EXPECT_EQ(stage.hitTest({12, 12}), under.get());
    group->setTouchable(false);
    EXPECT_EQ(stage.hitTest({16, 16}), under.get());
    under->setVisible(false);
    EXPECT_EQ(stage.hitTest({16, 16}), &stage);
}

TEST_F(DisplayListTest, EachFingerStaysWithTheObjectOnWhichItBegan) {
    const auto left = addQuad(*group, {0, 0, 50, 50});
    const auto right = addQuad(stage, {50, 0, 50, 50});
    noteTouches(*left, "left");
    noteTouches(*right, "right");

    host.fingerDown({10, 10}, 1);
    host.fingerDown({60, 10}, 2);
    // Finger 1 is now over the right quad, but the left one hears the move. A move to the same
    // place counts as stationary, and a second lift of finger 2 is ignored.
    host.fingerMove({70, 10}, 1);
    host.fingerMove({60, 10}, 2);
    host.fingerUp({-5, 10}, 2);
    host.fingerUp({60, 10}, 2);
    EXPECT_THAT(takeLog(),
                ElementsAre("left 1 began", "right 2 began", "left 1 moved", "right 2 stationary", "right 2 ended"));

    noteTouches(*group, "group");
    // Finger 1 was never lifted, so its old touch is cancelled, up to the group, before its new
    // one begins.
    left->removeFromParent();
    host.fingerDown({60, 10}, 1);
    EXPECT_THAT(takeLog(), ElementsAre("left 1 cancelled", "group 1 cancelled", "right 1 began"));
}

TEST_F(DisplayListTest, TheBackgroundEndsTouchesAndKeysAndLetsNothingIn) {
    noteTouches(stage, "stage");
    note(stage, KeyboardEvent::KEY_UP, "key up");
    note(stage, EnterFrameEvent::ENTER_FRAME, "frame");
    host.fingerDown({10, 10});
    host.keyDown('A');
    // A key pressed twice without a release still gives a single key-up below.
    host.keyDown('A');
    takeLog();

    host.setActive(false);
    EXPECT_THAT(takeLog(), ElementsAre("stage 0 cancelled", "key up"));
    EXPECT_TRUE(host.mixer().isPaused());
    host.tap({10, 10}, 1);
    host.setActive(true);
    // These releases belong to a touch and a key that the background has already ended, so nobody
    // hears them.
    host.fingerUp({10, 10});
    host.keyUp('A');
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(host.mixer().isPaused());
}

} // namespace
} // namespace platform
