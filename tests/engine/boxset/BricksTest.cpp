/*
 * Checks the building blocks of a pack: pivots that gather pushes and offsets, rectangles placed
 * relative to them, collider chains, boundaries and clamped numbers, followed by geometry and bit
 * helpers. Pushes and offsets only accumulate until the pivot's own update applies and clears
 * them, so the tests read the flags before that update and the position after it. The rectangles
 * follow when their pack is updated.
 */
#include "engine/boxset/bricks/bound/BoundaryBrick.h"
#include "engine/boxset/bricks/pivot/PivotBrick.h"
#include "engine/boxset/bricks/rect/collider/RectColliderBrick.h"
#include "engine/boxset/bricks/value/numeric/NumericBrick.h"
#include "engine/boxset/packs/PooledPack.h"
#include "engine/utils/BitOperations.h"
#include "engine/utils/Geom.h"
#include "platform/base/Error.h"

#include <gtest/gtest.h>

namespace engine {

namespace {

using platform::Point;
using platform::Rectangle;

struct BricksTest : testing::Test {
    PooledPack pack{"Pack", "Pack"};
    // The second point shifts whatever hangs on the pivot: a rectangle at x 20 lands at 100 - 50 +
    // 20 = 70.
    PivotBrick& pivot = pack.makeChild<PivotBrick>(pack, Point{100, 100}, Point{-50, -25});
};

// Pushes to the right compete with each other, as do those to the left, and the two winners are
// added: 5 - 2 gives x 103. Upwards -7 beats -4, which gives y 93. A push to the right means a
// bound on the left, and a push upwards means ground.
TEST_F(BricksTest, OnlyTheStrongestPushFromEachSideMovesAPivot) {
    for (const Point push : {Point{5, 0}, {3, -7}, {-2, -4}})
        pivot.addBoundedBy(push.x, push.y);
    EXPECT_TRUE(pivot.isBoundedLeft() && pivot.isBoundedRight() && pivot.isOnGround());
    EXPECT_FALSE(pivot.isBoundedTop());

    pivot.update();
    EXPECT_EQ(pivot.position(), (Point{103, 93}));
    EXPECT_FALSE(pivot.isBoundedLeft() || pivot.isBoundedRight() || pivot.isOnGround());
}

TEST_F(BricksTest, AnOffsetMovesAPivotOnceInTheWayItFaces) {
    EXPECT_FALSE(pivot.isTowardsRight() || pivot.isTowardsDown());
    pivot.setMirrorX(true);
    // The offset counts in the direction the pivot faces, so 4 on a mirrored pivot moves it from
    // 100 to 96. The second update adds nothing, because the first has used the offset up.
    pivot.addOffsetX(4);
    pivot.addOffsetY(3);
    pivot.update();
    EXPECT_TRUE(pivot.isTowardsLeft() && pivot.isTowardsDown());

    pivot.update();
    EXPECT_EQ(pivot.position(), (Point{96, 103}));
    EXPECT_FALSE(pivot.isTowardsLeft() || pivot.isTowardsDown());
}

TEST_F(BricksTest, ARectangleIsReflectedAboutItsPivot) {
    auto& box = pack.makeChild<RectBrick>(pack, &pivot, Rectangle{20, 10, 40, 20});
    pack.init();
    EXPECT_EQ(box.rect(), (Rectangle{70, 85, 40, 20}));

    pivot.setMirrorX(true);
    pivot.setMirrorY(true);
    pack.update();
    // Mirroring reflects the shift and the rectangle together: x is 100 + 50 - 20 - 40 = 90, and y
    // is 100 + 25 - 10 - 20 = 95.
    EXPECT_EQ(box.rect(), (Rectangle{90, 95, 40, 20}));

    box.setMirrorX(true);
    pack.update();
    // The box's own mirroring cancels that of its pivot along x, which brings back 70, while y
    // stays reflected.
    EXPECT_EQ(box.rect(), (Rectangle{70, 95, 40, 20}));
}

TEST_F(BricksTest, WhatOnlyFollowsFromSomethingElseCannotBeSetOrAsked) {
    RectColliderBrick loose(pack, nullptr, {10, 5, 40, 20});
    loose.init();
    // Without a pivot the rectangle lies at the origin and keeps only its size; the 10 and 5 are
    // not used.
    EXPECT_EQ(loose.rect(), (Rectangle{0, 0, 40, 20}));
    EXPECT_THROW(loose.setX(1), platform::Error);
    EXPECT_THROW(loose.setY(1), platform::Error);
    EXPECT_THROW(loose.setVisible(false), platform::Error);
    EXPECT_THROW(loose.addBoundedBy(0, -1), platform::Error);
    EXPECT_THROW(loose.isTowardsLeft(), platform::Error);
}

TEST_F(BricksTest, AColliderCarriesItsChainButACloneHasFiltersOfItsOwn) {
    auto& head = pack.makeChild<RectColliderBrick>(pack, &pivot, Rectangle{1, 2, 5, 8}, ColliderFilters{.group = 2});
    // The tail is never made a child of the pack, so update, group and disposal can reach it only
    // through the head. A clone starts with no next link, even when its source has one.
    head.setNext(head.clone());
    EXPECT_EQ(head.clone()->next(), nullptr);
    IRectCollider& tail = *head.next();
    tail.setInFilter(64);
    EXPECT_EQ(head.inFilter(), 0u);
    // Setting a filter back to 0 hides that link, whereas the head, whose filters have not been
    // touched since it was built, stays visible.
    tail.setInFilter(0);
    EXPECT_TRUE(head.isVisible());
    EXPECT_FALSE(tail.isVisible());

    head.setChainGroup(8);
    pack.update();
    EXPECT_EQ(tail.group(), 8u);
    EXPECT_EQ(tail.rect(), (Rectangle{51, 77, 5, 8}));

    pack.dispose();
    EXPECT_TRUE(tail.isDisposed());
}

TEST_F(BricksTest, ABoundaryPushesBackOntoItsEdgesAndItsBottomIsAFloor) {
    BoundaryBrick boundary(pack, pivot, {0, 0, 1024, 768});
    const std::pair<Point, Point> cases[] = {
        {{-12, 5}, {0, 5}},   {{1030, 5}, {1024, 5}}, {{1024, 768}, {1024, 768}},
        {{5, 800}, {5, 768}}, {{-5, -7}, {0, 0}},
    };
    for (const auto& [stray, held] : cases) {
        pivot.setPosition(stray);
        // The boundary only adds a push, such as -32 for a y of 800, and the pivot's update
        // carries it out. The ground flag has to be read in between, since that update clears it.
        // A pivot exactly on the edge at 768 gets no push and is not on the ground.
        boundary.update();
        EXPECT_EQ(pivot.isOnGround(), stray.y > 768);
        pivot.update();
        EXPECT_EQ(pivot.position(), held);
    }
}

TEST_F(BricksTest, ADisposingBoundaryEndsThePackOnItsFarEdge) {
    pack.makeChild<BoundaryBrick>(pack, pivot, Rectangle{-300, -300, 1624, 1368}).setDisposeWhenExcess(true);
    // The far edge lies at -300 + 1624 = 1324. A pivot at 1323.5 is still inside, as is one
    // exactly on the near edge at y -300, but reaching 1324 ends the pack in the same update.
    pivot.setPosition({1323.5, -300});
    pack.update();
    EXPECT_FALSE(pack.isDisposed());
    pivot.addOffsetX(0.5);
    pack.update();
    EXPECT_TRUE(pack.isDisposed());
}

TEST_F(BricksTest, ANumberIsClampedAndAWholeNumberLosesItsFraction) {
    NumericBrick hp(pack, NumberType(30, 0, 100));
    NumericBrick jumps(pack, IntType(2, -1, 5));
    // Whole numbers are cut towards zero, so 2.7 becomes 2 and -0.5 becomes 0 rather than -1.
    const struct { double written, real, whole; } cases[] = {{130, 100, 5}, {-5, 0, -1}, {2.7, 2.7, 2}, {-0.5, 0, 0}};
    for (const auto& [written, real, whole] : cases) {
        hp.setValue(written);
        jumps.setValue(written);
        EXPECT_EQ(hp.value(), real);
        EXPECT_EQ(jumps.value(), whole);
    }
    EXPECT_EQ(hp.defaultValue(), 30);
    EXPECT_EQ(jumps.diff(), 6);
    // The limit is cut to a whole number as well: 9.5 becomes 9, and 9 - (-1) is 10.
    jumps.setMax(9.5);
    EXPECT_EQ(jumps.diff(), 10);

    hp.setType(nullptr);
    EXPECT_THROW(hp.value(), platform::Error);
}

TEST_F(BricksTest, AGaugeChangedByARateStepAfterStepLandsOnTheStepThatTheRateGives) {
    const struct {
        const char* what;
        double start, rate;
        int steps;
        double landsOn;
    } cases[] = {
        {"a skeleton's drain", 100, -0.15, 667, 0}, {"a spider's drain", 100, -0.1, 1000, 0},
        {"Eternal's drain", 100, -0.02, 5000, 0},   {"a refill of 0.1 MP", 0, 0.1, 1000, 100},
        {"a refill of 0.15 MP", 0, 0.15, 667, 100}, {"the shine's 1000 steps", 40, 0.055, 1000, 95},
    };
    for (const auto& [what, start, rate, steps, landsOn] : cases) {
        NumericBrick gauge(pack, NumberType(start, 0, 100));
        // The loop stops one step short, so that the gauge can be seen not to have arrived yet. A
        // plain running sum would not do, since a double cannot hold 0.1 exactly and a thousand
        // additions drift off 100. The shine ends at 95, inside the range, so clamping cannot hide
        // such a drift.
        for (int step = 1; step < steps; ++step)
            gauge.add(rate);
        EXPECT_NE(gauge.value(), landsOn) << what << ", a step early";
        gauge.add(rate);
        EXPECT_EQ(gauge.value(), landsOn) << what;
    }
}

TEST_F(BricksTest, Geometry) {
    EXPECT_EQ(Geom::distanceSquareOfPivots(pivot, PivotBrick(pack, {103, 96})), 25);
    EXPECT_EQ(Geom::lines_intersect({0, 0}, {4, 4}, {0, 4}, {4, 0}), Geom::DO_INTERSECT);
    // These are segments and not endless lines: the first would meet the second at (2, 2), but
    // ends at (1, 1).
    EXPECT_EQ(Geom::lines_intersect({0, 0}, {1, 1}, {0, 4}, {4, 0}), Geom::DONT_INTERSECT);
    EXPECT_EQ(Geom::lines_intersect({0, 0}, {4, 0}, {0, 1}, {4, 1}), Geom::DONT_INTERSECT);
    EXPECT_EQ(Geom::lines_intersect({0, 0}, {4, 4}, {2, 2}, {6, 6}), Geom::COLLINEAR);
}

static_assert(BitOperations::getLastNonZeroBit(0b101100) == 0b100);
static_assert(BitOperations::removeLastNonZeroBit(0b101100) == 0b101000);
// A mask of full width needs care, since shifting a 32-bit value by 32 is undefined in C++.
static_assert(BitOperations::getMask(0, 32) == 0xFFFFFFFF);
// Only the lowest 8 bits of the new value are used: 0x12 replaces 0xBC, and the F is dropped.
static_assert(BitOperations::setBits(0xABCD, 4, 8, 0xF12) == 0xA12D);
static_assert(BitOperations::readBits(0xABCD, 4, 8) == 0xBC);

} // namespace

} // namespace engine
