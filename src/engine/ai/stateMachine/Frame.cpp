/*
 * Walks its scripts by index, so the loop stays valid and still reaches a script that is added
 * while it runs.
 */
#include "engine/ai/stateMachine/Frame.h"

#include "platform/base/Console.h"

namespace engine {

void Frame::update() {
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->update();
}

ICycle* Frame::unregisterChild(ICycle&) {
    platform::trace(
        "[Cannot Unregister. Scriptes inside a frame is something that should keep static when the game is running.]");
    return nullptr;
}

} // namespace engine
