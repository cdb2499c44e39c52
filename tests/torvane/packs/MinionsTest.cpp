/*
 * Summons minions into duels and checks what they do there: whom they hurt and who gets the score,
 * how they drain away, and what a pooled one is like when it is used again. Most tests detach the
 * behaviour tree through puppet and press keys themselves, while others leave the tree in charge.
 * The graveyard tests follow the skeletons that it raises, and the last test counts what the pools
 * hold before a match has made a step. Exact step counts matter throughout, since a state is often
 * checked on the last step before a change and again right after it.
 */
#include "engine/utils/pool/RecycleUtil.h"
#include "torvane/packs/Minion.h"
#include "torvane/packs/SpiderPack.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

namespace torvane {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The hero owns the minion, so the victim's loss has to appear in the hero's score. It is the hit
// less the defence, once per hit: the archer's skill scores 3 * (24 - DEFENCE).
TEST(Minions, HurtFromWhereTheirTreesAttackAndScoreForTheSummoner) {
    const struct {
        Minion minion;
        engine::Key key;
        std::vector<double> distances;
        double hit;
        int hits;
        int knockBacks;
    } cases[]{
        {ARCHER, KEY_ATTACK, {20, 100, 180, 249}, 23, 1, 0}, {ARCHER, KEY_SKILL1, {20, 60}, 24, 3, 0},
        {SWORDSMAN, KEY_ATTACK, {15, 44}, 23, 1, 1},         {SWORDSMAN, KEY_SKILL1, {99, 126}, 25, 1, 1},
        {SPIDER, KEY_ATTACK, {15, 70, 124}, 25, 1, 1},
    };
    for (const auto& attack : cases)
        for (const double distance : attack.distances)
            for (const Side side : SIDES) {
                SCOPED_TRACE(testing::Message() << attack.minion.name << ", key " << attack.key << ", " << distance);
                Duel duel(FAITH.create, distance, side);
                puppet(duel, attack.minion).kRecorder->keyDown(attack.key);
                duel.watch(200);
                EXPECT_EQ(duel.hero.scoreData->score, attack.hits * (attack.hit - Duel::DEFENCE));
                EXPECT_EQ(duel.knockBacks, attack.knockBacks);
                // The puppet starts at the hero's own place, so this also shows that its attacks
                // spare its summoner.
                EXPECT_EQ(duel.hero.hp.value(), 100);
            }
}

TEST(Minions, FindAndHurtAnEnemyByThemselves) {
    for (const Minion& minion : {ARCHER, SWORDSMAN, SPIDER}) {
        Duel duel(FAITH.create, 100);
        for (int life = 0; life < 5; ++life) {
            // Hits may have moved the victim, so it is put back within reach for the next life.
            duel.victim.pivot.setX(duel.hero.pivot.x() + 100);
            summon(minion, duel.hero.here());
            // Longer than the 667 steps that a skeleton lives, but shorter than a spider's 1000,
            // so spiders of successive rounds overlap.
            duel.watch(700);
        }
        EXPECT_GE(duel.hits.size(), 3u) << minion.name;
    }
}

// The minions share one trigger; what a press does in the air is each one's own.
TEST(Minions, EachAnswersAnAttackInTheAirInItsOwnWayAndOnTheGroundAlike) {
    using Answer = engine::State* BaseCharacterPack::*;
    // The states belong to each pack, so the table names members and the check looks them up in
    // the pack at hand. Idle for the spider means that it ignores the press in the air.
    const std::pair<Minion, Answer> cases[]{
        {ARCHER, &BaseCharacterPack::sJumpAttack},
        {SWORDSMAN, &BaseCharacterPack::sJumpAttack},
        {SPIDER, &BaseCharacterPack::sIdle},
        {WATER, &BaseCharacterPack::sAttack},
    };
    for (const auto& [minion, inAir] : cases)
        for (const bool isInAir : {true, false}) {
            SCOPED_TRACE(testing::Message() << minion.name << (isInAir ? " in the air" : " on the ground"));
            Duel duel(FAITH.create, -300);
            BaseCharacterPack& pack = puppet(duel, minion);
            if (isInAir) {
                pack.pivot.setY(Duel::FLOOR - 200);
                // Gives the pivot time to notice that it has left the ground, which the assertion
                // below relies on.
                duel.step(2);
            }
            ASSERT_EQ(pack.pivot.isInAir(), isInAir);
            duel.press(pack, KEY_ATTACK);
            EXPECT_TRUE(pack.isIn(isInAir ? pack.*inAir : pack.sAttack));
        }
}

TEST(Minions, TheSwordsmansJumpAttackAndTheWaterElementHurtNobody) {
    Duel duel(FAITH.create, 30);
    BaseCharacterPack& swordsman = puppet(duel, SWORDSMAN);
    BaseCharacterPack& water = puppet(duel, WATER);
    // Entered directly, because on the ground the attack key would start the ordinary attack
    // instead.
    swordsman.sMachine.transitTo(*swordsman.sJumpAttack);
    duel.press(water, KEY_ATTACK);
    // Short enough for the water element still to be in its attack at the end, so the whole watch
    // falls within it.
    duel.watch(109);
    EXPECT_TRUE(water.isIn(water.sAttack));
    EXPECT_THAT(duel.hits, IsEmpty());
}

TEST(Minions, ASkeletonAffordsThreeCombosAndLosesOneHPToAHit) {
    for (const Minion& minion : {ARCHER, SWORDSMAN}) {
        Duel duel(FAITH.create, -200);
        BaseCharacterPack& skeleton = puppet(duel, minion);
        for (int combo = 0; combo < 4; ++combo) {
            duel.press(skeleton, KEY_SKILL1);
            // Combos 0, 1 and 2 begin; the fourth press finds too little MP left and is refused.
            EXPECT_EQ(skeleton.isInCombo(), combo < 3) << minion.name;
            // Lets one combo run out before the next press, so that a refusal is due to the MP and
            // not to a combo under way.
            duel.step(90);
        }
        EXPECT_NEAR(skeleton.reduceHP(100), 1, 1e-9);
    }
}

// The lives follow from the drain on 100 HP. At 0.15 a step, 666 steps take 99.9 and the 667th
// takes the rest; at 0.1 a step it takes 1000.
TEST(Minions, DrainAwayWithoutACorpseAndComeBackIdleForAnyTeam) {
    for (const auto& [minion, life] : {std::pair{ARCHER, 667}, {SWORDSMAN, 667}, {SPIDER, 1000}}) {
        SCOPED_TRACE(minion.name);
        Duel duel(FAITH.create, -900);
        // Taken before the summoning, so that the same number after the death proves that nothing
        // was left lying in the foreground.
        const int scenery = Torvane::FGPlane->numChildren();
        BaseCharacterPack& pack = summon(minion, duel.hero.here());
        EXPECT_FALSE(pack.isIn(pack.sIdle)) << "a new one makes an entrance";
        duel.watch(life - 1);
        EXPECT_GT(pack.hp.value(), 0);
        duel.watch(1);
        EXPECT_EQ(pack.hp.value(), 0) << "the drain ends on the step that its rate gives";
        duel.watch(74);
        EXPECT_TRUE(pack.isIn(pack.sDie) && !pack.isDisposed());
        duel.watch(3);
        EXPECT_THAT(Duel::inPlay(minion.name), IsEmpty());
        EXPECT_EQ(Torvane::FGPlane->numChildren(), scenery);

        // The same address shows that the pool has handed the dead one back, so the checks below
        // are about a reused pack. It now belongs to the victim, whose score and collider group it
        // must have taken over.
        ASSERT_EQ(&summon(minion, duel.victim.here()), &pack);
        EXPECT_TRUE(pack.isIn(pack.sIdle));
        EXPECT_TRUE(pack.texture.isVisible());
        // The tolerance leaves room for a step of drain.
        EXPECT_NEAR(pack.hp.value(), 100, 0.2);
        EXPECT_EQ(pack.mp.value(), minion.create == SPIDER.create ? 0 : 100);
        EXPECT_EQ(pack.scoreData, duel.victim.scoreData);
        EXPECT_EQ(pack.collider.next()->group(), duel.victim.collider.group());
    }
}

TEST(Minions, AReusedWaterElementIsAsGoodAsNew) {
    Duel duel(FAITH.create, 300);
    BaseCharacterPack& water = summon(WATER, duel.hero.here());
    water.hp.setValue(0);
    // Both values are emptied so that the reuse has to refill each of them.
    water.mp.setValue(0);
    duel.step(80);
    ASSERT_EQ(&summon(WATER, duel.hero.here()), &water);
    EXPECT_EQ(water.numJump.value(), 2);
    // As long as a spider's whole life, yet the HP must stay full: this minion does not drain.
    duel.step(1000);
    EXPECT_EQ(water.hp.value(), 100);
    EXPECT_EQ(water.mp.value(), 100);
    water.mp.setValue(15);
    EXPECT_TRUE(water.combo1Condition());
}

TEST(Minions, ANewSpiderIsThrownOutAndUnfoldsWhereItLands) {
    Duel duel(FAITH.create, -400);
    auto& spider = dynamic_cast<SpiderPack&>(puppet(SPIDER, duel.hero.here().at({400, 500})));
    // Waits for the landing picture, for at most 100 steps; if it never comes, the checks below
    // fail.
    for (int step = 0; step < 100 && !Duel::shows(spider, "Spider_Creat4"); ++step)
        duel.step();
    EXPECT_NEAR(spider.pivot.x(), 550, 50);
    EXPECT_NEAR(spider.pivot.y(), Duel::FLOOR, 3);
    // The picture is checked before the step, so the frame on which the wait ended counts as the
    // first of the five. The unfolding takes 5 + 5 + 20 = 30 steps.
    for (const auto& [picture, frames] : {std::pair{"Spider_Creat4", 5}, {"Spider_Creat5", 5}, {"Spider_Creat6", 20}})
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_TRUE(Duel::shows(spider, picture)) << picture << ", frame " << frame;
            duel.step();
        }
    EXPECT_TRUE(Duel::shows(spider, "Spider_Idle"));
}

