// What the player sees of a fighter and holds it by: bars, both touch layouts, tilt and the keyboard.

#include "platform/display/Quad.h"
#include "torvane/packs/Duel.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

using platform::Point;
using StateOf = engine::State* BaseCharacterPack::*;

constexpr int LAYOUTS[]{Setting::INSTINCTIVE, Setting::TRADITIONAL};

// The middles of the three rows of cells.
constexpr double TOP = 110, MIDDLE = 210, BOTTOM = 310;

/// A hero on the stage. The count-down holds the match for four seconds, so only the test steps it.
struct Player : Match {
    // The hero is added while the members are initialised, so it is there before start and show.
    // The final false turns off the check for a winner, which would otherwise find a lone hero on
    // the stage.
    explicit Player(int layout, CreateHero create = FAITH.create, Side facing = Side::Right)
        : Match({}, std::make_unique<JunglePack>(), false), hero(addWith(layout, create, facing)) {
        start();
        show();
        host.runFrames(1);
    }

    BaseCharacterPack& addWith(int layout, CreateHero create, Side facing) {
        // The layout is stored before the hero is added, so that whatever reads the setting while
        // the hero is set up finds the one under test.
        setting.setData(Setting::CONTROL_TYPE, static_cast<double>(layout));
        return add(create, {.position = {Duel::MIDDLE, FLOOR}, .mirrorX = facing == Side::Left});
    }

    /// Delivers the input and lets the hero read it.
    void react() {
        host.runFrames(1);
        step();
    }

    void touch(Point place, int finger = 0) {
        host.fingerDown(place, finger);
        react();
    }

    void lift(Point place, int finger = 0) {
        host.fingerUp(place, finger);
        react();
    }

    /// Slowly enough for the sensor to report it.
    void tilt(double x) {
        host.advanceClock(40);
        host.tilt(x);
        // One call makes exactly one step, so the tests on holding a tilt can count steps by
        // counting calls.
        step();
    }

    // The state is a pointer to a member, looked up on this hero, which lets a table name states
    // before any hero exists. Both the state and the facing have to match; a mirrored pivot faces
    // left.
    bool does(StateOf state, Side side) const {
        return hero.isIn(hero.*state) && hero.pivot.isMirrorX() == (side == Side::Left);
    }

    bool isIdle() const { return hero.isIn(hero.sIdle); }

    BaseCharacterPack& hero;
};

Side opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

// Finds images by the identity of their texture, not by name, and looks only at direct children of
// the plane. The result is empty if there is none, in which case a caller's at(0) throws and fails
// the test.
std::vector<const platform::Image*> picturesOf(const std::string& name) {
    std::vector<const platform::Image*> found;
    for (const auto& child : Torvane::InterfacePlane->children())
        if (const auto* image = dynamic_cast<platform::Image*>(child.get()))
            if (image->texture() == Torvane::UI_TEXTURES->getTexture(name))
                found.push_back(image);
    return found;
}

struct Bar {
    Point centre;
    // The width of the fill in points, not a share of the whole bar.
    double filled = 0;
    platform::Color color = 0;
};

/// In the order of drawing.
std::vector<Bar> barsOn(const platform::Container& plane) {
    std::vector<Bar> bars;
    for (const auto& child : plane.children()) {
        // Containers are taken to be bars; images and other children of the plane are passed over.
        if (const auto* bar = dynamic_cast<platform::Container*>(child.get())) {
            // The fill is the second child of a bar. The cast to a reference throws if it is
            // anything but a Quad, so a change in how bars are built fails loudly here.
            const auto& fill = dynamic_cast<platform::Quad&>(*bar->children()[1]);
            bars.push_back({bar->position(), fill.width(), fill.color()});
        }
    }
    return bars;
}

} // namespace

TEST(InstinctiveLayout, EachCellActsTowardsItsOwnSide) {
    struct Cell {
        Point place;
        StateOf state;
    };
    // One point in each cell of the left half; the right half is checked by mirroring them.
    const Cell leftHalf[]{{{50, TOP}, &BaseCharacterPack::sCombo1},
                          {{160, TOP}, &BaseCharacterPack::sCombo2},
                          {{315, TOP}, &BaseCharacterPack::sCombo3},
                          {{210, MIDDLE}, &BaseCharacterPack::sRun},
                          {{5, 355}, &BaseCharacterPack::sAttack}};
    for (const Side side : SIDES) {
        for (const Cell& cell : leftHalf) {
            // A new match for every touch keeps an earlier move from deciding the state. The hero
            // starts with its back to the side touched, so the move also has to turn it round.
            Player player(Setting::INSTINCTIVE, FAITH.create, opposite(side));
            // Mirrors the place on a stage 640 wide: 50 becomes 590, and 315 becomes 325, just
            // across the middle.
            const Point place{side == Side::Left ? cell.place.x : 640 - cell.place.x, cell.place.y};
            player.touch(place);
            EXPECT_TRUE(player.does(cell.state, side)) << place.x << ", " << place.y;
        }
    }
}

