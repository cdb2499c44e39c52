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

struct Actor : PooledPack {
    Actor() : PooledPack("Actor", "Actor") { texture.setTexture(pictureOfSize(40, 60)); }

    using PooledPack::revive;

    PivotBrick& pivot = makeChild<PivotBrick>(*this, Point{100, 200}, Point{-10, 0});
    TextureBrick& texture = makeChild<TextureBrick>(*this, &pivot);
};

struct PlaneTest : testing::Test, StagedDevice {
    void step() {
        actor.update();
        plane->update();
    }

    static std::shared_ptr<platform::Quad> square() { return std::make_shared<platform::Quad>(1, 1); }

    Actor actor;
    std::shared_ptr<BasePlane> plane = std::make_shared<BasePlane>();
};

TEST_F(PlaneTest, APictureCoversItsRectangleWhicheverWayItFaces) {
    const auto image = plane->show<TextureVisualize>(actor.texture).displayObject();
    step();
    EXPECT_EQ(image->bounds(), (Rectangle{90, 200, 40, 60}));

    actor.pivot.setMirrorX(true);
    step();
    EXPECT_EQ(image->bounds(), (Rectangle{70, 200, 40, 60}));
    EXPECT_EQ(image->scaleX(), -1);

    actor.texture.setVisible(false);
    step();
    EXPECT_FALSE(image->isVisible());
}

TEST_F(PlaneTest, ABarIsCentredOnItsOffsetsAndFillsFromTheLeft) {
    const RectBrick place(actor, &actor.pivot, {-3, -40, 200, 20});
    const NumericBrick hp(actor, NumberType(25, 0, 100));
    const auto& visual = plane->show<NumericVisualize>(place, hp, BarStyle{.borderWeight = 3, .embossStrength = 0.2});
    actor.pivot.setMirrorX(true);
    step();

    const auto& bar = static_cast<const platform::Container&>(*visual.displayObject());
    EXPECT_EQ(bar.bounds().center(), (Point{97, 160}));
    EXPECT_EQ(bar.children().at(0)->bounds(), (Rectangle{0, 0, 206, 26}));
    EXPECT_EQ(bar.children().at(1)->bounds(), (Rectangle{3, 3, 50, 20}));
    EXPECT_EQ(bar.children().at(2)->bounds(), (Rectangle{0, 13, 206, 13}));
}

TEST_F(PlaneTest, EndedVisualsLeaveAtTheNextUpdateEvenWhileThePlaneIsNotShown) {
    Journal journal;
    const platform::ConsoleRedirect console([&](std::string_view line) { journal.write(line); });
    const auto corpse = square();
    plane->show<TextureVisualize>(actor.texture);
    plane->show<QuickVisualize>(corpse);
    plane->show<QuickVisualize>(square()).dispose();
    plane->show<BaseVisualize>(square(), nullptr);
    actor.dispose();
    plane->setShowed(false);
    EXPECT_EQ(plane->numChildren(), 4);

    EXPECT_EQ(journal.of(*plane), "[Show nothing, Auto Disposed]");
    EXPECT_EQ(plane->numChildren(), 1);
    EXPECT_EQ(corpse->parent(), plane.get());
}

TEST_F(PlaneTest, APackRevivedBeforeItsVisualWasDroppedIsDrawnOnceAndOnTop) {
    plane->show<TextureVisualize>(actor.texture);
    plane->show<QuickVisualize>(square());
    actor.dispose();
    actor.revive();
    const auto image = plane->show<TextureVisualize>(actor.texture).displayObject();
    step();
    EXPECT_EQ(plane->numChildren(), 2);
    EXPECT_EQ(plane->children().back(), image);
}

TEST_F(PlaneTest, AVisualIsOnOnePlaneAtATime) {
    const auto other = std::make_shared<BasePlane>();
    auto& visual = plane->show<QuickVisualize>(square());
    EXPECT_EQ(other->addVisualize(visual), &visual);
    EXPECT_EQ(std::pair(plane->numChildren(), other->numChildren()), std::pair(0, 1));

    const auto removed = plane->removeVisualize(visual);
    EXPECT_EQ(other->numChildren(), 0);
    EXPECT_EQ(plane->removeVisualize(*removed), nullptr);
    EXPECT_EQ(plane->addVisualize(std::make_unique<QuickVisualize>(nullptr)), nullptr);
}

