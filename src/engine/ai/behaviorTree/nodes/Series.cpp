/*
 * Runs a list of steps through a cursor of its own. When the current node ends, the successor it
 * names comes first, and only without one does the next step begin. If the node due is missing or
 * not ready, the end flag is set and stays so until the next init.
 */
#include "engine/ai/behaviorTree/nodes/Series.h"

namespace engine {

Series::Series(double weight, Condition readyCondition, Action updateFunc, Condition breakCondition, Behaviors steps)
    : BaseBehaviorNode(weight, ENDLESS, std::move(readyCondition), std::move(updateFunc), std::move(breakCondition)),
      _stepList(std::move(steps)) {}

void Series::init() {
    BaseBehaviorNode::init();
    _endFlag = false;
    _currentStepIndex = 0;
    // An empty list gives null here, and the first update then ends the series.
    _currentNode.start(currentStep());
}

void Series::update() {
    if (_endFlag || !_currentNode.node() ||
        (_currentNode.node()->isEnded() && !_currentNode.transitNode(takeSuccessor()))) {
        _endFlag = true;
        return;
    }
    _currentNode.node()->update();
    BaseBehaviorNode::update();
}

bool Series::isReady() const {
    return BaseBehaviorNode::isReady() && (_stepList.empty() || _stepList.front()->isReady());
}

IBehaviorNode* Series::currentStep() const {
    return _currentStepIndex < _stepList.size() ? _stepList[_currentStepIndex].get() : nullptr;
}

IBehaviorNode* Series::takeSuccessor() {
    if (IBehaviorNode* next = _currentNode.node()->next())
        return next;
    ++_currentStepIndex;
    return currentStep();
}

} // namespace engine