TEST(InstinctiveLayout, IsAlsoTheOneForAnUnknownSettingAndHasADeadMiddle) {
    Player player(7);
    // In the middle row 210 still runs, as the test above shows, but 216 does nothing, and neither
    // does 424 in the bottom row, which is its mirror image. The point at y = 55 lies above the
    // rows.
    for (const Point place : {Point{216, MIDDLE}, {424, BOTTOM}, {100, 55}}) {
        player.touch(place);
        EXPECT_TRUE(player.isIdle());
        player.lift(place);
    }
    player.touch({100, MIDDLE});
    // The run goes on for as long as the finger stays down, not just for the step that read the
    // touch.
    player.step(20);
    EXPECT_TRUE(player.does(&BaseCharacterPack::sRun, Side::Left));
    // The release belongs to the finger that pressed, not to the cell under it, so lifting it
    // elsewhere still ends the run.
    player.lift({320, 30}); // wherever the finger has slid to
    EXPECT_TRUE(player.isIdle());
}

TEST(TraditionalLayout, ButtonsActTheWayTheHeroFaces) {
    const std::pair<Point, StateOf> buttons[]{{{370, TOP}, &BaseCharacterPack::sCombo3},
                                              {{480, TOP}, &BaseCharacterPack::sCombo2},
                                              {{590, TOP}, &BaseCharacterPack::sCombo1},
                                              {{320, BOTTOM}, &BaseCharacterPack::sAttack},
                                              {{530, BOTTOM}, &BaseCharacterPack::sLeap}};
    for (const auto& [place, state] : buttons) {
        Player player(Setting::TRADITIONAL, FAITH.create, Side::Left);
        player.touch(place);
        // The leap comes on release, so the finger is lifted before the check; a press alone would
        // leave that button without effect.
        player.lift(place);
        EXPECT_TRUE(player.does(state, Side::Left)) << place.x << ", " << place.y;
    }
}

TEST(TraditionalLayout, TheStickRunsJumpsAndSteersALeapThatIsHeld) {
    Player player(Setting::TRADITIONAL);
    const platform::Image& knob = *picturesOf("UIDirectionAnchor_Anchor").at(0);
    const Point centre = picturesOf("UIDirectionBG_BG").at(0)->bounds().center();
    // Moves the first finger relative to the stick's middle. The step after react gives the hero
    // one more step in which to act on the new direction.
    const auto push = [&](Point offset) {
        player.host.fingerMove(centre + offset);
        player.react();
        player.step();
    };
    // One point off the centre is enough to run.
    player.touch(centre + Point{1, 0});
    EXPECT_TRUE(player.does(&BaseCharacterPack::sRun, Side::Right));

    // A second finger holds the leap button while the first goes on steering. The hero keeps
    // running and turns to the left, and lifting the second finger sends the leap the way the
    // stick points at that moment.
    player.touch({530, BOTTOM}, 1);
    // Pushed up by 19 the stick still runs; by 21, further down, it jumps. The threshold lies
    // between the two.
    push({-10, -19});
    EXPECT_TRUE(player.does(&BaseCharacterPack::sRun, Side::Left));
    player.lift({530, BOTTOM}, 1);
    EXPECT_TRUE(player.does(&BaseCharacterPack::sLeap, Side::Left));

    // Gives the leap time to finish, so that the jump is not refused on its account.
    player.step(60);
    push({10, -21});
    EXPECT_TRUE(player.does(&BaseCharacterPack::sJump, Side::Right));
    player.lift(centre);
    player.step(120);
    EXPECT_TRUE(player.isIdle());
    // Letting go brings the knob back to the middle; the tolerance only covers rounding.
    EXPECT_NEAR(knob.bounds().center().x, centre.x, 1e-9);
    EXPECT_NEAR(knob.bounds().center().y, centre.y, 1e-9);
}

