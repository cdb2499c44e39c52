#include "harness/soak/Ledger.h"

#include "harness/soak/Require.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/addition/AttackPack.h"
#include "torvane/packs/addition/ProtectorPack.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace soak {

using namespace torvane;

namespace {

/// The same sums, done in another order, may differ in the last places.
constexpr double ROUNDING = 1e-9;

bool isNear(double a, double b) {
    return std::abs(a - b) <= ROUNDING * std::max(1.0, std::abs(a));
}

double clampHP(double hp) {
    return std::clamp(hp, 0.0, ActorPack::FULL);
}

const ProtectorPack* shieldOf(const BaseCharacterPack& fighter) {
    for (const engine::ICycle* child : currentLevel().children())
        if (const auto* shield = dynamic_cast<const ProtectorPack*>(child))
            if (!shield->isDisposed() && shield->stickToPivot == &fighter.pivot)
                return shield;
    return nullptr;
}

/// Without a shield a hit costs at least 1 HP; with one at most 1, and one that falls short of the defence heals.
double costOf(double value, const BaseCharacterPack& victim) {
    const double unstopped = value - victim.defense.value();
    const ProtectorPack* shield = shieldOf(victim);
    return shield ? std::min(1.0, unstopped - shield->bonusDefence) : std::max(1.0, unstopped);
}

/// The fighter that a pack heals every step, if it is a shine.
const BaseCharacterPack* tendedBy(const engine::ICycle& pack) {
    const auto* shine = dynamic_cast<const AttackPack*>(&pack);
    if (!shine || shine->kind() != EternalShining || !shine->stickToPivot)
        return nullptr;
    return dynamic_cast<const BaseCharacterPack*>(&shine->stickToPivot->packedIn());
}

} // namespace

Ledger::Ledger() {
    ActorPack::hitWatcher = [this](const ActorPack& striker, const BaseCharacterPack& victim, double value) {
        see(striker, victim, value);
    };
}

Ledger::~Ledger() {
    ActorPack::hitWatcher = nullptr;
}

void Ledger::see(const ActorPack& striker, const BaseCharacterPack& victim, double value) {
    const double before = victim.hp.value();
    _hits.push_back({&victim, striker.scoreData, before, clampHP(before - costOf(value, victim))});
}

void Ledger::check(const Cast& cast) {
    const Pass pass = replayPass();
    for (const BaseCharacterPack* fighter : cast.fighters)
        if (const auto before = _hp.find(fighter); before != _hp.end())
            checkHP(*fighter, before->second, pass);
    checkScores();
}

// The pass goes by position, and a disposed child's place is taken by the last child, which then waits for the next
// step: a child that is where it was has been updated. One that has moved may have been moved into a place that the
// pass had yet to reach, when a child was taken out of the match ahead of it; what the children spawn or revive comes
// after them. Whether those have been updated is not known.
Ledger::Pass Ledger::replayPass() const {
    const std::span<engine::ICycle* const> now = currentLevel().children();
    Pass pass;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Child& child = _children[i];
        if (!child.isDisposed && i < now.size() && now[i] == child.pack)
            pass.updated.push_back(child);
        else if (!child.isDisposed)
            pass.perhaps.push_back(child);
        else if (!child.pack->isDisposed()) // taken out of the match and handed out again
            pass.perhaps.push_back({child.pack, false, tendedBy(*child.pack)});
    }
    for (const engine::ICycle* child : now)
        if (std::ranges::find(_children, child, &Child::pack) == _children.end())
            pass.perhaps.push_back({child, false, tendedBy(*child)});
    return pass;
}

// Regeneration and healing come in the children's pass, the hits in the collision pass after it. The turns that may
// or may not have come are tried before and after the others.
void Ledger::checkHP(const BaseCharacterPack& fighter, double hpBefore, const Pass& pass) const {
    const auto change = [&fighter](const Child& child) -> std::optional<double> {
        if (child.pack == &fighter)
            return fighter.hp_regen;
        if (child.tends == &fighter)
            return -static_cast<const AttackPack*>(child.pack)->attackDamage;
        return std::nullopt;
    };
    std::vector<double> sure, perhaps;
    for (const Child& child : pass.updated)
        if (const auto amount = change(child))
            sure.push_back(*amount);
    for (const Child& child : pass.perhaps)
        if (const auto amount = change(child))
            perhaps.push_back(*amount);

    std::vector<double> mayBe;
    for (unsigned chosen = 0; chosen < 1u << perhaps.size(); ++chosen) {
        for (const bool isFirst : {true, false}) {
            double hp = hpBefore;
            const auto heal = [&hp](double amount) {
                if (hp != 0)
                    hp = clampHP(hp + amount);
            };
            const auto healPerhaps = [&] {
                for (std::size_t i = 0; i < perhaps.size(); ++i)
                    if (chosen & 1u << i)
                        heal(perhaps[i]);
            };
            if (isFirst)
                healPerhaps();
            std::ranges::for_each(sure, heal);
            if (!isFirst)
                healPerhaps();
            mayBe.push_back(hp);
        }
    }

    std::optional<double> expected;
    for (const Hit& hit : _hits) {
        if (hit.victim != &fighter)
            continue;
        require(expected ? isNear(hit.hpBefore, *expected)
                         : std::ranges::any_of(mayBe, [&](double reached) { return isNear(hit.hpBefore, reached); }),
                fighter.name(), "The HP changed by other than the regeneration, the healing and the hits before");
        expected = hit.hpAfter;
    }
    require(expected ? isNear(fighter.hp.value(), *expected)
                     : std::ranges::any_of(mayBe, [&](double reached) { return isNear(fighter.hp.value(), reached); }),
            fighter.name(), "The HP changed by other than the regeneration, the healing and the hits that it took");
}

void Ledger::checkScores() {
    std::map<const ScoreData*, double> gains;
    for (const ScoreData& record : currentLevel().scores)
        gains[&record] = 0;
    for (const Hit& hit : _hits) {
        require(gains.contains(hit.owner), hit.victim->name(), "A hit is credited to no hero");
        gains[hit.owner] += std::abs(hit.hpBefore - hit.hpAfter);
    }
    for (const ScoreData& record : currentLevel().scores) {
        if (const auto before = _scores.find(&record); before != _scores.end())
            require(isNear(record.score - before->second, gains[&record]), record.labelName,
                    "The score grew by other than the HP that its hits removed");
        _scores[&record] = record.score;
    }
}

void Ledger::beforeStep() {
    _children.clear();
    for (const engine::ICycle* child : currentLevel().children())
        _children.push_back({child, child->isDisposed(), tendedBy(*child)});
    _hp.clear();
    for (const engine::ICycle* child : currentLevel().children())
        if (const auto* fighter = dynamic_cast<const BaseCharacterPack*>(child); fighter && !fighter->isDisposed())
            _hp[fighter] = fighter->hp.value();
    _hits.clear();
}

} // namespace soak
