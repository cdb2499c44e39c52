/*
 * Checks how the state of the bricks reaches the screen. A visual copies the rectangle of its
 * brick to a display object whenever its plane is updated, and a game screen moves its camera
 * towards the focus and scrolls each plane by the plane's own ratios. The bricks therefore have to
 * be updated before the plane. Planes take off visuals that have ended but do not destroy them,
 * because the tests own both.
 */
#include "engine/Fixtures.h"
#include "engine/boxset/bricks/rect/TextureBrick.h"
#include "engine/boxset/bricks/value/numeric/NumericBrick.h"
#include "engine/boxset/packs/PooledPack.h"
#include "engine/boxset/visualize/NumericVisualize.h"
#include "engine/boxset/visualize/QuickVisualize.h"
#include "engine/boxset/visualize/TextureVisualize.h"
#include "engine/desk/camera/CameraPack.h"
#include "engine/desk/planes/BasePlane.h"
#include "engine/desk/screens/BaseGameScreen.h"
#include "platform/base/Console.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Quad.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace engine {

namespace {

using platform::Point;
using platform::Rectangle;

// A pack with a picture of 40 by 60 on a pivot. The pivot is declared first because the texture
// brick takes its address.
struct Actor : PooledPack {
    Actor() : PooledPack("Actor", "Actor") { texture.setTexture(pictureOfSize(40, 60)); }

    using PooledPack::revive;

    PivotBrick& pivot = makeChild<PivotBrick>(*this, Point{100, 200}, Point{-10, 0});
    TextureBrick& texture = makeChild<TextureBrick>(*this, &pivot);
};

struct PlaneTest : testing::Test, StagedDevice {
    void step() {
        // The actor goes first, or the plane would show the rectangle of the step before.
        actor.update();
        plane->update();
    }

    static std::shared_ptr<platform::Quad> square() { return std::make_shared<platform::Quad>(1, 1); }

    // The picture refers to the actor's texture, so the actor has to be built before it and
    // destroyed after it.
    Actor actor;
    TextureVisualize picture{actor.texture};
    std::shared_ptr<BasePlane> plane = std::make_shared<BasePlane>();
};

/// A visual that counts what is done to it.
struct Watched final : BaseVisualize {
    struct Counts {
        int updates = 0;
        int disposals = 0;
        int destructions = 0;

        // Lets a test compare all three counts at once, so an unexpected call of another kind
        // fails too.
        bool operator==(const Counts&) const = default;
    };

    Watched(const IRect& rect, Counts& counts)
        : BaseVisualize(std::make_shared<platform::Quad>(1, 1), &rect), _counts(counts) {}
    ~Watched() override { ++_counts.destructions; }
    void dispose() override {
        ++_counts.disposals;
        BaseVisualize::dispose();
    }
    // Replaces the base's work instead of adding to it, so the display object stays as it was
    // made.
    void updateDisplayObjectProperties() override { ++_counts.updates; }