TEST(Minions, AGraveyardRaisedFromTheAirStandsOnTheFloorAndOutlivesGrave) {
    Duel duel(GRAVE.create, -400);
    // Raised from y 300, the graveyard must still appear at floor height.
    duel.hero.pivot.setPosition({Duel::MIDDLE, 300});
    duel.perform(KEY_SKILL3, 51);
    ASSERT_THAT(Duel::inPlay(GraveGraveyard), SizeIs(1));
    EXPECT_EQ(Duel::inPlay(GraveGraveyard).front()->pivot.position(), (platform::Point{Duel::MIDDLE, Duel::FLOOR}));
    duel.hero.hp.setValue(0);
    // The waits add up to 95, 105, 195, 205 and 605 steps. The first skeleton thus rises between
    // steps 96 and 105 and the second between 196 and 205, though Grave is already dead.
    for (const auto& [steps, skeletons] : {std::pair{95, 0u}, {10, 1u}, {90, 1u}, {10, 2u}, {400, 2u}}) {
        duel.watch(steps);
        EXPECT_EQ(Duel::inPlay(ARCHER.name).size() + Duel::inPlay(SWORDSMAN.name).size(), skeletons);
    }
    duel.watch(400);
    EXPECT_THAT(Duel::inPlay(GraveGraveyard), IsEmpty());
}

