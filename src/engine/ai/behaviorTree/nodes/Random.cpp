/*
 * Draws a successor in two passes: the first gathers the ready branches and their total weight,
 * the second walks them with a draw scaled to that total.
 */
#include "engine/ai/behaviorTree/nodes/Random.h"

#include "platform/runtime/Runtime.h"

namespace engine {

Random::Random(double weight, Condition readyCondition, Behaviors next)
    : IfElse(weight, std::move(readyCondition), std::move(next)) {
    _candidates.reserve(_branchList.size());
}

IBehaviorNode* Random::next() {
    _candidates.clear();
    double totalWeight = 0;
    for (const Behavior& branch : _branchList) {
        if (branch->weight() > 0 && branch->isReady()) {
            _candidates.push_back(branch.get());
            totalWeight += branch->weight();
        }
    }
    if (_candidates.size() <= 1)
        return _candidates.empty() ? nullptr : _candidates.front();

    // With weights 1 and 3 and a random value of 0.5 the draw is 2: it passes the first, leaves 1,
    // and takes the second.
    double draw = platform::runtime().random().next() * totalWeight;
    for (IBehaviorNode* candidate : _candidates) {
        if (draw <= candidate->weight())
            return candidate;
        draw -= candidate->weight();
    }
    // Catches a draw that rounding leaves just above the last weight.
    return _candidates.back();
}

} // namespace engine
