/*
 * Gives nodes their common conduct: a condition asked before entry, an action at each update, and
 * an end by count or by condition. Callbacks may be empty, which means ready, no action and no
 * early end. Derived nodes override parts of this and call these versions for the rest.
 */
#pragma once

#include "engine/ai/behaviorTree/nodes/IBehaviorNode.h"

#include <limits>

namespace engine {

/// Does something at each of a number of updates, unless its break condition ends it sooner.
class BaseBehaviorNode : public IBehaviorNode {
public:
    // So large that a count of updates never gets there; such nodes end by other means.
    static constexpr double ENDLESS = std::numeric_limits<double>::max();

    BaseBehaviorNode(double weight, double frameDuration, Condition readyCondition = {}, Action behaviorFunc = {},
                     Condition breakCondition = {}, Behavior next = {});
    ~BaseBehaviorNode() override;

    void init() override;
    void update() override;

    IBehaviorNode* prev() const final { return _prev; }
    void setPrev(IBehaviorNode* node) final { _prev = node; }
    IBehaviorNode* next() override { return _next.get(); }

    bool isReady() const override { return !_readyCondition || _readyCondition(); }
    void setReadyCondition(Condition condition) final { _readyCondition = std::move(condition); }
    bool isEnded() const override;
    void setBreakCondition(Condition condition) final { _breakCondition = std::move(condition); }
    double weight() const final { return _weight; }
    void setBehaviorFunc(Action func) final { _behaviorFunc = std::move(func); }

private:
    double _weight = 0;
    double _frameDuration = 0;
    double _frameCount = 0;
    Condition _readyCondition;
    Action _behaviorFunc;
    Condition _breakCondition;
    Behavior _next;
    // Not owned, since owning it would tie both nodes into a cycle that is never freed.
    IBehaviorNode* _prev = nullptr;
};

} // namespace engine
