#pragma once

#include "engine/collision/LeastSegmentHashT.h"
#include "engine/collision/QuadTreeNode.h"

#include <cstddef>
#include <memory_resource>
#include <span>
#include <vector>

namespace engine {

/// Every collider of a match, filed by cell. Once per step it follows those that moved, drops those of disposed packs,
/// and hands each pair that meets to a response, which a subclass supplies. A collider that reaches outside the area
/// sits at the root and meets others all the same.
class QuadTree {
public:
    /// Keeps a right or bottom edge that lies on a border out of the next cell.
    static constexpr platform::Point REDUCE_BOTTOM_RIGHT{1e-8, 1e-8};

    QuadTree(double width, double height, int maxLevel = 5, int thresholdLen = 5);
    virtual ~QuadTree() = default;

    /// Lists a collider chain, to be placed by the next update. A chain that is still in the tree starts afresh.
    void addItem(QuadTreeColliderBrick& head);
    void removeItem(QuadTreeColliderBrick& head);

    void update();

    /// Records the cell of a visible collider, and tells whether it has changed.
    bool isDimensionUpdated(QuadTreeColliderBrick& item) const;

    /// The placed colliders, visible or not, that overlap the rectangle and are not of the team. The list is good
    /// until the next ray cast.
    std::span<QuadTreeColliderBrick* const> performRayCast(Bits ignoreTeam, const platform::Rectangle& rect);

    const QuadTreeNode& rootNode() const { return _rootNode; }

protected:
    /// Called both ways round for each pair, once all pairs of the step have been found.
    virtual void collision(QuadTreeColliderBrick& unit1, QuadTreeColliderBrick& unit2);

private:
    void updateItems();
    void updateCollision();
    void performCollision(const CollisionPair& pair);
    static void removeItemFromNode(QuadTreeColliderBrick& item);

    double _width = 0;
    double _height = 0;
    int _maxLevel = 0;
    LeastSegmentHashT _leastSegmentIndex;

    // Nodes come and go as the fighters move, so they draw on memory set aside here and a step allocates nothing.
    std::vector<std::byte> _nodeStorage;
    std::pmr::monotonic_buffer_resource _nodeArena;
    std::pmr::unsynchronized_pool_resource _nodeMemory;

    QuadTreeNode _rootNode;
    std::vector<QuadTreeColliderBrick*> _items;
    std::vector<CollisionPair> _pairs;
    std::vector<QuadTreeColliderBrick*> _rayCastResult;
};

} // namespace engine
