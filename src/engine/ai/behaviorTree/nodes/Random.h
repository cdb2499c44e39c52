#pragma once

#include "engine/ai/behaviorTree/nodes/IfElse.h"

namespace engine {

/// Takes one update to choose, and is followed by one of its ready branches, drawn by weight.
class Random final : public IfElse {
public:
    explicit Random(double weight, Condition readyCondition = {}, Behaviors next = {});

    IBehaviorNode* next() override;

private:
    /// The ready branches of the draw under way. Some conditions toss a coin, so each is asked only once.
    std::vector<IBehaviorNode*> _candidates;
};

} // namespace engine
