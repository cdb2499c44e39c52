#pragma once

#include "engine/ai/behaviorTree/nodes/BaseBehaviorNode.h"

namespace engine {

class IState;

/// Waits while a state of the fighter plays. It ends with the state, or as soon as the state stands still, which means
/// that the fighter has left it or never entered it.
class StateBehaviorNode final : public BaseBehaviorNode {
public:
    StateBehaviorNode(double weight, const IState& state, Condition readyCondition = {}, Action updateFunc = {},
                      Condition breakCondition = {}, Behavior next = {});

    void init() override;
    void update() override;

    bool isReady() const override;
    bool isEnded() const override;

private:
    const IState& _state;
    int _lastFrameIndex = -1;
};

} // namespace engine