    // A reference, so that the destructor can still count in an object that outlives the visual.
    Counts& _counts;
};

TEST_F(PlaneTest, APictureCoversItsRectangleWhicheverWayItFaces) {
    const auto image = plane->addVisualize(picture)->displayObject();
    step();
    EXPECT_EQ(image->bounds(), (Rectangle{90, 200, 40, 60}));

    actor.pivot.setMirrorX(true);
    step();
    // The pivot's shift of -10 is reflected along with the picture: 100 + 10 - 40 = 70. The image
    // is flipped by its scale, but its bounds still cover exactly that rectangle.
    EXPECT_EQ(image->bounds(), (Rectangle{70, 200, 40, 60}));
    EXPECT_EQ(image->scaleX(), -1);

    actor.texture.setVisible(false);
    step();
    EXPECT_FALSE(image->isVisible());
}

TEST_F(PlaneTest, ABarIsCentredOnItsOffsetsAndFillsFromTheLeft) {
    RectBrick place(actor, &actor.pivot, {-3, -40, 200, 20});
    NumericBrick hp(actor, NumberType(25, 0, 100));
    NumericVisualize visual(place, hp, BarStyle{.borderWeight = 3, .embossStrength = 0.2});
    plane->addVisualize(visual);
    actor.pivot.setMirrorX(true);
    step();

    const auto& bar = static_cast<const platform::Container&>(*visual.displayObject());
    // The place's x and y count from the pivot straight to the middle of the bar: 100 - 3 and 200
    // - 40. Neither the pivot's shift of -10 nor its mirroring plays a part.
    EXPECT_EQ(bar.bounds().center(), (Point{97, 160}));
    // The frame adds a border of 3 on every side, so 200 by 20 becomes 206 by 26. A value of 25
    // out of 100 fills 50 of the 200, and the last child covers the lower half.
    EXPECT_EQ(bar.children().at(0)->bounds(), (Rectangle{0, 0, 206, 26}));
    EXPECT_EQ(bar.children().at(1)->bounds(), (Rectangle{3, 3, 50, 20}));
    EXPECT_EQ(bar.children().at(2)->bounds(), (Rectangle{0, 13, 206, 13}));

    // The fill follows the value, and the frame the size.
    hp.setValue(50);
    step();
    EXPECT_EQ(bar.children().at(1)->bounds(), (Rectangle{3, 3, 100, 20}));
    place.setWidth(100);
    place.setHeight(10);
    step();
    EXPECT_EQ(bar.children().at(0)->bounds(), (Rectangle{0, 0, 106, 16}));
    EXPECT_EQ(bar.children().at(1)->bounds(), (Rectangle{3, 3, 50, 10}));
    EXPECT_EQ(bar.children().at(2)->bounds(), (Rectangle{0, 8, 106, 8}));
}

TEST_F(PlaneTest, EndedVisualsLeaveAtTheNextUpdateEvenWhileThePlaneIsNotShown) {
    Journal journal;
    const platform::ConsoleRedirect console([&](std::string_view line) { journal.write(line); });
    const auto corpse = square();
    QuickVisualize lying(corpse);
    QuickVisualize ended(square());
    BaseVisualize empty(square(), nullptr);
    for (IBaseVisualize* visual : std::initializer_list<IBaseVisualize*>{&picture, &lying, &ended, &empty})
        plane->addVisualize(*visual);
    ended.dispose();
    actor.dispose();
    plane->setShowed(false);
    // Ending a visual does not take it off at once; all four are still children until the plane is
    // updated.
    EXPECT_EQ(plane->numChildren(), 4);

    EXPECT_EQ(journal.of(*plane), "[Show nothing, Auto Disposed]");
    EXPECT_EQ(plane->numChildren(), 1);
    // A QuickVisualize has no brick behind it whose end it could follow, so this one stays until
    // it is disposed of itself.
    EXPECT_EQ(corpse->parent(), plane.get());
}

// Nothing is freed inside a step: the visual is its owner's, to show again or to let go when the match is over.
TEST_F(PlaneTest, AVisualIsTakenOffNeitherDisposedNorDestroyedAndComesBackOnceAndOnTop) {
    Watched::Counts counts;
    Watched visual(actor.texture, counts);
    QuickVisualize standing(square());
    plane->addVisualize(visual);
    plane->addVisualize(standing);
    actor.dispose();
    step();
    // Not even an update is counted, so an ended visual is dropped before it would be refreshed.
    EXPECT_EQ(counts, Watched::Counts{});
    EXPECT_EQ(visual.displayAt(), nullptr);
    EXPECT_EQ(plane->numChildren(), 1);

    // A pack that is revived in the step in which it ended is still on the plane.
    actor.revive();
    plane->addVisualize(visual);
    plane->addVisualize(visual);
    step();
    // Although it was added twice, the visual is updated once in the step.
    EXPECT_EQ(counts, (Watched::Counts{.updates = 1}));
    EXPECT_EQ(plane->children().back(), visual.displayObject());
    plane->dispose();
    // Disposing of the plane disposes of the visuals still on it, but the objects themselves live
    // on with the test.
    EXPECT_EQ(counts, (Watched::Counts{.updates = 1, .disposals = 1}));
}

TEST_F(PlaneTest, AVisualIsOnOnePlaneAtATime) {
    const auto other = std::make_shared<BasePlane>();
    QuickVisualize visual(square());
    plane->addVisualize(visual);
    EXPECT_EQ(other->addVisualize(visual), &visual);
    EXPECT_EQ(std::pair(plane->numChildren(), other->numChildren()), std::pair(0, 1));

    // The visual is on the other plane by now, yet this call takes it off there. Only a visual
    // that is on no plane gives null.
    EXPECT_EQ(plane->removeVisualize(visual), &visual);
    EXPECT_EQ(other->numChildren(), 0);
    EXPECT_EQ(plane->removeVisualize(visual), nullptr);
    QuickVisualize nothing(nullptr);
    EXPECT_EQ(plane->addVisualize(nothing), nullptr);

    // One that ends its life on a plane leaves it.
    {
        QuickVisualize brief(square());
        plane->addVisualize(visual);
        plane->addVisualize(brief);
    }
    EXPECT_EQ(plane->numChildren(), 1);
    // The destroyed visual must have left no trace, or this update would reach into an object that
    // is gone.
    plane->update();
}

struct GameScreenTest : PlaneTest {
    GameScreenTest() {
        // The order of adding is the order of drawing, with the interface on top.
        for (const auto& layer : {background, plane, interface})
            screen->addPlane(layer);
        screen->setCamera(std::make_unique<CameraPack>("Camera", 50, -50));
        screen->init();
    }

    void focusOn(Point position) {
        actor.pivot.setPosition(position);
        // Setting the focus makes the next update jump straight to it instead of travelling, so a
        // test can start from a known view.
        screen->camera()->setFocus(actor.pivot);
        screen->update();
    }

