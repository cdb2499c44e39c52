// How far, how high and which way each move carries a fighter, or what it throws, for a fighter facing either way.
//
// The numbers follow from the moves' timelines. A motion spreads its distance over its frames by its easing, "easeOut"
// being 1 - (1 - t)^3 and "easeIn" t^3; gravity pulls 3 px down in every step; the floor lifts whoever sinks into it.
// So a jump's 250 px up over 50 frames, against 3 px a step, peaks at 144.7 px; a knock-back's 125 px up over 75
// frames peaks at 16.2 px, and it lands before its 100 px backwards are done, which it finishes on the floor.

#include "torvane/packs/Minion.h"
#include "torvane/packs/Sighting.h"

#include <gtest/gtest.h>

#include <variant>

namespace torvane {
namespace {

/// Where a move took what it moved, from where the move began: along the mover's first facing, the most it rose,
/// and how far below its start it ended (negative: above).
struct Reach {
    double forward = 0;
    double rise = 0;
    double sink = 0;
};

constexpr double JUMP_PEAK = 144.7;
constexpr double SKELETON_JUMP_PEAK = 57.7;
constexpr double KNOCK_BACK_PEAK = 16.2;
/// How far gravity has pulled a fighter on the floor into it when a step ends.
constexpr double SUNK = 3;
/// A jump that begins in the air ends 250 px up and 50 × 3 px down from there.
constexpr double AIR_JUMP_END = -100;

/// What starts a move.
enum class Cause {
    Press,             ///< its key, seen by one step
    HoldForward,       ///< the run key of its facing, held throughout
    LeapForward,       ///< the leap key of its facing
    Entrance,          ///< a minion built new, which jumps or is thrown out
    Dies,              ///< its HP run out
    HitFromAhead,      ///< an ordinary hit from the side that it faces
    HitFromBehind,     ///< and from its back, to which it turns
    KnockedFromAhead,  ///< a serious hit
    KnockedFromBehind, ///< and from its back
};

using Mover = std::variant<Hero, Minion>;

struct Move {
    Mover mover;
    const char* what;
    Cause cause;
    engine::Key key = 0;
    /// Starts high under the open sky instead of on the floor.
    bool inAir = false;
    /// Watched for so many steps from the first that the move shows in.
    int steps = 100;
    Reach reach;
    /// Follows the first pack of this pool that the move brings into play, from where its thrower stood.
    std::string_view thrown = {};
};

const char* nameOf(const Mover& mover) {
    return std::visit([](const auto& kind) { return kind.name; }, mover);
}

/// One fighter in the middle of the jungle under the open sky, facing one way, and far off a friend who summons its
/// minions and an enemy who deals its blows. Neither of them acts.
class Stage : public Match {
public:
    static constexpr double MIDDLE = 520;
    static constexpr double SKY = 300;

    Stage(const Mover& kind, Side facing, bool inAir)
        : Match({}, std::make_unique<JunglePack>(), false),
          forward(facing == Side::Left ? -1 : 1), _place{MIDDLE, inAir ? SKY : FLOOR} {
        const Hero* hero = std::get_if<Hero>(&kind);
        BaseCharacterPack* made = hero ? &add(hero->create, {.position = _place, .mirrorX = forward < 0}) : nullptr;
        friendly = &addDummy(FAITH.create, 40, 1);
        enemy = &addDummy(FAITH.create, 1000, 2);
        start();
        if (!hero) {
            Spawn spawn = friendly->here();
            spawn.position = _place;
            spawn.mirrorX = forward < 0;
            made = &puppet(std::get<Minion>(kind), spawn);
        }
        mover = made;
    }

    /// A blow of the enemy's from 20 px ahead of the mover or behind it, facing the mover.
    void strike(AdditionKind kind, double towardsFront) {
        const double side = forward * towardsFront;
        Spawn blow = enemy->here();
        blow.position = mover->pivot.position() + platform::Point{side * 20, 0};
        blow.mirrorX = side > 0;
        level().createAttack(kind, blow, 30);
    }

