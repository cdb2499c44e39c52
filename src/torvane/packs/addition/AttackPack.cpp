/*
 * Carries one thrown attack through its life: a recipe writes its frames once in init(), and arm()
 * loads damage and first range for each use. A pack from the pool keeps its timeline and is merely
 * armed again.
 */
#include "torvane/packs/addition/AttackPack.h"

#include "platform/display/DisplayEngine.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/packs/addition/AttackRecipe.h"

namespace torvane {
namespace {

/// Seconds for which a spent attack is still seen.
constexpr double SPENT_LINGER = 0.1;

} // namespace

AttackPack::AttackPack(AdditionKind ns, const Spawn& spawn, double damage)
    : BaseAdditonPack(ns, spawn), attackDamage(damage), _recipe(recipeOf(ns)),
      _spentEnd(platform::DisplayEngine::current().scheduler(), [this] { dispose(); }) {}

void AttackPack::init() {
    Timeline frames = animate(_recipe.frames, _recipe.anchor);
    // The recipe must write before arm() runs, because arm() selects a range by the name given
    // here.
    _recipe.write(*this, frames);
    arm(attackDamage);
    BaseAdditonPack::init();
}

void AttackPack::recycle(const Spawn& spawn, double damage) {
    arm(damage);
    BaseAdditonPack::recycle(spawn);
}

void AttackPack::arm(double damage) {
    attackDamage = damage;
    // Without a base damage the gauge is left alone. With a base of 23 and a bonus of 5 it becomes
    // 28.
    if (_recipe.baseDamage)
        attack.setValue(*_recipe.baseDamage + damage);
    if (!_recipe.firstRange.empty())
        sIdle->setFrameRangeByName(_recipe.firstRange);
}

void AttackPack::dispose() {
    BaseAdditonPack::dispose();
    // The pool may hand the pack out again before the call is due.
    _spentEnd.cancel();
}

void AttackPack::applyDamagedTo(BaseCharacterPack& victim) {
    if (!applyDamage(attack, victim))
        return;
    if (!victim.isInCombo())
        victim.sMachine.transitTo(*victim.sDamage);
    // Emptied at once, so that contact during the linger does not hurt again.
    attack.setValue(0);
    _spentEnd.start(SPENT_LINGER);
}

void AttackPack::applyHugeDamagedTo(BaseCharacterPack& victim) {
    knockBack(attack, victim);
}

} // namespace torvane