    std::shared_ptr<BaseGameScreen> screen = std::make_shared<BaseGameScreen>("GAME");
    // The ratios are those of x and y. At 0.7 the background moves 70 pixels for every 100 of the
    // arena, and at 0 the interface stands still.
    std::shared_ptr<BasePlane> background = std::make_shared<BasePlane>(0.7, 0.9);
    std::shared_ptr<BasePlane> interface = std::make_shared<BasePlane>(0, 0);
};

TEST_F(GameScreenTest, TheCameraTravelsAtItsSpeedWithoutAllocating) {
    plane->addVisualize(picture);
    focusOn({420, 500});
    actor.pivot.setPosition({540, 430});

    const support::AllocationCounter allocations;
    // From (420, 500) each axis moves by at most 50 per update and stops at its goal. The height
    // needs 50 and then 20, while the width needs 50, 50 and 20.
    for (const Point expected : {Point{470, 450}, {520, 430}, {540, 430}}) {
        screen->update();
        EXPECT_EQ(screen->camera()->position(), expected);
    }
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(GameScreenTest, TheViewStaysInsideTheArenaAndEachPlaneScrollsByItsRatios) {
    focusOn({100, 700});
    // The stage shows 800 by 480 of an arena of 1024 by 768. The middle of the view can therefore
    // get no closer to an edge than 400 across and 240 down, which makes 768 - 240 = 528 the
    // lowest y.
    EXPECT_EQ(screen->camera()->position(), (Point{400, 528}));
    EXPECT_EQ(plane->position(), (Point{0, -288}));
    EXPECT_DOUBLE_EQ(background->y(), -259.2);

    focusOn({1000, 0});
    EXPECT_EQ(plane->position(), (Point{-224, 0}));
    // The plane has moved by 400 - 624 = -224, and 0.7 of that is -156.8.
    EXPECT_DOUBLE_EQ(background->x(), -156.8);
    EXPECT_EQ(interface->position(), Point());
}

TEST_F(GameScreenTest, OnAStageWiderThanTheArenaTheArenaStandsCentredBeforeItsBackground) {
    display.stage().setStageSize(1366, 480);
    // The screen is initialised again after the resize, so that it works with the new stage size.
    screen->init();
    for (const double x : {0, 600, 700, 1024}) {
        focusOn({x, 700});
        screen->update();
        EXPECT_EQ(screen->camera()->x(), 512);
        // The spare width is shared equally: (1366 - 1024) / 2 = 171. The background gets the same
        // 171, not scaled by its ratio, wherever the focus is.
        EXPECT_EQ(plane->position(), (Point{171, -288}));
        EXPECT_EQ(background->x(), 171);
        EXPECT_EQ(interface->position(), Point());
    }
}

TEST_F(GameScreenTest, TheViewStaysWhereItWasWhenItsFocusEnds) {
    focusOn({500, 400});
    // The pivot moves on just before its pack ends, and the view must not follow this last move.
    // It stays at 400 - 500 and 240 - 400.
    actor.pivot.setX(600);
    actor.dispose();
    screen->update();
    EXPECT_FALSE(screen->camera()->hasFocus());
    // Without a focus the camera has no position to give, yet the update above still has to run.
    EXPECT_THROW(screen->camera()->x(), platform::Error);
    EXPECT_EQ(plane->position(), (Point{-100, -160}));
}

TEST_F(GameScreenTest, TheNextMatchFindsThePlanesEmptyAndUnfiltered) {
    plane->addVisualize(picture);
    plane->setFilter(std::make_shared<platform::ColorMatrixFilter>(platform::ColorMatrixFilter::inversion()));
    focusOn({500, 400});
    screen->dispose();
    screen->init();
    EXPECT_EQ(plane->numChildren(), 0);
    // The planes survive the end of a match and are used again; only their visuals, the filter and
    // the camera's focus are gone.
    EXPECT_FALSE(plane->filter() || plane->isDisposed() || screen->camera()->hasFocus());
}

TEST_F(GameScreenTest, APlaneIsOnOneScreenAtATime) {
    const auto other = std::make_shared<BaseGameScreen>("OTHER");
    other->addPlane(plane);
    focusOn({500, 400});
    EXPECT_EQ(plane->parent(), other.get());
    // This screen's update no longer scrolls the plane, since it now belongs to the other screen.
    EXPECT_EQ(plane->position(), Point());

    // As with visuals, any screen can take the plane off the one that holds it, and a second
    // attempt gives null.
    EXPECT_EQ(screen->removePlane(*plane), plane);
    EXPECT_EQ(plane->parent(), nullptr);
    EXPECT_EQ(screen->removePlane(*plane), nullptr);
    EXPECT_EQ(screen->addPlane(nullptr), nullptr);
}

} // namespace

} // namespace engine
