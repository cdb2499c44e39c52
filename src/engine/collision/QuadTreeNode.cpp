/*
 * Files colliders in a tree of cells and reports the pairs that meet. A collider enters at the
 * root and sinks to its own level, or stops at the first node without children; each node on the
 * way then raises its count, which decides whether it splits or collapses. Removal starts at the
 * holding node and lowers the counts up to the root. The search compares colliders within a node
 * and with those in nodes above it, but not across separate branches.
 */
#include "engine/collision/QuadTreeNode.h"

#include "engine/utils/SwapRemove.h"

#include <algorithm>
#include <ranges>

namespace engine {

namespace {

constexpr int QUADRANTS = 4;

bool meet(const QuadTreeColliderBrick& a, const QuadTreeColliderBrick& b) {
    // One side's interest is enough for a contact; a shared group bit rules it out.
    const Bits contacts = (a.inFilter() & b.outFilter()) | (b.inFilter() & a.outFilter());
    const bool areAllies = (a.group() & b.group()) != 0;
    return contacts != 0 && !areAllies && a.isVisible() && b.isVisible() && a.rect().intersects(b.rect());
}

} // namespace

QuadTreeNode::QuadTreeNode(QuadTreeNode* parent, int level, int segment, int maxNodeLevel, int maxItemsLength,
                           std::pmr::memory_resource* memory)
    : _parent(parent), _level(level), _segment(segment), _maxLevel(maxNodeLevel), _maxItemsLength(maxItemsLength),
      _children(memory), _items(memory) {}

// With a threshold of 5, the sixth collider can split the node and a return to five folds it.
// Children that exist stay while the count is above the threshold.
void QuadTreeNode::setNumNodeItems(int count) {
    _numNodeItems = count;
    if (count <= _maxItemsLength)
        collapse();
    else if (_children.empty() && _level < _maxLevel && nextLevelLength() > 0)
        split();
}

int QuadTreeNode::nextLevelLength() const {
    return static_cast<int>(std::ranges::count_if(_items, [this](const auto* item) { return belongsDeeper(*item); }));
}

// Raises counts from this node downwards only, so colliders must enter at the root for the
// ancestors' counts to hold.
QuadTreeColliderBrick& QuadTreeNode::addItem(IRectCollider* collider) {
    QuadTreeColliderBrick& item = QuadTreeColliderBrick::from(collider);
    insert(item);
    return item;
}

void QuadTreeNode::removeItem(QuadTreeColliderBrick& collider) {
    if (!swapRemove(_items, &collider))
        return;
    collider.setNode(nullptr);
    // A collapse destroys only what lies below the collapsing node, so walking upwards stays on living nodes.
    for (QuadTreeNode* node = this; node; node = node->_parent)
        node->setNumNodeItems(node->_numNodeItems - 1);
}

void QuadTreeNode::insert(QuadTreeColliderBrick& collider) {
    if (belongsDeeper(collider) && !_children.empty())
        childFor(collider).insert(collider);
    else
        hold(collider);
    // Counted after placing, so that a split finds the new collider in the list.
    setNumNodeItems(_numNodeItems + 1);
}

void QuadTreeNode::hold(QuadTreeColliderBrick& collider) {
    _items.push_back(&collider);
    collider.setNode(this);
}

QuadTreeNode& QuadTreeNode::childFor(const QuadTreeColliderBrick& collider) {
    // A collider at level 2, segment 14, goes from the root to child 14 >> 2 = 3, and from there
    // to child 14 % 4 = 2.
    const int levelsBelowChild = collider.level() - _level - 1;
    return _children[(collider.segment() >> (2 * levelsBelowChild)) % QUADRANTS];
}

void QuadTreeNode::split() {
    _children.reserve(QUADRANTS);
    for (int quadrant = 0; quadrant < QUADRANTS; ++quadrant)
        _children.emplace_back(this, _level + 1, _segment * QUADRANTS + quadrant, _maxLevel, _maxItemsLength,
                               _items.get_allocator().resource());

    // Backwards, so that the item swapped into a freed slot has already been looked at. The node's
    // own count stays as it is, since it includes what lies below.
    for (std::size_t i = _items.size(); i-- > 0;) {
        QuadTreeColliderBrick& item = *_items[i];
        if (belongsDeeper(item)) {
            swapRemoveAt(_items, i);
            childFor(item).insert(item);
        }
    }
}

// Works from the bottom up: each child first gathers what its own children hold, then its
// colliders are pointed at this node before the child is destroyed.
void QuadTreeNode::collapse() {
    for (QuadTreeNode& child : _children) {
        child.collapse();
        for (QuadTreeColliderBrick* item : child._items | std::views::reverse)
            hold(*item);
    }
    _children.clear();
}

void QuadTreeNode::checkCollision(std::vector<CollisionPair>& pairs) const {
    if (!_items.empty()) {
        checkInternalCollision(pairs);
        checkChildrenCollision(*this, pairs);
    }
    for (const QuadTreeNode& child : _children)
        child.checkCollision(pairs);
}

void QuadTreeNode::checkInternalCollision(std::vector<CollisionPair>& pairs) const {
    for (auto earlier = _items.begin(); earlier != _items.end(); ++earlier)
        for (auto later = earlier + 1; later != _items.end(); ++later)
            if (meet(**earlier, **later))
                pairs.push_back({*earlier, *later});
}

// The ancestor stays fixed while the walk goes down, so its colliders are compared with those at
// every depth below it.
void QuadTreeNode::checkChildrenCollision(const QuadTreeNode& ancestor, std::vector<CollisionPair>& pairs) const {
    for (const QuadTreeNode& child : _children) {
        child.collideBetweenNodes(ancestor, pairs);
        child.checkChildrenCollision(ancestor, pairs);
    }
}

void QuadTreeNode::collideBetweenNodes(const QuadTreeNode& ancestor, std::vector<CollisionPair>& pairs) const {
    for (QuadTreeColliderBrick* own : _items)
        for (QuadTreeColliderBrick* above : ancestor._items)
            if (meet(*own, *above))
                pairs.push_back({own, above});
}

// Visits every node and tests current rectangles, not cells, so a collider that has moved since it
// was filed is still judged by where it is now. Hits are appended; the caller empties the list.
void QuadTreeNode::performRayCast(Bits ignoreTeam, const platform::Rectangle& rect,
                                  std::vector<QuadTreeColliderBrick*>& result) const {
    for (QuadTreeColliderBrick* item : _items)
        if ((item->group() & ignoreTeam) == 0 && item->rect().intersects(rect))
            result.push_back(item);
    for (const QuadTreeNode& child : _children)
        child.performRayCast(ignoreTeam, rect, result);
}

} // namespace engine
