/*
 * Gives fighters and additions their common body and the path that a hit takes. The boundary,
 * texture and collider hang on one pivot, which is placed from a Spawn at construction and again
 * in reviveAt; here() turns the present state back into a Spawn for what the pack brings into the
 * match. Hits go through applyDamage, and knockBack adds the change of state.
 */
#include "torvane/packs/ActorPack.h"

#include "platform/base/Error.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"

#include <cmath>

namespace torvane {

ActorPack::ActorPack(std::string_view name, std::string_view recycleKey, const Spawn& spawn,
                     const platform::Rectangle& area)
    : PooledPack(name, recycleKey), scoreData(spawn.scoreData), pivot(*this, spawn.position, {}, spawn.mirrorX),
      boundary(*this, pivot, area), texture(*this, &pivot), collider(*this, &pivot, {}, {.group = spawn.team}) {}

void ActorPack::initDimension() {
    registerChild(pivot);
    registerChild(boundary);
    registerChild(texture);
    registerChild(collider);
}

void ActorPack::reviveAt(const Spawn& spawn) {
    revive();
    scoreData = spawn.scoreData;
    pivot.init();
    pivot.setPosition(spawn.position);
    pivot.setMirrorX(spawn.mirrorX);
    collider.setChainGroup(spawn.team);
}

Spawn ActorPack::here() const {
    return {scoreData, collider.group(), pivot.position(), pivot.isMirrorX()};
}

AttackPack& ActorPack::spawn(AdditionKind kind, double damage, engine::PivotBrick* stickTo) const {
    return currentLevel().createAttack(kind, here(), damage, stickTo);
}

Timeline ActorPack::timeline(engine::State& state) {
    return Timeline(state, pivot, texture, &collider).posesOf(_name.empty() ? "" : _name + '_');
}

void ActorPack::applyDamagedTo(BaseCharacterPack&) {
    throw platform::Error(recycleKey());
}

void ActorPack::applyHugeDamagedTo(BaseCharacterPack&) {
    throw platform::Error(recycleKey());
}

bool ActorPack::applyDamage(const engine::NumericBrick& attack, BaseCharacterPack& victim) {
    if (attack.value() == 0)
        return false;
    if (hitWatcher)
        hitWatcher(*this, victim, attack.value());
    // Scores the HP that really changed, not the attack's value: a hit of 30 on a victim with 10
    // HP left scores 10. The result of reduceHP is negative when a shielded victim heals, hence
    // the abs.
    scoreData->score += std::abs(victim.reduceHP(attack.value()));
    victim.pivot.setMirrorX(pivot.x() <= victim.pivot.x());
    return true;
}

void ActorPack::knockBack(const engine::NumericBrick& attack, BaseCharacterPack& victim) {
    if (applyDamage(attack, victim))
        victim.sMachine.transitTo(*victim.sHuge_Damage);
}

} // namespace torvane
