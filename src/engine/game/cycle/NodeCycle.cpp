#include "engine/game/cycle/NodeCycle.h"

#include "engine/utils/SwapRemove.h"
#include "engine/utils/pool/RecycleUtil.h"

namespace engine {

NodeCycle::~NodeCycle() {
    // Newest first, as with fields: what was built later may point at what was built earlier.
    while (!_owned.empty())
        _owned.pop_back();
}

// The three walks go by position because a child may change the list while it is being visited.

void NodeCycle::init() {
    LeafCycle::init();
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (ICycle* child = _children[i])
            child->init();
}

void NodeCycle::update() {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        ICycle* child = _children[i];
        if (!child)
            continue;
        if (child->isDisposed())
            unregisterChild(*child);
        else
            child->update();
        if (isDisposed())
            return;
    }
}

void NodeCycle::dispose() {
    LeafCycle::dispose();
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (ICycle* child = _children[i])
            child->dispose();
    _children.clear();
}

ICycle* NodeCycle::unregisterChild(ICycle& child) {
    if (!swapRemove(_children, &child))
        return nullptr;
    if (auto* recyclable = dynamic_cast<IRecycle*>(&child))
        RecycleUtil::recycleItem(*recyclable);
    return &child;
}

} // namespace engine
