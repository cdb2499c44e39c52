/*
 * Checks the desk that shows one screen at a time, the buttons and keys that lead from screen to
 * screen, and the grid that places objects in cells. The fixture puts a desk with screens A and B
 * on a headless stage, and each JournalScreen writes down the calls it receives, so that their
 * order can be compared as text. The active name changes as soon as a screen is shown, while
 * drawing and the end of the transition need later frames from the host.
 */
#include "engine/desk/screens/BaseScreen.h"

#include "engine/Fixtures.h"
#include "engine/desk/SBaseDesk.h"
#include "engine/utils/grid/GridUtil.h"
#include "platform/PlatformFixtures.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenNavigator.h"

namespace engine {
namespace {

using platform::Button;
using platform::Rectangle;
using testing::ElementsAre;

class JournalScreen : public BaseScreen {
public:
    using BaseScreen::BaseScreen;

    // Only int properties are expected here; any other type would make any_cast throw.
    void setProperty(const std::string& name, const std::any& value) override {
        journal.write(name + '=' + std::to_string(std::any_cast<int>(value)) + ' ');
    }

    const std::shared_ptr<Button> button = addChild(std::make_shared<Button>());
    Journal journal;

private:
    void initialize() override { journal.write("initialize "); }
    void draw() override { journal.write("draw "); }
    void addedToStageHandler() override {
        // The base handler comes first, so "added" is written only once its work is done.
        BaseScreen::addedToStageHandler();
        journal.write("added ");
    }
};

struct Screens : testing::Test, StagedDevice {
    std::shared_ptr<JournalScreen> add(const char* name) {
        auto screen = std::make_shared<JournalScreen>(name);
        desk->addScreen(*screen);
        return screen;
    }

    static const std::string& shown() { return SBaseDesk::CURRENT_NAVIGATOR().activeScreenName(); }

