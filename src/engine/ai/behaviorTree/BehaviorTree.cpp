/*
 * Moves the cursor off an ended node before updating whichever node it then holds, so a switch
 * costs no extra update.
 */
#include "engine/ai/behaviorTree/BehaviorTree.h"

namespace engine {

void BehaviorTree::init() {
    LeafCycle::init();
    _currentNode.start(_rootNode.get());
}

void BehaviorTree::update() {
    if (!currentNode() && !_currentNode.transitNode(_rootNode.get()))
        return;
    if (currentNode()->isEnded() && !_currentNode.transitNode(currentNode()->next()))
        _currentNode.transitNode(_rootNode.get());
    currentNode()->update();
}

} // namespace engine