// Each skeleton draws its kind, its facing and its offset from the graveyard anew, each draw apart from the others.
TEST(Minions, AGraveyardRaisesEitherKindFacingEitherWayAnywhereWithinAHundredPixels) {
    Duel duel(GRAVE.create, -400);
    constexpr double YARD = 500;
    constexpr int YARDS = 60;
    // By kind and facing, and by the quarter of [-100, 100) that the offset falls in. Two skeletons a graveyard.
    std::map<std::pair<bool, bool>, int> byKindAndFacing;
    std::array<int, 4> byQuarter{};
    for (int yard = 0; yard < YARDS; ++yard) {
        AttackPack& graveyard =
            Match::level().createGraveyard(GraveGraveyard, duel.hero.here().at({YARD, Duel::FLOOR}));
        // Makes 201 steps, enough for both skeletons of one graveyard.
        for (int step = 0; step <= 200; ++step) {
            duel.step();
            for (const Minion& minion : {ARCHER, SWORDSMAN})
                for (ActorPack* skeleton : Duel::inPlay(minion.name)) {
                    // Measured on the step that it appears, before it can walk away from where it
                    // was put.
                    const double offset = skeleton->pivot.x() - YARD;
                    ASSERT_GE(offset, -100);
                    ASSERT_LT(offset, 100);
                    EXPECT_NEAR(skeleton->pivot.y(), Duel::FLOOR, 6) << "sunk by two steps at most";
                    ++byKindAndFacing[{minion.create == ARCHER.create, skeleton->pivot.isMirrorX()}];
                    // Maps -100 to quarter 0, -50 to 1 and 30 to 130 / 50 = 2; an offset out of
                    // range would throw.
                    ++byQuarter.at(static_cast<std::size_t>((offset + 100) / 50));
                    // Removed at once, so that no skeleton is counted twice.
                    skeleton->dispose();
                }
        }
        graveyard.dispose();
    }
    // A quarter of the skeletons is 30 for each; 15 is more than three standard deviations below.
    ASSERT_EQ(byKindAndFacing.size(), 4u);
    // A combination that was never drawn has no entry and would be passed over here, hence the
    // check for four entries above.
    for (const auto& [kindAndFacing, count] : byKindAndFacing)
        EXPECT_GE(count, 15) << (kindAndFacing.first ? "archers" : "swordsmen") << " facing "
                             << (kindAndFacing.second ? "left" : "right");
    for (std::size_t quarter = 0; quarter < byQuarter.size(); ++quarter)
        EXPECT_GE(byQuarter[quarter], 15) << "offsets from " << -100 + 50 * static_cast<int>(quarter);
}

