#include "engine/ai/behaviorTree/BehaviorTree.h"

namespace engine {

void BehaviorTree::init() {
    LeafCycle::init();
    _cursor.start(_rootNode.get());
}

void BehaviorTree::update() {
    if (!currentNode() && !_cursor.transitTo(_rootNode.get()))
        return;
    if (currentNode()->isEnded() && !_cursor.transitTo(currentNode()->next()))
        _cursor.transitTo(_rootNode.get());
    currentNode()->update();
}

} // namespace engine