TEST(SkillIcons, DimWhileTheComboOfTheirButtonCannotBePaid) {
    // What the three combos of each hero cost, in the order of their buttons.
    const std::pair<Hero, std::array<double, 3>> costs[]{
        {FAITH, {40, 55, 85}}, {LORD, {30, 45, 60}}, {CORE, {30, 45, 50}}};
    for (const int layout : LAYOUTS) {
        for (const auto& [kind, cost] : costs) {
            Player player(layout, kind.create);
            for (int button = 0; button < 3; ++button) {
                const std::string name = std::string("UIIcons_") + kind.name + "Combo" + std::to_string(button + 1);
                // The instinctive layout shows each icon once on either half, the traditional one
                // has a single button for it. Without this check a wrong name would give an empty
                // list and the loop below would test nothing.
                ASSERT_EQ(picturesOf(name).size(), layout == Setting::INSTINCTIVE ? 2u : 1u);
                // One point short and exactly enough: with a cost of 55, 54 dims the icon to 0.2
                // and 55 shows it in full.
                for (const double spare : {-1, 0}) {
                    player.hero.mp.setValue(cost[button] + spare);
                    // The icons follow the value in a step, not at the moment it is set.
                    player.step();
                    for (const platform::Image* icon : picturesOf(name))
                        EXPECT_EQ(icon->alpha(), spare < 0 ? 0.2 : 1) << name;
                }
            }
        }
    }
}

TEST(Tilt, JumpsTowardsTheSideThatDipsOncePastTheThreshold) {
    for (const Side side : SIDES) {
        // A positive tilt dips the left side. The hero faces the other way at first, so the jump
        // has to turn it as well.
        const double sign = side == Side::Left ? 1 : -1;
        Player player(Setting::INSTINCTIVE, FAITH.create, opposite(side));
        // The threshold lies between 0.23 and 0.24.
        player.tilt(sign * 0.23);
        EXPECT_TRUE(player.isIdle());
        player.tilt(sign * 0.24);
        EXPECT_TRUE(player.does(&BaseCharacterPack::sJump, side));
    }
}

TEST(Tilt, InTheAirJumpsAgainAfterFiftyStepsOrAfterLevelling) {
    Player player(Setting::INSTINCTIVE);
    // Heights grow downwards, so this lifts the hero far above the floor and the jumps that follow
    // are made in the air.
    player.hero.pivot.setY(100);
    player.step(2);
    const auto jumps = [&] { return player.host.mixer().countOf("SOUND_JUMP"); };
    // The tilt counts as one long press: the first of these calls jumps, and the other fifty bring
    // no second jump. The press is then renewed, and the next call with its extra step makes it
    // two.
    for (int i = 0; i < 51; ++i)
        player.tilt(0.5);
    EXPECT_EQ(jumps(), 1);
    player.tilt(0.5);
    player.step();
    EXPECT_EQ(jumps(), 2);

    // Keeps the number of jumps already made from standing in the way of the third.
    player.hero.numJump.setValue(1);
    // One level step ends the press, so the next tilt jumps without waiting for another fifty
    // steps.
    player.tilt(0);
    player.tilt(0.5);
    player.step();
    EXPECT_EQ(jumps(), 3);
}

// Core has no air jump, so a held tilt can jump again only from the ground: at once, however long it has been held.
// Dropped from three heights, it lands with the tilt counted 10, 30 and 46 steps, and after its jump 33 steps (the
// press is renewed in the air at 50).
TEST(Tilt, HeldThroughALandingJumpsInTheStepAfterTheHeroStands) {
    for (const double height : {30, 90, 140}) {
        Player player(Setting::INSTINCTIVE, CORE.create);
        player.hero.pivot.setY(Match::FLOOR - height);
        player.step();
        const auto jumps = [&] { return player.host.mixer().countOf("SOUND_JUMP"); };
        int standing = 0;
        // Counts the steps spent on the ground since the last jump. If the hero lands in one step
        // and jumps in the next, standing is 1 and passes; a further step of waiting makes it 2
        // and fails.
        for (int step = 0; step < 140; ++step) {
            const int before = jumps();
            player.tilt(0.5);
            if (jumps() > before) {
                EXPECT_LE(standing, 1) << "dropped from " << height << ", jump " << jumps();
                standing = 0;
            } else if (player.hero.pivot.isOnGround()) {
                ++standing;
            }
        }
        // Without this, a hero who never jumped would pass, since the check above runs only when
        // there is a jump.
        EXPECT_GE(jumps(), 2) << "dropped from " << height;
    }
}