TEST(Pools, HoldWhatEachHeroWillSpawnBeforeTheFight) {
    using Stock = std::vector<std::pair<std::string_view, int>>;
    const std::pair<Hero, Stock> cases[]{
        {FAITH, {{FaithDAttack.text, 1}, {FaithBoxing.text, 1}, {FaithRock.text, 7}}},
        {LORD, {{SwordGas.text, 1}, {SwordDropGenerator.text, 1}, {SwordDrop.text, 15}}},
        {SIN, {{SinDAttack.text, 1}}},
        {GRAVE, {{GraveDAttack.text, 1}, {GraveFire.text, 4}, {GraveGraveyard.text, 1}, {GraveSickle.text, 1}}},
        {GRAVE, {{ARCHER.name, 3}, {SWORDSMAN.name, 3}, {SkeletonDArrow.text, 18}}},
        {CORE, {{CoreDAttack.text, 1}, {Protector.text, 1}, {SPIDER.name, 4}, {SkeletonDArrow.text, 12}}},
        {ETERNAL, {{EternalDAttack.text, 1}, {EternalShining.text, 1}, {EternalBook.text, 1}}},
    };
    for (const auto& [hero, stock] : cases) {
        // A fresh match for each row, stopped before its first step, so that the count is the
        // stock laid in by the start alone.
        Match match;
        match.addHuman(hero.create, 400);
        match.addDummy(hero.create, 600);
        match.start();
        for (const auto& [key, each] : stock) {
            int pooled = 0;
            // Takes items out until the pool gives none, so a key can be counted just once per
            // match.
            while (engine::RecycleUtil::reuseItem(key))
                ++pooled;
            // Two fighters of the same hero each bring a full stock: seven rocks for one Faith
            // make 14 here.
            EXPECT_EQ(pooled, 2 * each) << key;
        }
    }
}

} // namespace
} // namespace torvane
