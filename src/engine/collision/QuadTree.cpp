#include "engine/collision/QuadTree.h"

#include "engine/utils/SwapRemove.h"

namespace engine {

namespace {

// Both are several times what the busiest fight needs; beyond them the tree simply turns to the heap.
constexpr std::size_t NODE_STORAGE_BYTES = 256 * 1024;
constexpr std::size_t RESERVED_RESULTS = 512;

} // namespace

QuadTree::QuadTree(double width, double height, int maxLevel, int thresholdLen)
    : _width(width), _height(height), _maxLevel(maxLevel), _leastSegmentIndex(width, height, maxLevel),
      _nodeStorage(NODE_STORAGE_BYTES), _nodeArena(_nodeStorage.data(), _nodeStorage.size()), _nodeMemory(&_nodeArena),
      _rootNode(nullptr, 0, 0, maxLevel, thresholdLen, &_nodeMemory) {
    _pairs.reserve(RESERVED_RESULTS);
    _rayCastResult.reserve(RESERVED_RESULTS);
}

void QuadTree::addItem(QuadTreeColliderBrick& head) {
    // A pack can come back from its pool in the step in which it ended, before any update has dropped its chain.
    removeItem(head);
    for (QuadTreeColliderBrick* item = &head; item; item = item->next())
        item->reset();
    _items.push_back(&head);
}

void QuadTree::removeItem(QuadTreeColliderBrick& head) {
    if (swapRemove(_items, &head))
        for (QuadTreeColliderBrick* item = &head; item; item = item->next())
            removeItemFromNode(*item);
}

void QuadTree::update() {
    updateItems();
    updateCollision();
}

// The cell follows from the rectangle alone, so one that has not moved keeps it; most stand still in most steps.
bool QuadTree::isDimensionUpdated(QuadTreeColliderBrick& item) const {
    const platform::Rectangle& rect = item.rect();
    if (!item.isVisible() || rect == item.filedRect())
        return false;
    item.setFiledRect(rect);

    const platform::Point topLeft{rect.left(), rect.top()};
    const platform::Point bottomRight = platform::Point{rect.right(), rect.bottom()} - REDUCE_BOTTOM_RIGHT;
    if (topLeft.x < 0 || topLeft.y < 0 || bottomRight.x >= _width || bottomRight.y >= _height)
        return item.setDimension(0, 0, 0);
    return item.setDimension(_maxLevel, _leastSegmentIndex.getSegmentFromPoint(topLeft),
                             _leastSegmentIndex.getSegmentFromPoint(bottomRight));
}

std::span<QuadTreeColliderBrick* const> QuadTree::performRayCast(Bits ignoreTeam, const platform::Rectangle& rect) {
    _rayCastResult.clear();
    _rootNode.performRayCast(ignoreTeam, rect, _rayCastResult);
    return _rayCastResult;
}

void QuadTree::collision(QuadTreeColliderBrick&, QuadTreeColliderBrick&) {}

void QuadTree::updateItems() {
    for (std::size_t i = _items.size(); i-- > 0;) {
        QuadTreeColliderBrick& head = *_items[i];
        if (head.isDisposed()) {
            removeItem(head);
            continue;
        }
        for (QuadTreeColliderBrick* item = &head; item; item = item->next()) {
            if (isDimensionUpdated(*item)) {
                removeItemFromNode(*item);
                _rootNode.addItem(item);
            }
        }
    }
}

void QuadTree::updateCollision() {
    _pairs.clear();
    _rootNode.checkCollision(_pairs);
    for (const CollisionPair& pair : _pairs)
        performCollision(pair);
}

void QuadTree::performCollision(const CollisionPair& pair) {
    collision(*pair.unit1, *pair.unit2);
    collision(*pair.unit2, *pair.unit1);
}

void QuadTree::removeItemFromNode(QuadTreeColliderBrick& item) {
    if (QuadTreeNode* node = item.node())
        node->removeItem(item);
}

} // namespace engine
