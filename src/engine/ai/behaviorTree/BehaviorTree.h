#pragma once

#include "engine/ai/behaviorTree/IBehaviorTree.h"
#include "engine/ai/behaviorTree/NodeCursor.h"

namespace engine {

/// Runs one node per update, and goes back to its root whenever a path ends or leads to a node that is not ready.
class BehaviorTree final : public IBehaviorTree {
public:
    explicit BehaviorTree(Behavior rootNode) : _rootNode(std::move(rootNode)) {}

    void init() override;
    void update() override;

    IBehaviorNode& rootNode() const override { return *_rootNode; }
    IBehaviorNode* currentNode() const override { return _currentNode.node(); }

private:
    Behavior _rootNode;
    /// The node now running.
    NodeCursor _currentNode;
};

} // namespace engine