    double forward;
    BaseCharacterPack* friendly = nullptr;
    BaseCharacterPack* enemy = nullptr;
    BaseCharacterPack* mover = nullptr;

private:
    platform::Point _place;
};

/// Starts the move in the step to come.
void begin(Stage& stage, const Move& move) {
    BaseCharacterPack& mover = *stage.mover;
    engine::IKeyRecorder& keys = *mover.kRecorder;
    switch (move.cause) {
    case Cause::Press:
        keys.keyDown(move.key);
        break;
    case Cause::HoldForward:
        keys.keyDown(stage.forward > 0 ? KEY_RIGHT : KEY_LEFT);
        break;
    case Cause::LeapForward:
        keys.keyUp(stage.forward > 0 ? LEAP_RIGHT : LEAP_LEFT);
        break;
    case Cause::Entrance:
        break;
    case Cause::Dies:
        mover.hp.setValue(0);
        break;
    case Cause::HitFromAhead:
    case Cause::HitFromBehind:
        stage.strike(GroundBasicAttack, move.cause == Cause::HitFromAhead ? 1 : -1);
        break;
    case Cause::KnockedFromAhead:
    case Cause::KnockedFromBehind:
        stage.strike(SwordGas, move.cause == Cause::KnockedFromAhead ? 1 : -1);
        break;
    }
}

Reach measure(const Move& move, Side side) {
    Stage stage(move.mover, side, move.inAir);
    BaseCharacterPack& mover = *stage.mover;
    if (move.cause != Cause::Entrance) {
        mover.sMachine.transitTo(*mover.sIdle);
        stage.step(move.inAir ? 2 : 3);
    }
    platform::Point origin = mover.pivot.position();
    begin(stage, move);
    const ActorPack* followed = &mover;
    if (!move.thrown.empty()) {
        for (int i = 0; i < 300 && Duel::inPlay(move.thrown).empty(); ++i) {
            origin = mover.pivot.position();
            stage.step();
            mover.kRecorder->keyUp(move.key);
        }
        if (Duel::inPlay(move.thrown).empty()) {
            ADD_FAILURE() << "nothing was thrown";
            return {};
        }
        followed = Duel::inPlay(move.thrown).front();
    }
    // Between steps a fighter on the floor is seen sunk into it, from which the next step lifts it: it rises from the
    // floor's top, and comes to rest sunk.
    const bool fromFloor = !move.inAir && move.thrown.empty();
    const double top = fromFloor ? Match::FLOOR : origin.y;
    const double rest = fromFloor ? Match::FLOOR + SUNK : origin.y;
    Reach reach;
    for (int step = 0; step < move.steps && !followed->isDisposed(); ++step) {
        if (step > 0 || move.thrown.empty()) {
            stage.step();
            if (move.cause == Cause::Press)
                mover.kRecorder->keyUp(move.key);
        }
        reach.forward = (followed->pivot.x() - origin.x) * stage.forward;
        reach.rise = std::max(reach.rise, top - followed->pivot.y());
        reach.sink = followed->pivot.y() - rest;
    }
    return reach;
}

struct HeroNumbers {
    Hero hero;
    double speed;
    /// The forward speed of a jump, in running speeds.
    double jumpSpeed;
    bool hasAirJumps;
};

constexpr HeroNumbers HERO_NUMBERS[]{
    {FAITH, 55, 1.5, true}, {LORD, 45, 1.5, false}, {SIN, 45, 2, true},
    {GRAVE, 55, 1.5, true}, {CORE, 50, 1.5, false}, {ETERNAL, 50, 1.5, true},
};

/// What every hero does alike, by its own speed: a run covers its speed in 33 frames, and a jump 50 frames of it,
/// sped up.
std::vector<Move> commonMoves() {
    std::vector<Move> moves;
    for (const HeroNumbers& h : HERO_NUMBERS) {
        const double jump = h.speed / 33 * 50 * h.jumpSpeed;
        const Reach airJump = h.hasAirJumps ? Reach{jump, JUMP_PEAK, AIR_JUMP_END} : Reach{0, 0, 50 * 3};
        const Move common[]{
            {h.hero, "two rounds of a run", Cause::HoldForward, 0, false, 66, {2 * h.speed}},
            {h.hero, "a jump", Cause::Press, KEY_JUMP, false, 120, {jump, JUMP_PEAK}},
            {h.hero, "a jump in the air", Cause::Press, KEY_JUMP, true, 50, airJump},
            {h.hero, "a leap", Cause::LeapForward, 0, false, 20, {125}},
            {h.hero, "the first hit", Cause::Press, KEY_ATTACK, false, 50, {15}},
            {h.hero, "a jump attack", Cause::Press, KEY_ATTACK, true, 60, {0, 0, 100 + 60 * 3}},
            {h.hero, "an ordinary hit from ahead", Cause::HitFromAhead, 0, false, 40, {-10}},
            {h.hero, "an ordinary hit from behind", Cause::HitFromBehind, 0, false, 40, {10}},
            {h.hero, "a knock-back from ahead", Cause::KnockedFromAhead, 0, false, 100, {-100, KNOCK_BACK_PEAK}},
            {h.hero, "a knock-back from behind", Cause::KnockedFromBehind, 0, false, 100, {100, KNOCK_BACK_PEAK}},
        };
        moves.insert(moves.end(), std::begin(common), std::end(common));
    }
    return moves;
}

// clang-format off
const Move PARTICULAR_MOVES[]{
    // Lord's buttons run from the wave to the dash and the rain. The dash draws back 7 px, then goes 157 forward.
    {LORD,    "the wave",            Cause::Press, KEY_SKILL1, false, 100, {12}},
    {LORD,    "the dash",            Cause::Press, KEY_SKILL2, false, 70,  {150}},
    // Back 75 px and up 100 over frames 5-24; from frame 20, 3 px up a frame against gravity, until frame 99.
    {LORD,    "the rain",            Cause::Press, KEY_SKILL3, false, 200, {-75, 57.9}},
    {SIN,     "the shot's recoil",   Cause::Press, KEY_SKILL1, false, 41,  {-25}},
    // 15 px up over 10 frames hardly lifts Sin against gravity.
    {SIN,     "the strike",          Cause::Press, KEY_SKILL2, false, 100, {0, 1.3}},
    {SIN,     "the dash",            Cause::Press, KEY_SKILL3, false, 80,  {225}},
    {CORE,    "the shot's recoil",   Cause::Press, KEY_SKILL1, false, 110, {-20}},
    {CORE,    "the spider's step",   Cause::Press, KEY_SKILL2, false, 100, {-10}},
    {CORE,    "the shield's step",   Cause::Press, KEY_SKILL3, false, 100, {-10}},
    {ETERNAL, "the shot's recoil",   Cause::Press, KEY_SKILL1, false, 100, {-20}},
    // Back 3 px and forward 3; 95 px up over frames 87-100 against gravity.
    {ETERNAL, "the book's rise",     Cause::Press, KEY_SKILL3, false, 150, {0, 63.7}},

    // What heroes throw, from where they stood when it appeared. A pack from the pool runs two frames in the step
    // that brings it, so 99 steps show its frames 0 to 99. Shots fly 2 px a step, Sin's 4; Faith's rests for 10 steps
    // in every 110.
    {FAITH,   "the shot",            Cause::Press, KEY_SKILL1, false, 109, {200}, FaithDAttack.text},
    {FAITH,   "the fist",            Cause::Press, KEY_SKILL2, false, 75,  {170}, FaithBoxing.text},
    {SIN,     "the shot",            Cause::Press, KEY_SKILL1, false, 99,  {400}, SinDAttack.text},
    {CORE,    "the shot",            Cause::Press, KEY_SKILL1, false, 99,  {200}, CoreDAttack.text},
    {ETERNAL, "the shot",            Cause::Press, KEY_SKILL1, false, 99,  {200}, EternalDAttack.text},
    {GRAVE,   "the sickle's throw",  Cause::Press, KEY_SKILL2, false, 30,  {175}, GraveSickle.text},
    {GRAVE,   "the sickle's return", Cause::Press, KEY_SKILL2, false, 90,  {0},   GraveSickle.text},
    {ETERNAL, "the book",            Cause::Press, KEY_SKILL3, false, 120, {0, 150, -150}, EternalBook.text},

    // A skeleton's jump takes 50 frames of its speed 30, by 2.5 or 1.5, and 150 px up against gravity.
    {ARCHER,    "the entrance",      Cause::Entrance, 0,           false, 100, {100, 13.3}},
    {ARCHER,    "two rounds of a run", Cause::HoldForward, 0,      false, 80,  {60}},
    {ARCHER,    "a jump",            Cause::Press, KEY_JUMP,       false, 100, {113.6, SKELETON_JUMP_PEAK}},
    {ARCHER,    "the shot's recoil", Cause::Press, KEY_ATTACK,     false, 60,  {-10}},
    {SWORDSMAN, "the entrance",      Cause::Entrance, 0,           false, 100, {100, 3.9}},
    {SWORDSMAN, "two rounds of a run", Cause::HoldForward, 0,      false, 80,  {60}},
    {SWORDSMAN, "a jump",            Cause::Press, KEY_JUMP,       false, 100, {68.2, SKELETON_JUMP_PEAK}},
    {SWORDSMAN, "the slash",         Cause::Press, KEY_ATTACK,     false, 60,  {15}},
    {SWORDSMAN, "the pounce",        Cause::Press, KEY_SKILL1,     false, 50,  {110, 60}},
    {SPIDER,    "two rounds of a run", Cause::HoldForward, 0,      false, 30,  {40}},
    {SPIDER,    "the lunge",         Cause::Press, KEY_ATTACK,     false, 60,  {135, 2.1}},
    // An arrow flies forward by easeOut, falls 600 px linearly and rises by easeOut: 300, 350 or 250 px. It ends on
    // its frame 199, which it does not live to show: it is last seen 600 × 199/200 px down, less its rise.
    {ARCHER,    "the arrow",         Cause::Press, KEY_ATTACK,     false, 200, {300, 26.6, 297}, SkeletonDArrow.text},
    {ARCHER,    "the high arrow",    Cause::Press, KEY_SKILL1,     false, 200, {370, 52.4, 247}, SkeletonD2Arrow.text},
    {ARCHER,    "the low arrow",     Cause::Press, KEY_SKILL1,     false, 200, {250, 7.8, 347},  SkeletonD3Arrow.text},
};
// clang-format on

/// Every minion's hurts are its own timelines too; a minion's death throws it back as a knock-back does.
std::vector<Move> minionHurts() {
    std::vector<Move> moves;
    for (const Minion& minion : {ARCHER, SWORDSMAN, SPIDER}) {
        const Move hurts[]{
            {minion, "an ordinary hit from ahead", Cause::HitFromAhead, 0, false, 40, {-10}},
            {minion, "a knock-back from behind", Cause::KnockedFromBehind, 0, false, 100, {100, KNOCK_BACK_PEAK}},
            {minion, "its death", Cause::Dies, 0, false, 100, {-100, KNOCK_BACK_PEAK}},
        };
        moves.insert(moves.end(), std::begin(hurts), std::end(hurts));
    }
    return moves;
}

TEST(Reach, EveryMoveGoesAsFarAndAsHighAsItsTimelineSaysFacingEitherWay) {
    std::vector<Move> moves = commonMoves();
    moves.insert(moves.end(), std::begin(PARTICULAR_MOVES), std::end(PARTICULAR_MOVES));
    const std::vector<Move> hurts = minionHurts();
    moves.insert(moves.end(), hurts.begin(), hurts.end());
    for (const Move& move : moves)
        for (const Side side : SIDES) {
            SCOPED_TRACE(testing::Message() << nameOf(move.mover) << ", " << move.what
                                            << (side == Side::Left ? ", facing left" : ", facing right"));
            const Reach reach = measure(move, side);
            EXPECT_NEAR(reach.forward, move.reach.forward, 1);
            EXPECT_NEAR(reach.rise, move.reach.rise, 1);
            EXPECT_NEAR(reach.sink, move.reach.sink, 1);
        }
}

// With dangers on both sides a computer hero leaps: to the left unless the left holds more of them, and then to the
// left all the same unless it stands within 110 px of the left wall, whence it leaps right. With a danger overhead it
// runs or leaps to a side that is free of them.
TEST(Reach, AComputerHeroLeapsFromDangerTheWayItsEscapeGoes) {
    const struct {
        const char* what;
        double x;
        std::vector<platform::Point> dangers;
        double leap;
    } cases[]{
        {"between two dangers", 500, {{-100, 0}, {100, 0}}, -125},
        {"between two dangers by the left wall", 100, {{-100, 0}, {100, 0}}, 125},
        {"between more dangers on the left", 500, {{-100, 0}, {-100, 0}, {100, 0}}, -125},
        {"under a danger", 500, {{0, -100}}, -125},
        {"under a danger, with another on the left", 500, {{0, -100}, {-100, 0}}, 125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BaseCharacterPack::restartScanTurns();
        Match match;
        BaseCharacterPack& hero = match.addComputer(FAITH.create, c.x);
        match.start();
        std::vector<std::unique_ptr<Sighting>> dangers;
        std::vector<engine::QuadTreeColliderBrick*> seen;
        for (const platform::Point offset : c.dangers)
            seen.push_back(
                &dangers.emplace_back(std::make_unique<Sighting>(platform::Point{c.x, Match::FLOOR} + offset, 0, HITS))
                     ->box);
        int leaps = 0;
        for (int i = 0; i < 3000; ++i) {
            hero.pivot.setX(c.x);
            hero.mp.setValue(100);
            hero.detectTargets(seen);
            BaseCharacterPack::UPDATED_COUNT = 0; // no scan of its own, which would see nothing
            match.step();
            const double moved = hero.pivot.x() - c.x;
            if (std::abs(moved) > 100) {
                ++leaps;
                EXPECT_NEAR(moved, c.leap, 1);
            }
        }
        EXPECT_GT(leaps, 10);
    }
}

} // namespace
} // namespace torvane
