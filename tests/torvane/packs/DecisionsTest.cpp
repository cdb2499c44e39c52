// What a computer hero's tree makes of what it sees: the shares of its choices over many decisions, against the shares
// that its weights give; and what the plans among its choices come to.

#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/packs/CorePack.h"
#include "torvane/packs/Duel.h"
#include "torvane/packs/Sighting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace torvane {
namespace {

// Faith's weights. With a target in sight and no danger, the root draws the dodge, the attack or one of two buffers;
// the attack only while the target can be hit.
constexpr double DODGE = 1.3;
constexpr double AGGRESSION = 2;
constexpr double BUFFERS = 2 * 0.001;
constexpr double DODGES = DODGE / (DODGE + BUFFERS);
constexpr double ATTACKS = AGGRESSION / (DODGE + AGGRESSION + BUFFERS);
/// The attack's action either engages a level target or just moves.
constexpr double ENGAGES = 1.0 / 2;
/// A dodge turns away from the target, or towards it.
constexpr double TURNS_AWAY = 2 / (2 + 0.4);
/// A dodge then runs twice, jumps, or jumps twice.
constexpr double DODGE_JUMPS = (0.5 + 0.1) / (2 + 0.5 + 0.1);
/// With no target, the root draws the wander or the escape, whose weight is between 1 and 2.
constexpr double LEAST_ESCAPES = 1 / (1 + 1 + BUFFERS);
constexpr double MOST_ESCAPES = 2 / (2 + 1 + BUFFERS);

constexpr int DECISIONS = 4000;
/// Steps from the root past the first move, and not so many that the tree draws again: an escape from a danger, and
/// the others.
constexpr int ESCAPE_STEPS = 10;
constexpr int DECISION_STEPS = 20;

/// What a decision shows by the end of its steps.
enum class Outcome { TurnsAway, Jumps, Attacks, JumpsLeft, JumpsRight };

struct Situation {
    const char* what;
    double x;
    /// From the hero, level with it.
    std::optional<double> target;
    /// The target keeps its distance however the hero moves. Otherwise it stands, and has lost its hurt boxes since
    /// the scan found it.
    bool isFollowing = false;
    /// An attack, from the hero, level with it.
    std::optional<double> danger;
    Outcome outcome;
    /// The share that the weights give; a range where a weight is drawn when the tree is built.
    double least, most = least;
};

/// A computer Faith without MP, alone, who decides again and again in one situation, which the test shows it in place
/// of its own scans.
class Decisions : public Match {
public:
    explicit Decisions(const Situation& situation)
        : _situation(situation), _hero(addComputer(FAITH.create, situation.x)),
          _target(place(situation.target), HITS, 0), _danger(place(situation.danger), 0, HITS) {
        start();
    }

    double share() {
        int count = 0;
        for (int i = 0; i < DECISIONS; ++i)
            count += decide();
        return static_cast<double>(count) / DECISIONS;
    }

private:
    platform::Point place(std::optional<double> offset) const { return {_situation.x + offset.value_or(0), FLOOR}; }

    bool decide() {
        _hero.pivot.setPosition({_situation.x, FLOOR});
        _hero.pivot.setMirrorX(_situation.target.value_or(1) < 0);
        _hero.sMachine.transitTo(*_hero.sIdle, true);
        _hero.kRecorder->init();
        _hero.bTree->init();
        bool happened = false;
        for (int i = 0; i < (_situation.danger ? ESCAPE_STEPS : DECISION_STEPS); ++i) {
            const bool wasJumping = _hero.isIn(_hero.sJump);
            show();
            step();
            happened |= hasHappened(wasJumping);
        }
        return happened ||
               (_situation.outcome == Outcome::TurnsAway && _hero.pivot.isMirrorX() == (*_situation.target > 0));
    }

    /// What a scan would have found, and never lets a real scan come.
    void show() {
        BaseCharacterPack::UPDATED_COUNT = 0;
        _hero.mp.setValue(0);
        if (_situation.isFollowing) {
            _target.pivot.setX(_hero.pivot.x() + *_situation.target);
            _target.pivot.update();
        }
        std::vector<engine::QuadTreeColliderBrick*> seen;
        if (_situation.target)
            seen.push_back(&_target.box);
        if (_situation.danger)
            seen.push_back(&_danger.box);
        _target.box.setInFilter(HITS);
        _hero.detectTargets(seen);
        if (!_situation.isFollowing)
            _target.box.setInFilter(0);
    }

    bool hasHappened(bool wasJumping) const {
        const bool hasJumped = !wasJumping && _hero.isIn(_hero.sJump);
        switch (_situation.outcome) {
        case Outcome::TurnsAway:
            return false;
        case Outcome::Jumps:
            return hasJumped;
        case Outcome::Attacks:
            return _hero.isIn(_hero.sAttack);
        case Outcome::JumpsLeft:
            return hasJumped && _hero.pivot.isMirrorX();
        case Outcome::JumpsRight:
            return hasJumped && !_hero.pivot.isMirrorX();
        }
        return false;
    }

