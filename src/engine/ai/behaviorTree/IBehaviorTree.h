#pragma once

#include "engine/ai/behaviorTree/nodes/IBehaviorNode.h"

namespace engine {

/// The mind of a computer fighter: a graph of nodes, of which one is running.
class IBehaviorTree : public LeafCycle {
public:
    virtual IBehaviorNode& rootNode() const = 0;
    virtual IBehaviorNode* currentNode() const = 0;
};

} // namespace engine
