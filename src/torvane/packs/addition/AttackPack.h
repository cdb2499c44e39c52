#pragma once

#include "platform/display/DelayedCall.h"
#include "torvane/packs/addition/BaseAdditonPack.h"

namespace torvane {

struct AttackRecipe;

/// Everything that a fighter throws into a match: hit boxes, shots, falling rocks, and a few things that hurt nobody
/// but act on a frame. One class serves all kinds; what sets them apart is their AttackRecipe.
class AttackPack final : public BaseAdditonPack {
public:
    /// The hit value. 0 once spent, and for kinds that never hurt.
    engine::NumericBrick attack = gauge(0);
    /// What the spawner gave: the bonus of a basic hit, the damage of any other kind.
    double attackDamage = 0;

    AttackPack(AdditionKind ns, const Spawn& spawn, double damage);

    void init() override;
    void dispose() override;
    void recycle(const Spawn& spawn, double damage);

    /// Hurts one fighter once, and is spent. It does not throw a fighter out of a skill.
    void applyDamagedTo(BaseCharacterPack& victim) override;
    /// Hurts in every step of contact.
    void applyHugeDamagedTo(BaseCharacterPack& victim) override;

private:
    void arm(double damage);

    const AttackRecipe& _recipe;
    platform::DelayedCall _spentEnd;
};

} // namespace torvane
