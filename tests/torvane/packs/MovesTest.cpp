// Every hero's moves, played by keys against the real boxes.

#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/packs/Duel.h"

#include <gmock/gmock.h>

#include <set>

namespace torvane {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedPointwise;

std::string describe(const Hero& hero, double distance, Side side) {
    return std::string(hero.name) + " from " + std::to_string(distance) + (side == Side::Left ? ", leftwards" : "");
}

// A second and a third press 23 steps apart continue the chain; the last wait lets it finish. The
// hits are recorded before defence and the score after it, so three hits cost the score three
// times DEFENCE.
TEST(Moves, AChainAtTheComputersPaceLandsAllThreeHits) {
    for (const Hero& hero : HEROES)
        for (const double distance : {15, 44})
            for (const Side side : SIDES) {
                SCOPED_TRACE(describe(hero, distance, side));
                Duel duel(hero.create, distance, side);
                for (const int steps : {23, 23, 100})
                    duel.perform(KEY_ATTACK, steps);
                EXPECT_THAT(duel.hits, ElementsAre(23, 23, 25));
                EXPECT_EQ(duel.knockBacks, 1);
                EXPECT_EQ(duel.hero.scoreData->score, 23 + 23 + 25 - 3 * Duel::DEFENCE);
            }
}

TEST(Moves, AJumpAttackHitsWhoeverStandsWhereItComesDown) {
    for (const Hero& hero : HEROES)
        for (const Side side : SIDES) {
            SCOPED_TRACE(describe(hero, 79, side));
            Duel duel(hero.create, 79, side);
            // The attack is pressed 30 steps into the jump, and the remaining 70 cover the descent
            // and the return to idle. The victim at 79 pixels is met where the hero comes down.
            duel.perform(KEY_JUMP, 30);
            duel.perform(KEY_ATTACK, 70);
            EXPECT_THAT(duel.hits, ElementsAre(25));
            EXPECT_EQ(duel.knockBacks, 0);
            EXPECT_TRUE(duel.hero.isIn(duel.hero.sIdle) && duel.hero.pivot.isOnGround());
        }
}

struct Skill {
    Hero hero;
    engine::Key key;
    // The hero is still in the combo after this many steps and idle one step later.
    int frames;
    /// The frame on which it is paid for, and heard.
    int firesAt;
    // Compared exactly with the MP lost on the firing frame, so it has to be the full price.
    double cost;
    std::string_view sound;
    /// The pool of what appears on that frame; empty for a skill of the body alone.
    std::string_view brings;
};

// clang-format off
constexpr Skill SKILLS[]{
    {FAITH,   KEY_SKILL1, 100,  20, 40, SOUND_COMBO_POP_SHOT,     FaithDAttack.text},
    {FAITH,   KEY_SKILL2, 100,  63, 55, SOUND_COMBO_BEEP1,        FaithBoxing.text},
    {FAITH,   KEY_SKILL3, 250,  50, 85, SOUND_RUMBLE,             FaithRock.text},
    {LORD,    KEY_SKILL1, 100,  32, 30, SOUND_COMBO_BEEP1,        SwordGas.text},
    {LORD,    KEY_SKILL2,  70,  35, 45, SOUND_COMBO_SWORD1},
    {LORD,    KEY_SKILL3, 100,  50, 60, SOUND_COMBO_SWORD2,       SwordDropGenerator.text},
    {SIN,     KEY_SKILL1,  41,  20, 30, SOUND_COMBO_POP_SHOT,     SinDAttack.text},
    {SIN,     KEY_SKILL2, 100,  39, 50, SOUND_COMBO_WOWOW},
    {SIN,     KEY_SKILL3,  80,  44, 70, SOUND_COMBO_WEWOW},
    {GRAVE,   KEY_SKILL1,  85,  40, 45, SOUND_COMBO_BEEP1,        GraveDAttack.text},
    {GRAVE,   KEY_SKILL2, 180,  35, 65, SOUND_COMBO_WOWOW,        GraveSickle.text},
    {GRAVE,   KEY_SKILL3, 160,  50, 80, SOUND_COMBO_SLOWTIME1,    GraveGraveyard.text},
    {CORE,    KEY_SKILL1, 110,  45, 30, SOUND_COMBO_POP_SHOT,     CoreDAttack.text},
    {CORE,    KEY_SKILL2, 100,  60, 45, SOUND_COMBO_POP_CREATURE, "Spider"},
    {CORE,    KEY_SKILL3, 100,  60, 50, SOUND_COMBO_POP_CREATURE, Protector.text},
    {ETERNAL, KEY_SKILL1, 100,  55, 20, SOUND_COMBO_POP_SHOT,     EternalDAttack.text},
    {ETERNAL, KEY_SKILL2,  80,  79, 80, SOUND_COMBO_WEWOW,        EternalShining.text},
    {ETERNAL, KEY_SKILL3, 150, 105, 85, SOUND_COMBO_SLOWTIME2,    EternalBook.text},
};
// clang-format on

TEST(Moves, ASkillNeedsItsCostAndPaysItOnTheFrameThatItFires) {
    // Frames count from zero: after firesAt steps nothing has been paid, and the next step pays.
    // Faith's first skill still has 100 MP after 20 steps and 60 after the 21st.
    for (const Skill& skill : SKILLS) {
        SCOPED_TRACE(testing::Message() << skill.hero.name << ", key " << skill.key);
        Duel duel(skill.hero.create, 300);
        // One point short, which the regeneration of the two steps below cannot make up.
        duel.hero.mp.setValue(skill.cost - 1);
        duel.perform(skill.key, 2);
        EXPECT_FALSE(duel.hero.isInCombo());

        duel.hero.mp.setValue(100);
        duel.perform(skill.key, skill.firesAt);
        EXPECT_EQ(duel.hero.mp.value(), 100);
        EXPECT_THAT(Duel::inPlay(skill.brings), IsEmpty());
        duel.step();
        EXPECT_EQ(duel.hero.mp.value(), 100 - skill.cost);
        // Compares emptiness with emptiness, so a skill that brings nothing must leave nothing in
        // play either.
        EXPECT_EQ(Duel::inPlay(skill.brings).empty(), skill.brings.empty());
        EXPECT_EQ(duel.timesPlayed(skill.sound), 1);

        // Ends on the last frame of the combo. For 100 frames and firing at 20, the steps so far
        // are 20 + 1 + 79 = 100.
        duel.step(skill.frames - skill.firesAt - 1);
        EXPECT_TRUE(duel.hero.isInCombo());
        duel.step();
        EXPECT_TRUE(duel.hero.isIn(duel.hero.sIdle));
    }
}

TEST(Moves, ASkillHitsOnceFromAsNearAndAsFarAsTheComputerUsesIt) {
    // The distances are the two ends of a skill's range. Grave's first skill has two rows because
    // it knocks the victim back from 125 pixels on, but not from 44 or nearer.
    const struct {
        Hero hero;
        engine::Key key;
        double near;
        double far;
        double hit;
        int knockBacks;
    } cases[]{
        {FAITH, KEY_SKILL1, 15, 249, 30, 0},   {FAITH, KEY_SKILL2, 0, 169, 30, 1}, {LORD, KEY_SKILL1, 0, 149, 20, 1},
        {LORD, KEY_SKILL2, 0, 169, 30, 1},     {LORD, KEY_SKILL3, 0, 249, 30, 1},  {SIN, KEY_SKILL1, 15, 249, 25, 0},
        {SIN, KEY_SKILL2, 0, 60, 33, 1},       {SIN, KEY_SKILL3, 0, 225, 25, 1},   {GRAVE, KEY_SKILL1, 15, 44, 27, 0},
        {GRAVE, KEY_SKILL1, 125, 249, 27, 1},  {GRAVE, KEY_SKILL2, 0, 174, 30, 1}, {CORE, KEY_SKILL1, 15, 249, 23, 0},
        {ETERNAL, KEY_SKILL1, 15, 249, 20, 0},
    };
    for (const auto& skill : cases)
        for (const double distance : {skill.near, skill.far})
            for (const Side side : SIDES) {
                SCOPED_TRACE(describe(skill.hero, distance, side) + ", key " + std::to_string(skill.key));
                Duel duel(skill.hero.create, distance, side);
                // Outlasts the longest of these skills and leaves time for what was thrown to
                // arrive.
                duel.perform(skill.key, 250);
                EXPECT_THAT(duel.hits, ElementsAre(skill.hit));
                EXPECT_EQ(duel.knockBacks, skill.knockBacks);
                EXPECT_EQ(duel.hero.scoreData->score, skill.hit - Duel::DEFENCE);
            }
}

TEST(Moves, SinsStrikeReachesAsHighAsTheComputerAimsIt) {
    for (const Side side : SIDES) {
        Duel duel(SIN.create, 60, side);
        // Stops just before the frame on which the skill fires, so the loop below sees the strike
        // from its start.
        duel.perform(KEY_SKILL2, 39);
        for (int step = 0; step < 30 && duel.hits.empty(); ++step) {
            // Set again before each step, because the victim would otherwise fall back towards the
            // floor.
            duel.victim.pivot.setY(Duel::FLOOR - 100);
            duel.watch(1);
        }
        EXPECT_THAT(duel.hits, ElementsAre(33));
    }
}

TEST(Moves, AnOrdinaryHitIsSpentOnOneFighterAndASeriousOneHitsAll) {
    for (const auto& [key, victims] : {std::pair{KEY_SKILL1, 1}, {KEY_SKILL2, 2}}) {
        Match match;
        BaseCharacterPack& faith = match.addHuman(FAITH.create, 450);
        // Both stand on the same spot, so distance cannot be the reason why one of them is spared.
        const std::array crowd{&match.addDummy(LORD.create, 550), &match.addDummy(LORD.create, 550)};
        match.start();
        match.press(faith, key);
        match.step(150);
        // Each of the two skills hits for 30, which costs a Lord 10 HP. A value of 90 therefore
        // means struck exactly once.
        EXPECT_EQ(std::ranges::count(crowd, 90, [](const auto* lord) { return lord->hp.value(); }), victims);
    }
}

TEST(Moves, TheFireTrailRunsAlongTheFloorToItsEnd) {
    for (const Side side : SIDES) {
        // The victim stands behind Grave, where it cannot stop the fire.
        Duel duel(GRAVE.create, -100, side);
        duel.perform(KEY_SKILL1, 41);
        std::vector<double> places;
        for (int step = 0; step < 400; ++step) {
            duel.step();
            for (const ActorPack* fire : Duel::inPlay(GraveFire))
                if (fire->pivot.isOnGround() && std::ranges::count(places, fire->pivot.x()) == 0) {
                    EXPECT_NEAR(fire->collider.rect().bottom(), 666, 4);
                    places.push_back(fire->pivot.x());
                }
        }
        ASSERT_FALSE(places.empty());
        // Neighbouring flames are 35 pixels apart in the direction faced, so the difference is
        // negative when Grave faces left.
        for (std::size_t i = 1; i < places.size(); ++i)
            EXPECT_NEAR(places[i] - places[i - 1], 35 * duel.forward, 1e-9);
        // The last flame must be past x 992 on the way right, or before x 32 on the way left.
        EXPECT_GT(std::abs(places.back() - 512), 480);
        EXPECT_THAT(Duel::inPlay(GraveFire), IsEmpty());
    }
}

// Three uses of five rocks need 15 in all, more than the seven in one Faith's stock, so later uses
// have to work with rocks that have already fallen.
TEST(Moves, RocksLandAndBreakAlsoWhenUsedAgain) {
    Duel duel(FAITH.create, 100);
    for (int use = 0; use < 3; ++use) {
        duel.hero.mp.setValue(100);
        duel.hits.clear();
        duel.perform(KEY_SKILL3, 51);
        std::vector<ActorPack*> falling = Duel::inPlay(FaithRock);
        ASSERT_EQ(falling.size(), 5u);
        duel.victim.pivot.setX(Duel::MIDDLE);
        // One rock is brought above the victim, so that at least one hit does not depend on where
        // the rocks happen to fall.
        falling.front()->pivot.setX(Duel::MIDDLE);
        for (int step = 0; step < 300; ++step) {
            duel.watch(1);
            // A rock leaves the list when it shows its breaking picture. An empty list at the end
            // means that all five broke, not merely that they vanished.
            std::erase_if(falling, [](const ActorPack* rock) { return Duel::shows(*rock, "FaithDAttack_Rock6"); });
        }
        EXPECT_THAT(falling, IsEmpty());
        EXPECT_THAT(Duel::inPlay(FaithRock), IsEmpty());
        EXPECT_THAT(duel.hits, testing::AllOf(testing::Not(IsEmpty()), Each(35)));
    }
}

TEST(Moves, FifteenSwordsStickInTheGroundInARow) {
    for (const Side side : SIDES) {
        Duel duel(LORD.create, 200, side);
        // Late enough for all the swords to have landed, and early enough for the first still to
        // be there.
        duel.perform(KEY_SKILL3, 175);
        std::vector<double> ahead;
        std::vector<double> expected;
        for (const ActorPack* sword : Duel::inPlay(SwordDrop)) {
            EXPECT_FALSE(Duel::shows(*sword, "SwordDrop_Drop1"));
            // The row runs from 43 to 43 + 23 * 14 = 365 pixels ahead of Lord. Comparing without
            // order keeps the test independent of the order in which the level lists the swords.
            expected.push_back(43 + 23.0 * static_cast<double>(ahead.size()));
            // Multiplying by the direction makes distances ahead positive on both sides, so one
            // row of expected values serves for both.
            ahead.push_back((sword->pivot.x() - duel.hero.pivot.x()) * duel.forward);
        }
        EXPECT_EQ(ahead.size(), 15u);
        EXPECT_THAT(ahead, UnorderedPointwise(DoubleNear(1e-6), expected));
        duel.step(110);
        EXPECT_THAT(Duel::inPlay(SwordDrop), IsEmpty());
    }
}

TEST(Moves, AHeroKilledInTheAirFallsAndLeavesOneCorpse) {
    for (const Hero& hero : HEROES) {
        SCOPED_TRACE(hero.name);
        Duel duel(hero.create, 300);
        const int scenery = Torvane::FGPlane->numChildren();
        // The hero is still in the air after 25 steps, so the death has to include a fall.
        duel.perform(KEY_JUMP, 25);
        duel.hero.hp.setValue(0);
        duel.step(30);
        EXPECT_FALSE(duel.hero.isDisposed());
        duel.step(30);
        EXPECT_TRUE(duel.hero.isDisposed());
        EXPECT_NEAR(duel.hero.pivot.y(), Duel::FLOOR, 3);
        // The corpse is the one child more in the foreground; the hero itself is already disposed.
        EXPECT_EQ(Torvane::FGPlane->numChildren(), scenery + 1);
    }
}

/// The combos that a computer hero begins, as digits, while it and its target are held in one situation.
std::string combosChosen(CreateHero create, platform::Point target, double mp, double hp) {
    // Everything that a decision depends on is reset before every step, so neither regeneration,
    // movement nor damage can shift the situation across a limit. The many steps give each
    // possible choice the chance to come up.
    Match match;
    BaseCharacterPack& hero = match.addComputer(create, 400, 1);
    BaseCharacterPack& enemy = match.addDummy(FAITH.create, 400 + target.x);
    match.start();
    std::set<char> chosen;
    for (int step = 0; step < 4000; ++step) {
        hero.pivot.setPosition({400, Match::FLOOR});
        hero.mp.setValue(mp);
        hero.hp.setValue(hp);
        enemy.pivot.setPosition({400 + target.x, Match::FLOOR + target.y});
        enemy.hp.setValue(100);
        enemy.sMachine.transitTo(*enemy.sIdle);
        match.step();
        if (hero.isInCombo()) {
            // The first step is left out, as no step held in this situation has gone before it.
            if (step > 0)
                chosen.insert(hero.isIn(hero.sCombo1) ? '1' : hero.isIn(hero.sCombo2) ? '2' : '3');
            // Cut off at once, so that the hero soon decides again instead of playing the combo to
            // its end.
            hero.sMachine.transitTo(*hero.sIdle);
        }
    }
    // The set sorts the digits and drops repetitions, so the result compares directly with a text
    // such as "13".
    return {chosen.begin(), chosen.end()};
}

TEST(Moves, AComputerHeroChoosesItsSkillsByRangeAndMeans) {
    // Rows often come in pairs on either side of a limit: Faith's second combo is chosen at 169
    // pixels and no longer at 170. An MP value just below a price, such as 69 for Sin, rules out
    // the skill costing 70.
    const struct {
        Hero hero;
        platform::Point target;
        double mp;
        std::string_view combos;
        double hp = 100;
    } cases[]{
        {FAITH, {169, -19}, 100, "123"},
        {FAITH, {170, 0}, 100, "13"},
        {FAITH, {100, -20}, 100, "3"},
        {SIN, {60, -100}, 69, "2"},
        {SIN, {61, 0}, 69, "1"},
        {SIN, {60, 11}, 69, "1"},
        {SIN, {200, -100}, 100, "3"},
        {GRAVE, {174, 0}, 79, "12"},
        {GRAVE, {175, 0}, 79, "1"},
        {GRAVE, {100, -100}, 100, "13"},
        {ETERNAL, {100, 0}, 100, "13", 51},
        {ETERNAL, {100, 0}, 100, "23", 50},
        {ETERNAL, {100, 0}, 100, "2", 30},
        // The buttons of these two start other combos than the ones that their tests are about.
        {LORD, {149, 0}, 100, "123"},
        {LORD, {150, 0}, 100, "13"},
        {LORD, {170, 0}, 100, "1"},
        {LORD, {149, 0}, 59, "3"},
        {CORE, {100, 0}, 100, "123"},
        {CORE, {100, -100}, 100, "13"},
        {CORE, {100, 0}, 44, ""},
        {CRYSTAL, {100, 0}, 100, ""},
        {NOVA, {100, 0}, 100, ""},
    };
    for (const auto& situation : cases)
        EXPECT_EQ(combosChosen(situation.hero.create, situation.target, situation.mp, situation.hp), situation.combos)
            << situation.hero.name << ", target at " << situation.target.x << ", " << situation.target.y << ", MP "
            << situation.mp << ", HP " << situation.hp;
}

} // namespace
} // namespace torvane
