#pragma once

#include "engine/ai/behaviorTree/nodes/BaseBehaviorNode.h"

namespace engine {

/// Takes one update to choose, and is followed by the first of its branches that is ready.
class IfElse : public BaseBehaviorNode {
public:
    explicit IfElse(double weight, Condition readyCondition = {}, Behaviors branch = {});

    IBehaviorNode* next() override;

protected:
    Behaviors _branchList;
};

} // namespace engine
