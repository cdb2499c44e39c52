#pragma once

#include "engine/ai/stateMachine/State.h"
#include "engine/ai/stateMachine/StateMachine.h"
#include "engine/boxset/bricks/bound/BoundaryBrick.h"
#include "engine/boxset/bricks/pivot/PivotBrick.h"
#include "engine/boxset/bricks/rect/TextureBrick.h"
#include "engine/boxset/bricks/value/numeric/NumberType.h"
#include "engine/boxset/bricks/value/numeric/NumericBrick.h"
#include "engine/boxset/packs/PooledPack.h"
#include "engine/boxset/visualize/TextureVisualize.h"
#include "engine/collision/QuadTreeColliderBrick.h"
#include "torvane/packs/Timeline.h"
#include "torvane/packs/addition/ns/AdditionKind.h"
#include "torvane/packs/data/Spawn.h"

#include <functional>

namespace torvane {

class AttackPack;
class BaseCharacterPack;

/// What fighters and the things that they throw have in common: a side, a place in the arena, a picture with its
/// boxes, states that animate them, and the means to hurt a fighter.
class ActorPack : public engine::PooledPack {
public:
    /// HP, MP, defence and damage all run from 0 to this.
    static constexpr double FULL = 100;

    /// Shown every hit that hurts, with its value, just before the victim takes it; for whatever keeps watch over a
    /// match from outside. It may look, and must change nothing.
    using HitWatcher = std::function<void(const ActorPack& striker, const BaseCharacterPack& victim, double value)>;
    static inline HitWatcher hitWatcher;

    /// Credited with this pack's hits.
    ScoreData* scoreData = nullptr;
    engine::StateMachine sMachine;
    engine::State* sIdle = nullptr;
    engine::PivotBrick pivot;
    engine::BoundaryBrick boundary;
    engine::TextureBrick texture;
    engine::QuadTreeColliderBrick collider;
    /// Draws the picture wherever the match shows it. A pack that returns from its pool is shown through it again.
    engine::TextureVisualize visual{texture};

    /// An ordinary hit and a serious one, dealt by this pack's boxes. Only packs that override them may carry such
    /// boxes: here they throw.
    virtual void applyDamagedTo(BaseCharacterPack& victim);
    virtual void applyHugeDamagedTo(BaseCharacterPack& victim);

    /// This pack's side, place and facing, for whatever it brings into the match.
    Spawn here() const;
    AttackPack& spawn(AdditionKind kind, double damage, engine::PivotBrick* stickTo = nullptr) const;

    /// Starts writing a state's frames. A named pack's poses are the pictures "Name_Pose".
    Timeline timeline(engine::State& state);

    bool isIn(const engine::IState* state) const { return sMachine.currentState() == state; }

protected:
    ActorPack(std::string_view name, std::string_view recycleKey, const Spawn& spawn, const platform::Rectangle& area);

    /// A brick for one value from 0 to FULL.
    engine::NumericBrick gauge(double value) { return {*this, engine::NumberType(value, 0, FULL)}; }

    /// Registers the pivot and what hangs on it, in the order in which they must follow one another.
    void initDimension();
    void reviveAt(const Spawn& spawn);

    /// Takes HP, scores it and turns the victim towards this pack. False for an attack of 0, which hurts nobody.
    bool applyDamage(const engine::NumericBrick& attack, BaseCharacterPack& victim);
    /// A serious hit: the damage, and the victim sent flying whatever it was doing.
    void knockBack(const engine::NumericBrick& attack, BaseCharacterPack& victim);
};

} // namespace torvane