    const Situation& _situation;
    BaseCharacterPack& _hero;
    Sighting _target;
    Sighting _danger;
};

TEST(Decisions, TheSharesOfTheChoicesAreThoseOfTheWeights) {
    constexpr double LEFT_WALL = 44, RIGHT_WALL = 1024 - 44;
    constexpr double LEFT_MARGIN = 110, RIGHT_MARGIN = 1024 - 110;
    const Situation situations[] = {
        {"a dodge in the open", 500, 100, false, {}, Outcome::TurnsAway, DODGES * TURNS_AWAY},
        {"a dodge at the left wall", LEFT_WALL - 2, 100, false, {}, Outcome::TurnsAway, 0},
        {"a dodge off the left wall", LEFT_WALL + 2, 100, false, {}, Outcome::TurnsAway, DODGES * TURNS_AWAY},
        {"a dodge at the right wall", RIGHT_WALL + 2, -100, false, {}, Outcome::TurnsAway, 0},
        {"a dodge off the right wall", RIGHT_WALL - 2, -100, false, {}, Outcome::TurnsAway, DODGES * TURNS_AWAY},
        {"a dodge's move", 500, 100, false, {}, Outcome::Jumps, DODGES * DODGE_JUMPS},
        {"a target to run through", 500, 14, true, {}, Outcome::Attacks, 0},
        {"a target just too far to run through", 500, 16, true, {}, Outcome::Attacks, ATTACKS * ENGAGES},
        {"a target just within a hit", 500, 44, true, {}, Outcome::Attacks, ATTACKS * ENGAGES},
        {"a target just beyond a hit", 500, 46, true, {}, Outcome::Attacks, 0},
        {"a danger off the left margin",
         LEFT_MARGIN + 2,
         {},
         false,
         -100,
         Outcome::JumpsLeft,
         LEAST_ESCAPES,
         MOST_ESCAPES},
        {"a danger within the left margin", LEFT_MARGIN - 2, {}, false, -100, Outcome::JumpsLeft, 0},
        {"a danger off the right margin",
         RIGHT_MARGIN - 2,
         {},
         false,
         100,
         Outcome::JumpsRight,
         LEAST_ESCAPES,
         MOST_ESCAPES},
        {"a danger within the right margin", RIGHT_MARGIN + 2, {}, false, 100, Outcome::JumpsRight, 0},
    };
    for (const Situation& situation : situations) {
        // Three standard deviations of a share over so many decisions; a share of none may have a rare stray one.
        const auto slack = [](double share) {
            return share == 0 ? 0.01 : 3 * std::sqrt(share * (1 - share) / DECISIONS);
        };
        const double share = Decisions(situation).share();
        EXPECT_GE(share, situation.least - slack(situation.least)) << situation.what;
        EXPECT_LE(share, situation.most + slack(situation.most)) << situation.what;
    }
}

/// Reaches the plans that every fighter keeps for its tree.
struct SharedPlans : BaseCharacterPack {
    static constexpr auto ALL_ATTACKS = &SharedPlans::bAllAttacks;
    static constexpr auto HOP = &SharedPlans::bHop;
    static constexpr auto JUMP_TWICE = &SharedPlans::bJumpTwice;
};

// A plan that presses, waits and presses again counts on each press finding the move where it can be taken further.
// Each runs alone, as the tree would run it, on a computer hero with a Faith who stands close ahead.
TEST(Plans, ThatWaitBetweenPressesHaveTheEffectOfEveryPress) {
    const struct {
        const char* what;
        Hero hero;
        engine::Behavior (*plan)(BaseCharacterPack&);
        std::string_view sound;
        std::vector<int> steps;
    } plans[]{
        // Three hits, each press coming once the hit before has struck and before it is over.
        {"all attacks",
         FAITH,
         [](BaseCharacterPack& hero) { return hero.*SharedPlans::ALL_ATTACKS; },
         SOUND_BASIC_ATK,
         {17, 40, 63}},
        // Faith can jump twice in the air; the second jump of each plan comes from the air.
        {"the hop of a wander",
         FAITH,
         [](BaseCharacterPack& hero) { return (hero.*SharedPlans::HOP)(); },
         SOUND_JUMP,
         {1, 47}},
        {"the jumps of a dodge",
         FAITH,
         [](BaseCharacterPack& hero) { return (hero.*SharedPlans::JUMP_TWICE)(1); },
         SOUND_JUMP,
         {1, 24}},
        // The second press comes 71 frames into the shot, inside the window that opens at 62: it fires again.
        {"the double shot",
         CORE,
         [](BaseCharacterPack& hero) { return dynamic_cast<CorePack&>(hero).bDoubleShot(); },
         SOUND_COMBO_POP_SHOT,
         {46, 72}},
    };
    for (const auto& [what, hero, makePlan, sound, steps] : plans) {
        Match match({}, std::make_unique<JunglePack>(), false);
        BaseCharacterPack& fighter = match.addComputer(hero.create, 500, 1);
        match.addDummy(FAITH.create, 530);
        match.start();
        fighter.unregisterChild(*fighter.bTree);
        const engine::Behavior plan = makePlan(fighter);
        plan->init();
        std::vector<int> heard;
        for (int step = 1; step <= 150; ++step) {
            if (!plan->isEnded())
                plan->update();
            match.step();
            if (match.host.mixer().countOf(sound) > std::ssize(heard))
                heard.push_back(step);
        }
        EXPECT_EQ(heard, steps) << what;
    }
}

} // namespace
} // namespace torvane
