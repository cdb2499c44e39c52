#pragma once

#include "engine/collision/QuadTreeColliderBrick.h"
#include "engine/collision/pair/CollisionPair.h"

#include <memory_resource>
#include <span>
#include <vector>

namespace engine {

/// One cell of a QuadTree. It splits into four when it holds more colliders than the threshold and some would fit
/// deeper, and folds its children back in when the count falls to the threshold again.
///
/// The order of its list is the order in which hits are dealt, so every append, removal, split and collapse keeps to
/// one exact order.
class QuadTreeNode {
public:
    QuadTreeNode(QuadTreeNode* parent, int level, int segment, int maxNodeLevel, int maxItemsLength,
                 std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    int level() const { return _level; }
    int segment() const { return _segment; }
    QuadTreeNode* parent() const { return _parent; }

    /// None or four: upper left, upper right, lower left, lower right.
    std::span<const QuadTreeNode> children() const { return _children; }
    std::span<QuadTreeColliderBrick* const> items() const { return _items; }

    /// The colliders in the node and all below it. A new count may split or collapse the node.
    int numNodeItems() const { return _numNodeItems; }
    void setNumNodeItems(int count);

    /// The node's own colliders that belong at its level, and those that wait here for it to split.
    int sameLevelLength() const { return static_cast<int>(_items.size()) - nextLevelLength(); }
    int nextLevelLength() const;

    QuadTreeColliderBrick& addItem(IRectCollider* collider);

    /// Takes out one of the node's own colliders. The collapse that this may cause can destroy this very node.
    void removeItem(QuadTreeColliderBrick& collider);

    void checkCollision(std::vector<CollisionPair>& pairs) const;
    void performRayCast(Bits ignoreTeam, const platform::Rectangle& rect,
                        std::vector<QuadTreeColliderBrick*>& result) const;

private:
    void insert(QuadTreeColliderBrick& collider);
    void hold(QuadTreeColliderBrick& collider);
    bool belongsDeeper(const QuadTreeColliderBrick& collider) const { return collider.level() > _level; }
    QuadTreeNode& childFor(const QuadTreeColliderBrick& collider);
    void split();
    void collapse();

    void checkInternalCollision(std::vector<CollisionPair>& pairs) const;
    void checkChildrenCollision(const QuadTreeNode& ancestor, std::vector<CollisionPair>& pairs) const;
    void collideBetweenNodes(const QuadTreeNode& ancestor, std::vector<CollisionPair>& pairs) const;

    QuadTreeNode* _parent = nullptr;
    int _level = 0;
    int _segment = 0;
    int _maxLevel = 0;
    int _maxItemsLength = 0;
    int _numNodeItems = 0;
    std::pmr::vector<QuadTreeNode> _children;
    std::pmr::vector<QuadTreeColliderBrick*> _items;
};

} // namespace engine
