/*
 * Holds the table of attack kinds and the functions that write their frames. AttackPack looks up
 * its row with recipeOf(), lets the row's function fill the timeline once, and takes the damage
 * and first range from the same row. The functions run at that setup, while the lambdas they leave
 * behind run on their frames and may move the pack, change its range, create further attacks or
 * dispose of it. What is random at setup therefore stays fixed for a pooled pack, and what is
 * random inside a lambda is drawn anew.
 */
#include "torvane/packs/addition/AttackRecipe.h"

#include "platform/base/Error.h"
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/addition/AttackPack.h"
#include "torvane/packs/background/BaseBGPack.h"
#include "torvane/packs/data/Chance.h"

#include <algorithm>

namespace torvane {
namespace {

using engine::Action;

// What several kinds do on a frame.

Action ending(AttackPack& pack) {
    // Captures the pack by reference, as the other actions here do. They sit in the pack's own
    // state, so the pack must stay at its address while they can run.
    return [&pack] { pack.dispose(); };
}

Action sinking(AttackPack& pack, double pixels) {
    return [&pack, pixels] { pack.pivot.addOffsetY(pixels); };
}

Action onLandingPlay(AttackPack& pack, const char* range) {
    // Keeps the bare pointer to the range name, so callers must pass text that lives as long as
    // the action, such as a literal.
    return [&pack, range] {
        if (pack.pivot.isOnGround())
            pack.sIdle->setFrameRangeByName(range);
    };
}

/// One attack brings forth another, of the same owner and damage.
void passOn(const AttackPack& pack, AdditionKind kind, double forward = 0, double down = 0) {
    // Hands on attackDamage, what the spawner gave, and not the attack gauge, which may be spent
    // and stand at 0.
    currentLevel().createAttack(kind, pack.here().ahead(forward, down), pack.attackDamage);
}

// Every hero's basic hits.

void basicHit(AttackPack& hit, Timeline& frames) {
    // The row gives 30 frames, so 29 is the last. An ending beyond the row's frames would not be
    // reached.
    frames.pose("GroundBasicAttack_BasicAttack").at(29, ending(hit));
}

void lastBasicHit(AttackPack& hit, Timeline& frames) {
    frames.pose("GroundBasicAttack_LastBasicAttack").at(29, ending(hit));
}

void jumpHit(AttackPack& hit, Timeline& frames) {
    // The hit box copies the position of the pivot it sticks to in every step, and stays where it
    // is when there is none.
    const auto follow = [&hit] {
        if (hit.stickToPivot)
            hit.pivot.setPosition(hit.stickToPivot->position());
    };
    frames.pose("AirBasicAttack_BasicAttack").throughout(follow).at(34, ending(hit));
}

// Shots fly on until they hit someone or leave the arena.

void sinShot(AttackPack&, Timeline& frames) {
    frames.pose("SinDAttack_D1").moveX(400, linear);
}

void coreShot(AttackPack&, Timeline& frames) {
    frames.pose("CoreDAttack_D1").moveX(200, linear);
}

void crystalShot(AttackPack&, Timeline& frames) {
    frames.pose("CrystalDAttack_D1").moveX(200, linear);
}

void eternalShot(AttackPack&, Timeline& frames) {
    frames.pose("EternalDAttack_D1").moveX(200, linear);
}

// Faith.

void faithShot(AttackPack&, Timeline& frames) {
    // The row has 110 frames, but the span limits the flight to the first 100.
    frames.pose("FaithD2Attack_D1").moveX(200, linear, {0, 99});
}

void fist(AttackPack& fist, Timeline& frames) {
    frames.posesOf("FaithDAttack_")
        .poses({{0, "Boxing1"}, {10, "Boxing2"}})
        .moveX(170, easeOut, {10, 74})
        .at(74, ending(fist));
}

void rock(AttackPack& rock, Timeline& frames) {
    // Rocks are drawn unmirrored, whichever way the thrower faces.
    rock.pivot.setMirrorX(false);
    // The landing check belongs to the Dropping range alone, so it cannot restart Die once the
    // rock has broken. The drop of 300 to 350 is drawn at setup.
    frames.posesOf("FaithDAttack_")
        .range("Dropping", {0, 99})
        .poses({{0, "Rock1"}, {10, "Rock11"}, {20, "Rock12"}, {30, "Rock1"}, {40, "Rock12"}})
        .poses({{50, "Rock1"}, {60, "Rock11"}, {70, "Rock12"}, {80, "Rock1"}, {90, "Rock12"}})
        .moveY(randomBetween(300, 350), linear)
        .throughout(onLandingPlay(rock, "Die"));
    frames.range("Die", {100, 139})
        .poses({{100, "Rock2"}, {105, "Rock3"}, {110, "Rock4"}, {120, "Rock5"}, {130, "Rock6"}})
        .at(139, ending(rock));
}

// Grave.

void fireBall(AttackPack& ball, Timeline& frames) {
    // The fire is created before the ball is disposed of, because passOn() still reads the ball's
    // position.
    const auto burstOnLanding = [&ball] {
        if (ball.pivot.isOnGround()) {
            passOn(ball, GraveFire);
            ball.dispose();
        }
    };
    // Written before the first range() call, so both actions cover all 80 frames. After it they
    // would cover BeginFall or Fall alone. Sinking comes first, so the landing check sees the new
    // height.
    frames.throughout(sinking(ball, 2)).throughout(burstOnLanding);
    // The toss lifts 50 over frames 0 to 15 while sinking takes 2 per step. After those 16 steps
    // the ball is 50 - 32 = 18 above its start, and 9 steps later it is level again.
    frames.range("BeginFall", {0, 39})
        .pose("GraveDAttack_D2")
        .moveX(50, linear)
        .moveY(-50, linear, {0, 15})
        .at(39, [&ball] { ball.sIdle->setFrameRangeByName("Fall"); });
    frames.range("Fall", {40, 79});
}

/// Each fire lights the next, for as long as there is ground.
void fire(AttackPack& fire, Timeline& frames) {
    // A fire that is not on the ground at frame 10 lights no other, which ends the chain at a
    // ledge. The next one burns 35 further ahead, and the two overlap until this one ends at frame
    // 20.
    const auto spread = [&fire] {
        if (fire.pivot.isOnGround())
            passOn(fire, GraveFire, 35);
    };
    frames.posesOf("GraveDAttack_")
        .poses({{0, "D4"}, {7, "D5"}, {17, "D4"}})
        .throughout(sinking(fire, 2))
        .at(10, spread)
        .at(20, ending(fire));
}

void sickle(AttackPack& sickle, Timeline& frames) {
    const auto keepThrowersHeight = [&sickle] {
        if (sickle.stickToPivot)
            sickle.pivot.setY(sickle.stickToPivot->y());
    };
    frames.posesOf("GraveDAttack_");
    // Six turns of 15 frames fill the 90: the pictures of the last turn start at 75, 80 and 85.
    for (int turn = 0; turn < 90; turn += 15)
        frames.poses({{turn, "Sickle1"}, {turn + 5, "Sickle2"}, {turn + 10, "Sickle3"}});
    // Flies out 175, hangs from frame 30 to 59, and comes back 175. Only the height follows the
    // thrower, so the sickle returns to where it was thrown from, even if the thrower has walked
    // away.
    frames.moveX(175, easeOut, {0, 29})
        .moveX(-175, easeOut, {60, 89})
        .during({0, 88}, keepThrowersHeight)
        .at(89, ending(sickle));
}

void graveyard(AttackPack& yard, Timeline& frames) {
    // Runs once at frame 100 and once at 200. Each time it draws the kind, a place up to 100 to
    // either side, and the facing afresh.
    const auto raiseSkeleton = [&yard] {
        play(SOUND_COMBO_POP_CREATURE);
        const bool isArcher = tossCoin();
        Spawn grave = yard.here().ahead(randomBetween(-100, 100));
        grave.mirrorX = tossCoin();
        if (isArcher)
            currentLevel().createSkeletonArrow(grave);
        else
            currentLevel().createSkeletonSword(grave);
    };
    frames.posesOf("GraveD2Attack_", BACKGROUND_ATLAS)
        .pose("Graveyard3")
        .at(100, raiseSkeleton)
        .at(200, raiseSkeleton)
        .at(999, ending(yard));
}

// Lord.

void swordRain(AttackPack& generator, Timeline& frames) {
    constexpr int STEPS_APART = 7;
    // The swords fall at frames 0, 7, 14 and so on, at 43, 66, 89 ahead and 50 up. The number is
    // captured by value, since the loop variable is gone when the action runs.
    for (int sword = 0; sword < SWORDS_PER_RAIN; ++sword)
        frames.at(STEPS_APART * sword, [&generator, sword] { passOn(generator, SwordDrop, 43 + 23 * sword, -50); });
    // The row has 110 frames, so the last slot that fits is 7 * 15 = 105. More than 15 swords per
    // rain would need a longer row.
    frames.at(STEPS_APART * SWORDS_PER_RAIN, ending(generator));
}

void fallingSword(AttackPack& sword, Timeline& frames) {
    // Sinks 6 per step until it touches the ground. The second range has no sinking, so the sword
    // stays where it struck.
    frames.posesOf("SwordDrop_")
        .range("Start_Creation", {0, 99})
        .pose("Drop1")
        .throughout(sinking(sword, 6))
        .throughout(onLandingPlay(sword, "FindGround_Creation"));
    frames.range("FindGround_Creation", {100, 209}).poses({{100, "Drop2"}, {110, "Drop3"}}).at(209, ending(sword));
}

void swordWave(AttackPack& wave, Timeline& frames) {
    frames.posesOf("SwordGas_")
        .poses({{0, "Gas1"}, {12, "Gas2"}, {25, "Gas4"}, {35, "Gas2"}, {40, "Gas3"}, {45, "Gas4"}})
        .at(54, ending(wave));
}

// Eternal.

/// Takes its damage, which is negative, off the fighter that it follows.
void shine(AttackPack& shine, Timeline& frames) {
    // With a damage of -2 the owner gains 2 HP per step. An owner at 0 HP is left alone, so the
    // shine does not bring back the dead. The cast is to a reference and throws if the pivot
    // belongs to something other than a fighter.
    const auto tendOwner = [&shine] {
        if (!shine.stickToPivot)
            return;
        shine.pivot.setPosition(shine.stickToPivot->position());
        auto& owner = dynamic_cast<BaseCharacterPack&>(shine.stickToPivot->packedIn());
        if (!owner.isDisposed() && owner.hp.value() != 0)
            owner.hp.add(-shine.attackDamage);
        shine.sCounter->update();
    };
    frames.posesOf("EternalDAttack_")
        .poses({{0, "Shining1"}, {10, "Shining2"}, {20, "Shining3"}})
        .throughout(tendOwner);
    // An ending at a frame would not do, because the state has just 30 frames and the shine is
    // meant to outlast them.
    shine.endAfter(1000);
}

void book(AttackPack& book, Timeline& frames) {
    // Both actions of the last frame run as written: the level changes gear first, then the book
    // is disposed of.
    frames.posesOf("EternalDAttack_")
        .poses({{0, "Book1"}, {150, "Book2"}, {160, "Book3"}})
        .moveY(-150, easeOut, {0, 119})
        .at(BOOK_FRAMES - 1, [] { currentLevel().currentBG->transitToGear(); })
        .at(BOOK_FRAMES - 1, ending(book));
}

// The skeleton archer.

/// An eased lift against a steady fall makes the arc; the arrow points down from the frame `dip`.
template <int reach, int lift, int dip>
void arrow(AttackPack& arrow, Timeline& frames) {
    // The three moves share all 200 frames and add up. For <300, 300, 70> the arrow ends 300 ahead
    // and 600 - 300 = 300 below its start. The eased lift does most of its work early, so the
    // arrow rises before it falls.
    frames.posesOf("GraveDAttack_")
        .poses({{0, "ArrowMid"}, {dip, "ArrowDown"}})
        .moveX(reach, easeOut)
        .moveY(600, linear)
        .moveY(-lift, easeOut)
        .at(199, ending(arrow));
}

constexpr double DAMAGE_GroundBasicAttack = 23;
constexpr double DAMAGE_GroundLastBasicAttack = 25;
constexpr double DAMAGE_AirBasicAttack = 25;
// A base of 0 still counts as a base: the gauge becomes 0 plus whatever the spawner gives.
constexpr double AS_GIVEN = 0;
// Differs from 0 in that arm() does not touch the gauge, which stays at 0. The given damage is
// still kept in attackDamage, where shine() reads it.
constexpr std::nullopt_t HARMLESS = std::nullopt;

// clang-format off
constexpr AttackRecipe RECIPES[] = {
    // kind               frames  anchor       damage                        frames written by  first range
    {GroundBasicAttack,       30, {  -5,  -25}, DAMAGE_GroundBasicAttack,     basicHit},
    {GroundLastBasicAttack,   30, {  -5,  -25}, DAMAGE_GroundLastBasicAttack, lastBasicHit},
    {AirBasicAttack,          35, { -25,   -7}, DAMAGE_AirBasicAttack,        jumpHit},
    {SinDAttack,             100, {  -5,  -15}, AS_GIVEN,                     sinShot},
    {CoreDAttack,            100, {  -5,  -16}, AS_GIVEN,                     coreShot},
    {CrystalDAttack,         100, {  -5,  -25}, AS_GIVEN,                     crystalShot},
    {EternalDAttack,         100, {  -5,  -16}, AS_GIVEN,                     eternalShot},
    {FaithDAttack,           110, {   3,  -16}, AS_GIVEN,                     faithShot},
    {FaithBoxing,             75, {   0,  -45}, AS_GIVEN,                     fist},
    {FaithRock,              140, { -53,  -70}, AS_GIVEN,                     rock,             "Dropping"},
    {GraveDAttack,            80, {  -5,  -25}, AS_GIVEN,                     fireBall,         "BeginFall"},
    {GraveFire,               21, {   0,  -45}, AS_GIVEN,                     fire},
    {GraveSickle,             90, {  -5,  -15}, AS_GIVEN,                     sickle},
    {GraveGraveyard,        1000, { -75,  -40}, HARMLESS,                     graveyard},
    {SwordDropGenerator,     110, {   0,    0}, AS_GIVEN,                     swordRain},
    {SwordDrop,              210, { -25, -195}, AS_GIVEN,                     fallingSword,     "Start_Creation"},
    {SwordGas,                55, {-175,  -65}, AS_GIVEN,                     swordWave},
    {EternalShining,          30, { -24,  -70}, HARMLESS,                     shine},
    {EternalBook,    BOOK_FRAMES, { -35,  -35}, HARMLESS,                     book},
    {SkeletonDArrow,         200, {   0,  -17}, AS_GIVEN,                     arrow<300, 300, 70>},
    {SkeletonD2Arrow,        200, {   0,  -30}, AS_GIVEN,                     arrow<370, 350, 90>},
    {SkeletonD3Arrow,        200, {   0,   -5}, AS_GIVEN,                     arrow<250, 250, 50>},
};
// clang-format on

} // namespace

const AttackRecipe& recipeOf(AdditionKind kind) {
    const auto* recipe = std::ranges::find(RECIPES, kind, &AttackRecipe::kind);
    // A kind without a row is an error that names the kind. The reference returned points into the
    // static table, so a pack may hold it for life.
    if (recipe == std::end(RECIPES))
        throw platform::Error(std::string(kind.text));
    return *recipe;
}

} // namespace torvane
