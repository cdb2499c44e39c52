/*
 * Watches a state by comparing its frame index with the one noted at the last update; an unchanged
 * index means that it no longer advances.
 */
#include "engine/ai/behaviorTree/nodes/StateBehaviorNode.h"

#include "engine/ai/stateMachine/State.h"

namespace engine {

StateBehaviorNode::StateBehaviorNode(double weight, const IState& state, Condition readyCondition, Action updateFunc,
                                     Condition breakCondition, Behavior next)
    : BaseBehaviorNode(weight, ENDLESS, std::move(readyCondition), std::move(updateFunc), std::move(breakCondition),
                       std::move(next)),
      _state(state) {}

void StateBehaviorNode::init() {
    BaseBehaviorNode::init();
    _lastFrameIndex = State::NOT_STARTED;
}

void StateBehaviorNode::update() {
    BaseBehaviorNode::update();
    // Noted after the action, so that a jump made by the action is not taken for progress of the
    // state.
    _lastFrameIndex = _state.currentIndex();
}

bool StateBehaviorNode::isReady() const {
    return BaseBehaviorNode::isReady() && _state.isReady();
}

bool StateBehaviorNode::isEnded() const {
    // Index 4 noted and 4 now ends the node; 5 lets it wait on.
    return _state.currentIndex() == _lastFrameIndex || _state.isEnded() || BaseBehaviorNode::isEnded();
}

} // namespace engine
