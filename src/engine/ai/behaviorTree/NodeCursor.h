#pragma once

#include "engine/ai/behaviorTree/nodes/IBehaviorNode.h"

namespace engine {

/// The node that is running in a tree, or within a series.
class NodeCursor {
public:
    IBehaviorNode* node() const { return _node; }

    /// Starts a node from its beginning, ready or not.
    void start(IBehaviorNode* node) {
        _node = node;
        if (_node)
            _node->init();
    }

    /// Starts a node if there is one and it is ready; otherwise nothing changes.
    bool transitNode(IBehaviorNode* node) {
        if (!node || !node->isReady())
            return false;
        start(node);
        return true;
    }

private:
    IBehaviorNode* _node = nullptr;
};

} // namespace engine
