/*
 * Counts updates against a duration and links a node to its successor, which it shares in owning
 * while the successor only points back.
 */
#include "engine/ai/behaviorTree/nodes/BaseBehaviorNode.h"

namespace engine {

BaseBehaviorNode::BaseBehaviorNode(double weight, double frameDuration, Condition readyCondition, Action behaviorFunc,
                                   Condition breakCondition, Behavior next)
    : _weight(weight), _frameDuration(frameDuration), _readyCondition(std::move(readyCondition)),
      _behaviorFunc(std::move(behaviorFunc)), _breakCondition(std::move(breakCondition)), _next(std::move(next)) {
    if (_next)
        _next->setPrev(this);
}

BaseBehaviorNode::~BaseBehaviorNode() {
    // A shared successor may by now point back to another node; only a link to this one would
    // dangle, so only that is cleared.
    if (_next && _next->prev() == this)
        _next->setPrev(nullptr);
}

void BaseBehaviorNode::init() {
    LeafCycle::init();
    _frameCount = 0;
}

void BaseBehaviorNode::update() {
    if (_behaviorFunc)
        _behaviorFunc();
    ++_frameCount;
}

bool BaseBehaviorNode::isEnded() const {
    // With a duration of 3, counts 0 to 2 go on and 3 ends.
    return _frameCount >= _frameDuration || (_breakCondition && _breakCondition());
}

} // namespace engine
