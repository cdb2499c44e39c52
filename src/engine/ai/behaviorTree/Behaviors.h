#pragma once

#include "engine/ai/behaviorTree/nodes/IBehaviorNode.h"

// The words in which a behaviour tree is written, as one expression shaped like the tree:
//
//     ifElse({
//         act({.when = isHurt, .then = idle}),
//         randomly({.when = hasTarget}, {
//             series({.weight = 3}, {turnToTarget, act({.does = pressAttack}), follow(sAttack)}),
//             act({.steps = 10, .does = pressRun}),
//         }),
//     })

namespace engine {

class IState;

/// When a node may be entered, and its share in a random choice.
struct Gate {
    double weight = 1;
    Condition when;
};

/// A plain node: it `does` something at each of its `steps`, or `until` a condition holds, and `then` another follows.
struct Deed {
    double weight = 1;
    Condition when;
    int steps = 1;
    Action does;
    Condition until;
    Behavior then;
};

/// A Deed that lasts as long as a state plays.
struct Watch {
    double weight = 1;
    Condition when;
    Action does;
    Condition until;
    Behavior then;
};

Behavior act(Deed deed);
Behavior follow(const IState& state, Watch watch = {});

/// The first branch that is ready.
Behavior ifElse(Behaviors branches);
Behavior ifElse(Gate gate, Behaviors branches);

/// One of the ready branches, drawn by weight.
Behavior randomly(Behaviors branches);
Behavior randomly(Gate gate, Behaviors branches);

/// One step after the other.
Behavior series(Behaviors steps);
Behavior series(Gate gate, Behaviors steps);

} // namespace engine