struct GameScreenTest : PlaneTest {
    GameScreenTest() {
        for (const auto& layer : {background, plane, interface})
            screen->addPlane(layer);
        screen->setCamera(std::make_unique<CameraPack>("Camera", 50, -50));
        screen->init();
    }

    void focusOn(Point position) {
        actor.pivot.setPosition(position);
        screen->camera()->setFocus(actor.pivot);
        screen->update();
    }

    std::shared_ptr<BaseGameScreen> screen = std::make_shared<BaseGameScreen>("GAME");
    std::shared_ptr<BasePlane> background = std::make_shared<BasePlane>(0.7, 0.9);
    std::shared_ptr<BasePlane> interface = std::make_shared<BasePlane>(0, 0);
};

TEST_F(GameScreenTest, TheCameraTravelsAtItsSpeedWithoutAllocating) {
    plane->show<TextureVisualize>(actor.texture);
    focusOn({420, 500});
    actor.pivot.setPosition({540, 430});

    const support::AllocationCounter allocations;
    for (const Point expected : {Point{470, 450}, {520, 430}, {540, 430}}) {
        screen->update();
        EXPECT_EQ(screen->camera()->position(), expected);
    }
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(GameScreenTest, TheViewStaysInsideTheArenaAndEachPlaneScrollsByItsRatios) {
    focusOn({100, 700});
    EXPECT_EQ(screen->camera()->position(), (Point{400, 528}));
    EXPECT_EQ(plane->position(), (Point{0, -288}));
    EXPECT_DOUBLE_EQ(background->y(), -259.2);

    focusOn({1000, 0});
    EXPECT_EQ(plane->position(), (Point{-224, 0}));
    EXPECT_DOUBLE_EQ(background->x(), -156.8);
    EXPECT_EQ(interface->position(), Point());
}

TEST_F(GameScreenTest, OnAStageWiderThanTheArenaTheArenaStandsCentredBeforeItsBackground) {
    display.stage().setStageSize(1366, 480);
    screen->init();
    for (const double x : {0, 600, 700, 1024}) {
        focusOn({x, 700});
        screen->update();
        EXPECT_EQ(screen->camera()->x(), 512);
        EXPECT_EQ(plane->position(), (Point{171, -288}));
        EXPECT_EQ(background->x(), 171);
        EXPECT_EQ(interface->position(), Point());
    }
}

TEST_F(GameScreenTest, TheViewStaysWhereItWasWhenItsFocusEnds) {
    focusOn({500, 400});
    actor.pivot.setX(600);
    actor.dispose();
    screen->update();
    EXPECT_FALSE(screen->camera()->hasFocus());
    EXPECT_THROW(screen->camera()->x(), platform::Error);
    EXPECT_EQ(plane->position(), (Point{-100, -160}));
}

TEST_F(GameScreenTest, TheNextMatchFindsThePlanesEmptyAndUnfiltered) {
    plane->show<TextureVisualize>(actor.texture);
    plane->setFilter(std::make_shared<platform::ColorMatrixFilter>(platform::ColorMatrixFilter::inversion()));
    focusOn({500, 400});
    screen->dispose();
    screen->init();
    EXPECT_EQ(plane->numChildren(), 0);
    EXPECT_FALSE(plane->filter() || plane->isDisposed() || screen->camera()->hasFocus());
}

TEST_F(GameScreenTest, APlaneIsOnOneScreenAtATime) {
    const auto other = std::make_shared<BaseGameScreen>("OTHER");
    other->addPlane(plane);
    focusOn({500, 400});
    EXPECT_EQ(plane->parent(), other.get());
    EXPECT_EQ(plane->position(), Point());

    EXPECT_EQ(screen->removePlane(*plane), plane);
    EXPECT_EQ(plane->parent(), nullptr);
    EXPECT_EQ(screen->removePlane(*plane), nullptr);
    EXPECT_EQ(screen->addPlane(nullptr), nullptr);
}

} // namespace

} // namespace engine