    // Declared before the desk, so that alerts raised while the fixture is built are caught as
    // well.
    platform::ConsoleLines console;
    // The screens below are added through the desk as they are initialised, so it has to stand
    // before them.
    std::shared_ptr<SBaseDesk> desk = display.stage().addChild(std::make_shared<SBaseDesk>());
    std::shared_ptr<JournalScreen> first = add("A");
    std::shared_ptr<JournalScreen> second = add("B");
};

TEST_F(Screens, AreInitialisedOnceAndGivenTheirPropertiesAtEachShowing) {
    first->editProperty("level", 1);
    desk->showScreen(*first);
    host.runFrames(3);
    EXPECT_EQ(first->journal.take(), "level=1 initialize added draw ");

    desk->showScreen(*second);
    EXPECT_EQ(first->stage(), nullptr);
    // The screen is off the stage here, so the new value waits and is handed over at the next
    // showing, this time without an initialize.
    first->editProperty("level", 2);
    desk->showScreen(*first);
    host.runFrames(3);
    EXPECT_EQ(first->journal.take(), "level=2 added draw ");
}

TEST_F(Screens, CompleteTheirChangeWithinAFewTenthsOnceDrawnAndTakeNoTouchUntilThen) {
    const platform::Point spot{50, 25};
    for (const auto& screen : {first, second})
        screen->button->setSize(100, 50);
    first->transitScreenWhen(*first->button, *second);
    second->transitScreenWhen(*second->button, *first);
    Journal completions;
    const auto listener = SBaseDesk::CURRENT_NAVIGATOR().addEventListener(
        platform::ScreenNavigator::TRANSITION_COMPLETE, completions.writing("complete "));

    desk->showScreen(*first);
    host.runFor(0.3);
    EXPECT_EQ(completions.take(), "complete ");
    // The screen changes as the finger lifts, a frame before a tap ends.
    host.tap(spot);
    // Steps back from the end of the tap by one frame, to the moment of the change in seconds.
    // From there runUntil measures, so the limits of 0.2 and 0.3 count from the change and not
    // from the tap.
    const double changed = double(host.milliseconds()) / 1000 - 1 / platform::runtime().frameRate();
    const auto runUntil = [&](double seconds) { host.runFor(changed + seconds - double(host.milliseconds()) / 1000); };
    EXPECT_EQ(shown(), "B");
    // B's button would lead back to A, so B still being shown proves that the touch was ignored.
    host.tap(spot);
    runUntil(0.2);
    EXPECT_EQ(shown(), "B");
    EXPECT_EQ(completions.take(), "");
    runUntil(0.3);
    EXPECT_EQ(completions.take(), "complete ");
    host.tap(spot);
    EXPECT_EQ(shown(), "A");

    // Cut short by another, a change never completes; and a late frame cannot end one before it has been drawn.
    desk->showScreen(*second);
    host.runFrames();
    desk->showScreen(*first);
    // One second is longer than a whole change, yet the first frame after it only draws, and the
    // second completes. Of the three changes since the last tap, this is the only one to be
    // reported.
    host.advanceClock(1000);
    host.runFrames();
    EXPECT_EQ(completions.take(), "");
    host.runFrames();
    EXPECT_EQ(completions.take(), "complete ");
}

TEST_F(Screens, FollowTheirWiringOnlyWhileShown) {
    int received = 0;
    first->transitScreenWhen(*first->button, *second);
    // The trailing 7 travels as the data of the event and is added only if the function runs, so
    // received tells whether B was listening.
    second->callFuncWhen(
        *second->button, platform::Event::TRIGGERED, "count",
        [&](platform::Event& event) { received += std::any_cast<int>(event.data()); }, 7);
    desk->showScreen(*first);

    second->button->trigger();
    EXPECT_EQ(received, 0);
    first->button->trigger();
    EXPECT_EQ(shown(), "B");
    second->button->trigger();
    EXPECT_EQ(received, 7);
}

TEST_F(Screens, RefuseASecondBindingOfOneName) {
    const auto other = first->addChild(std::make_shared<Button>());
    first->transitScreenWhen(*first->button, *second);
    // A binding is named after its two screens and not its button, so this one clashes with the
    // line above. The first is kept and the second button does nothing.
    first->transitScreenWhen(*other, *second);
    EXPECT_THAT(console, ElementsAre("[Alert] Event Name ' from A to B 'already exist."));

    desk->showScreen(*first);
    other->trigger();
    EXPECT_EQ(shown(), "A");
}

TEST_F(Screens, HearTheirKeysOnlyOnTheStage) {
    first->transitScreenWhenKeyboard('N', true, *second);
    // The flag chooses between key down and key up. One full press of N therefore goes to B as it
    // goes down and back to A as it comes up.
    second->transitScreenWhenKeyboard('N', false, *first);
    desk->showScreen(*first);

    host.keyDown('M');
    EXPECT_EQ(shown(), "A");
    host.keyDown('N');
    EXPECT_EQ(shown(), "B");
    host.keyUp('N');
    EXPECT_EQ(shown(), "A");
}

TEST_F(Screens, HaveOnlyOneDesk) {
    // The second desk is only a temporary, and the first remains the current one even after it is
    // gone.
    EXPECT_EQ(SBaseDesk().numChildren(), 0);
    EXPECT_EQ(SBaseDesk::CURRENT_DESK(), desk.get());
    EXPECT_THAT(console, ElementsAre("[Alert] Do not build Desk more than once."));
}

TEST(GridUtil, PlacesAnObjectOnItsPaddedCells) {
    // Cells of 100 by 50, from (10, 60) on.
    GridUtil grid(340, 280, 10, 30, 60, 20);
    grid.setNumColumn(3);
    grid.setNumRow(4);
    const auto placed = [](const std::function<void(platform::Quad&)>& place) {
        // Each case starts with a fresh quad at (1, 2), so a coordinate that the grid leaves alone
        // shows up as such.
        platform::Quad quad(20, 10);
        quad.setPosition({1, 2});
        place(quad);
        return quad.bounds();
    };
    const auto bordered = [&](bool left, bool top, bool right, bool bottom) {
        // The numbers after the right and bottom flags are spans: two columns from column 1 on end
        // at 310, and three rows from row 1 on end at 260.
        return placed([&](auto& quad) { grid.snapToGridlineBorder(quad, 1, 1, left, top, right, 2, bottom, 3); });
    };

    EXPECT_EQ(bordered(true, true, false, false), (Rectangle{110, 110, 20, 10}));
    EXPECT_EQ(bordered(false, false, true, true), (Rectangle{290, 250, 20, 10}));
    // With opposite borders both set, the quad is stretched between them, from 110 to 310 and from
    // 110 to 260.
    EXPECT_EQ(bordered(true, true, true, true), (Rectangle{110, 110, 200, 150}));
    EXPECT_EQ(bordered(false, false, false, false), (Rectangle{1, 2, 20, 10}));
    // Columns 1 and 2 run from 110 to 310 with their middle at 210, so a quad 20 wide starts at
    // 200.
    EXPECT_EQ(placed([&](auto& quad) { grid.snapToGridlineCenter(quad, 1, 0, 2, 1); }), (Rectangle{200, 80, 20, 10}));
    EXPECT_EQ(placed([&](auto& quad) { grid.snapToCenter(quad); }), (Rectangle{150, 155, 20, 10}));

    const platform::ConsoleLines console;
    platform::Quad sizeless(0, 0);
    // Aligning to the right or bottom needs a size. Without one the grid warns, and the quad ends
    // up on the border itself.
    grid.snapToGridlineBorder(sizeless, 0, 0, false, false, true, 1, true);
    EXPECT_EQ(sizeless.position(), (platform::Point{110, 110}));
    EXPECT_THAT(console, ElementsAre("[Brick] Update the width before using GridUtil.",
                                     "[Brick] Update the height before using GridUtil."));
}

} // namespace
} // namespace engine