TEST(Keyboard, HasTheFightersSevenKeysAndNoOthersInBothLayouts) {
    for (const int layout : LAYOUTS) {
        Player player(layout);
        // The first seven are the fighter's keys; the four from 888 upwards must leave no trace in
        // the recorder. Each key is let go before the next, so none can hide behind another.
        for (const int key : {37, 38, 39, 65, 49, 50, 51, 888, 999, 1000, 1001}) {
            player.host.keyDown(key);
            EXPECT_EQ(player.hero.kRecorder->isHold(key), key < 888) << key;
            player.host.keyUp(key);
            EXPECT_FALSE(player.hero.kRecorder->isHold(key)) << key;
        }
    }
}

TEST(Controls, StopListeningWhenTheMatchEnds) {
    Player player(Setting::INSTINCTIVE);
    // Copied first, so that the call does not depend on what happens to CURRENT_LEVEL while the
    // match ends.
    const auto ended = NormalGameLevel::CURRENT_LEVEL;
    ended->dispose();
    // During a match these three would hold jump, attack and left in turn, one key for each kind
    // of input; the frame delivers the touch before the check.
    player.host.tilt(0.5);
    player.host.keyDown(KEY_ATTACK);
    player.host.fingerDown({100, MIDDLE});
    player.host.runFrames(1);
    for (const engine::Key key : {KEY_JUMP, KEY_ATTACK, KEY_LEFT})
        EXPECT_FALSE(player.hero.kRecorder->isHold(key)) << key;
}

TEST(Bars, ThePlayersStandBesideThePortraitAndOutlastTheHero) {
    Player player(Setting::INSTINCTIVE);
    const platform::Rectangle portrait = picturesOf("UICharIcons_Faith").at(0)->bounds();
    EXPECT_EQ(Point(portrait.x, portrait.y), Point(30, 10));
    // Each bar takes 40 percent of the width that the portrait leaves over: a portrait 40 wide
    // would give (640 - 40) * 0.4 = 240.
    const double length = (640 - portrait.width) * 0.4;

    // A quarter of the full value, so the fill below must be a quarter of the length while the
    // other bar stays full.
    player.hero.hp.setValue(25);
    player.step();
    player.hero.dispose();
    player.step(2);
    const std::vector<Bar> bars = barsOn(*Torvane::InterfacePlane);
    ASSERT_EQ(bars.size(), 2u);
    // The blue bar is drawn first, so the red one lies on top where the two overlap.
    const Bar &mp = bars[0], &hp = bars[1];
    EXPECT_DOUBLE_EQ(hp.centre.x, portrait.right() + 15 + length / 2);
    EXPECT_DOUBLE_EQ(hp.centre.y, portrait.center().y);
    EXPECT_EQ(mp.centre, hp.centre + Point(15, 15));
    EXPECT_DOUBLE_EQ(hp.filled, length / 4);
    EXPECT_DOUBLE_EQ(mp.filled, length);
    EXPECT_EQ(hp.color, 0xFF0000u);
    EXPECT_EQ(mp.color, 0x0000FFu);
}

TEST(Bars, AMinionHasOnePairInItsTeamsColourHoweverOftenItIsReused) {
    Player player(Setting::INSTINCTIVE);
    // Empty in the first round, when value_or compares the count with itself; later rounds compare
    // it with the round before, so a reused minion that gained children would fail.
    std::optional<std::size_t> bricks;
    for (const auto& [team, color] : {std::pair<Team, platform::Color>{2, 0x008000}, {4, 0x800080}, {16, 0x808080}}) {
        BaseCharacterPack& minion = player.level().createSkeletonSword({player.hero.scoreData, team, {800, 600}, true});
        player.step(5);
        const std::vector<Bar> bars = barsOn(*Torvane::BarPlane);
        ASSERT_EQ(bars.size(), 2u);
        EXPECT_EQ(bars[1].centre, minion.pivot.position() + Point(-3, -40));
        EXPECT_EQ(bars[0].centre, minion.pivot.position() + Point(1, -34));
        EXPECT_EQ(bars[1].color, color);
        EXPECT_EQ(minion.children().size(), bricks.value_or(minion.children().size()));
        bricks = minion.children().size();

        minion.dispose();
        // The qualified name calls the base class's update alone and not an override, so the next
        // minion is created before a full step has cleared the plane.
        player.level().engine::NodeCycle::update(); // pooled, but its bars are still on the plane
    }
    // A complete step is what takes the last minion's bars away.
    player.step();
    EXPECT_TRUE(barsOn(*Torvane::BarPlane).empty());
}

} // namespace torvane
