#pragma once

#include "engine/game/cycle/LeafCycle.h"
#include "engine/utils/Callback.h"

#include <memory>
#include <vector>

namespace engine {

/// One piece of a computer fighter's conduct, which runs for some updates and then names what follows it. Entering a
/// node initialises it, so the same node may stand in several places of a tree.
class IBehaviorNode : public LeafCycle {
public:
    virtual IBehaviorNode* prev() const = 0;
    virtual void setPrev(IBehaviorNode* node) = 0;

    /// What follows, or null. A choice is made anew at every call: ask once.
    virtual IBehaviorNode* next() = 0;

    virtual bool isReady() const = 0;
    virtual void setReadyCondition(Condition condition) = 0;
    virtual bool isEnded() const = 0;
    virtual void setBreakCondition(Condition condition) = 0;

    /// Its share in a random choice.
    virtual double weight() const = 0;

    virtual void setBehaviorFunc(Action func) = 0;
};

/// A node is owned by all the places where it stands.
using Behavior = std::shared_ptr<IBehaviorNode>;
using Behaviors = std::vector<Behavior>;

} // namespace engine
