/*
 * Turns plain structs into shared nodes, moving their conditions, actions and branches along. The
 * overloads without a gate pass on an empty one, which stands for weight 1 and no condition.
 */
#include "engine/ai/behaviorTree/Behaviors.h"

#include "engine/ai/behaviorTree/nodes/Random.h"
#include "engine/ai/behaviorTree/nodes/Series.h"
#include "engine/ai/behaviorTree/nodes/StateBehaviorNode.h"

namespace engine {

Behavior act(Deed deed) {
    return std::make_shared<BaseBehaviorNode>(deed.weight, deed.steps, std::move(deed.when), std::move(deed.does),
                                              std::move(deed.until), std::move(deed.then));
}

Behavior follow(const IState& state, Watch watch) {
    // The node keeps a reference to the state, so the state must outlive it. No step count is
    // passed, since the state's own progress ends the node.
    return std::make_shared<StateBehaviorNode>(watch.weight, state, std::move(watch.when), std::move(watch.does),
                                               std::move(watch.until), std::move(watch.then));
}

Behavior ifElse(Behaviors branches) {
    return ifElse({}, std::move(branches));
}

Behavior ifElse(Gate gate, Behaviors branches) {
    return std::make_shared<IfElse>(gate.weight, std::move(gate.when), std::move(branches));
}

Behavior randomly(Behaviors branches) {
    return randomly({}, std::move(branches));
}

Behavior randomly(Gate gate, Behaviors branches) {
    return std::make_shared<Random>(gate.weight, std::move(gate.when), std::move(branches));
}

Behavior series(Behaviors steps) {
    return series({}, std::move(steps));
}

Behavior series(Gate gate, Behaviors steps) {
    // The empty action and condition leave it to the steps alone to end the series.
    return std::make_shared<Series>(gate.weight, std::move(gate.when), Action{}, Condition{}, std::move(steps));
}

} // namespace engine
