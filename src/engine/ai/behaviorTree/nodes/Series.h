#pragma once

#include "engine/ai/behaviorTree/NodeCursor.h"
#include "engine/ai/behaviorTree/nodes/BaseBehaviorNode.h"

#include <cstddef>

namespace engine {

/// Runs its steps in order, each with everything that follows from it. It is ready only when its first step is, and it
/// gives up at the first node that is not ready in its turn.
class Series final : public BaseBehaviorNode {
public:
    explicit Series(double weight, Condition readyCondition = {}, Action updateFunc = {}, Condition breakCondition = {},
                    Behaviors steps = {});

    void init() override;
    void update() override;

    bool isReady() const override;
    bool isEnded() const override { return _endFlag || BaseBehaviorNode::isEnded(); }

private:
    IBehaviorNode* currentStep() const;
    IBehaviorNode* takeSuccessor();

    Behaviors _stepList;
    std::size_t _currentStepIndex = 0;
    /// The node now running.
    NodeCursor _currentNode;
    bool _endFlag = false;
};

} // namespace engine
