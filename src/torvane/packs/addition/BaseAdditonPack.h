#pragma once

#include "torvane/packs/ActorPack.h"

namespace torvane {

/// Something short-lived that a fighter adds to the match. It ends when it strays too far from the arena, and waits in
/// the pool of its kind for the next use. Its frames run before its pivot moves and its picture and boxes follow.
class BaseAdditonPack : public ActorPack {
public:
    /// The pivot that it follows, if its kind follows one.
    engine::PivotBrick* stickToPivot = nullptr;
    /// For kinds that outlast their looping animation: counts their steps, and is stepped by their own script.
    engine::State* sCounter = nullptr;

    void dispose() override;

    AdditionKind kind() const { return _ns; }
    /// Makes the state that the pack plays, over and over, and starts writing it.
    Timeline animate(int frames, platform::Point anchor);
    /// Makes a counter on whose last step the pack ends.
    void endAfter(int steps);

protected:
    BaseAdditonPack(AdditionKind ns, const Spawn& spawn);

    /// Revives a pooled pack and runs its first frame at once, before it is given a pivot to follow.
    void recycle(const Spawn& spawn);

private:
    AdditionKind _ns;
};

} // namespace torvane
